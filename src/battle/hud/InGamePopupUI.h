// The in-battle popup host: a popup layer with its own UI camera that can carry the reward,
// victory, level-up, game-over, PvP-result and infinity-result panels over a battle and report
// the player's choice by method name to a receiver. The battle HUD opens its panels itself, so
// nothing calls the host yet; it keeps the common layer rules (one panel at a time, the screens
// below take no input while it is open) for a mode that does.
#pragma once

#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "engine/messages/Value.h"

class InGamePopupUI : public ModalLayer<InGamePopupUI> {
  ENGINE_COMPONENT(InGamePopupUI, ModalLayer<InGamePopupUI>)
 public:
  static constexpr const char* kLayout = "UI/InGamePopupUIPrefab";
  static constexpr float kDepth = 8.0f;

  static void Bind(engine::ClassBinder<InGamePopupUI>& b) {
    b.Method("OnPressOk", &InGamePopupUI::OnPressOk);
    b.Method("OnPressCancel", &InGamePopupUI::OnPressCancel);
    b.Method("Hide", &InGamePopupUI::Hide);
  }

  // Each opening is refused while the host is open. The reward panel is sent "SetDrops"
  // (its GameRewardPopupDetail, when it carries one, takes the list), the others the message
  // named after their request; the two result panels get "ShowResult" with their values as
  // a JSON array.
  void ShowGameRewardPopup(const std::vector<std::string>& listDrops, engine::GameObject* objReceiver,
                           const std::string& strOkFunction);
  void ShowGameoverPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                         const std::string& strCancelFunction, const engine::Value& objParameter);
  void ShowVictoryPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                        const std::string& strCancelFunction, const engine::Value& objParameter);
  void ShowVictoryLevelUpPopup(engine::GameObject* objReceiver, const std::string& strOkFunction,
                               const std::string& strCancelFunction, const engine::Value& objParameter);
  void ShowPVPResultPopup(int nDailyPoint, int nDailyWin, int nGetPoint, int nCoins, int nItems);
  void ShowInfinityResultPopup(int nTodayTotal, int nRecordFloor, int nRecordPoint, int nGetCoins);
  void OnPressOk();
  void OnPressCancel();
  void Hide();
  // Hides the reward, victory, level-up, game-over and infinity-result panels (not the PvP one).
  void CloseAllPanel();

  engine::GameObject* i_objGameRewardPopup = nullptr;
  engine::GameObject* i_objVictoryPopup = nullptr;
  engine::GameObject* i_objVictoryLevelUpPopup = nullptr;
  engine::GameObject* i_objGameoverPopup = nullptr;
  engine::GameObject* i_objInfinityResult = nullptr;
  engine::GameObject* i_objPVPResult = nullptr;

  // The stored answer.
  engine::GameObject* receiver() const { return m_objReceiver.Get(); }
  const std::string& okFunction() const { return m_strOkFunction; }
  const std::string& cancelFunction() const { return m_strCancelFunction; }

 protected:
  void Awake() override;

 private:
  // The common opening: refused while open; covers the cameras below, shows the layer and only
  // the given panel, and stores the answer. False when refused.
  bool Open(engine::GameObject* panel, engine::GameObject* objReceiver, const std::string& strOkFunction,
            const std::string& strCancelFunction, const engine::Value& objParameter);
  void Answer(const std::string& method);

  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  std::string m_strCancelFunction;
  engine::Value m_objParameter;
};
