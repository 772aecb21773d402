// The answer a popup-like layer keeps for the screen that opened it (the common popup and the
// error popup): the receiver, its OK and cancel method names and the parameter they are called
// with, the OK and cancel presses that hide the layer first and then call by name, and the
// back key's delayed close.
#pragma once

#include <functional>
#include <string>

#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"

class PopupAnswer {
 protected:
  void StoreAnswer(engine::GameObject* receiver, const std::string& ok, const std::string& cancel,
                   const engine::Value& parameter);
  // Hides the layer, then calls the method by name on the stored receiver with the stored
  // parameter (taken before the hide: the receiver may open the layer again).
  void Answer(const std::string& method, const std::function<void()>& hide);
  // A button press: the click sound, then the OK or the cancel answer.
  void PressOk(const std::function<void()>& hide);
  void PressCancel(const std::function<void()>& hide);
  // The back key's answer: 0.1 s of game time later, "OnPressClose" is sent to the layer and
  // the pending flag is cleared.
  static engine::Routine CO_CloseByBackKey(engine::GameObject& layer, bool& pending);

  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  std::string m_strCancelFunction;
  engine::Value m_objParameter;
};
