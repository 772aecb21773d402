/*
 * Keeps one answer at a time for a popup-like layer: a press plays the click and passes the
 * receiver, a method name, the parameter and the caller's hide to
 * ModalLayerRules::AnswerAfterHide, while a new StoreAnswer overwrites the previous one.
 */
#include "core/ui/PopupAnswer.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/ModalLayer.h"

void PopupAnswer::StoreAnswer(engine::GameObject* receiver, const std::string& ok, const std::string& cancel,
                              const engine::Value& parameter) {
  m_objReceiver = receiver;
  m_strOkFunction = ok;
  m_strCancelFunction = cancel;
  m_objParameter = parameter;
}

void PopupAnswer::Answer(const std::string& method, const std::function<void()>& hide) {
  // The name is copied: the hide or the call may store a new answer over it.
  ModalLayerRules::AnswerAfterHide(m_objReceiver, std::string(method), m_objParameter, hide);
}

void PopupAnswer::PressOk(const std::function<void()>& hide) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Answer(m_strOkFunction, hide);
}

void PopupAnswer::PressCancel(const std::function<void()>& hide) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Answer(m_strCancelFunction, hide);
}

engine::Routine PopupAnswer::CO_CloseByBackKey(engine::GameObject& layer, bool& pending) {
  co_await engine::WaitSeconds(0.1f);
  // Cleared before the message, so code that reacts to the close finds no back press pending.
  pending = false;
  layer.SendMessage("OnPressClose");
}
