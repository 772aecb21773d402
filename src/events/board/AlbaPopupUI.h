// The watch-ad reward board: while the server allows more videos and one is loaded, the player
// watches a rewarded video, the server deals a set of reward slots, the player picks one and
// the board asks for the count again (closing itself when no video is left). The help panel
// opens by itself once per device ("ALBA_HELP"). Opened by the main screen's ad button
// (MainScreen::AdReward).
#pragma once

#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

#include "lobby/main/MainPanel.h"

namespace events {

class AlbaPopupUI : public OverlayPopupFrame<AlbaPopupUI> {
  ENGINE_COMPONENT(AlbaPopupUI, OverlayPopupFrame<AlbaPopupUI>)
 public:
  static constexpr const char* kMember = "AlbaPopupUI";
  static constexpr const char* kLayout = "UI/CommonAlbaPopupUIPrefab";
  static constexpr float kDepth = 9.0f;
  static constexpr int kSlots = 3;  // the reward slot buttons
  static void Bind(engine::ClassBinder<AlbaPopupUI>& b);

  // Remembers the main screen when one is given, then asks for the videos left.
  void GetInfo(MainPanel* mainPanel = nullptr);
  void ShowAdPopup(const std::string& answer);
  void OnClickAdButton();
  void GetRewardData();
  void ShowRewardPopup(const std::string& answer);
  void OnClickReward(const std::string& slotName);
  void CompleteReward(const std::string& answer);
  void ErrorReward(const std::string& answer);
  void OnClickRewardDetail();
  void ShowHelpPopup();
  void CloseHelpPopup();
  void ClosePopup();
  void OnPressCancel() { ClosePopup(); }
  void Hide();

  // The icon (misc atlas unless `itemIcon`) and label of a slot's reward code; `known` false
  // when the code is of no kind the board draws (the slot is left as it was).
  struct SlotLook {
    bool known = false;
    std::string icon;
    int itemId = 0;
    bool itemIcon = false;
    std::string label;
  };
  static SlotLook LookOf(const std::string& code);

  engine::GameObject* helpInfo() const { return i_objHelpInfo; }
  engine::GameObject* rewardInfo() const { return i_objRewardInfo; }
  engine::ui::Button* adButton() const { return i_buttonAd; }
  const std::vector<engine::ui::Button*>& rewardButtons() const { return i_objRewardButton; }

 protected:
  void Awake() override;
  void Update() override;
  friend class OverlayPopupFrame<AlbaPopupUI>;
  // The back key does nothing while the reward slots are open.
  bool BackKeyStep() { return i_objRewardInfo && i_objRewardInfo->activeSelf(); }

 private:
  void OpenHelp();

  engine::GameObject* i_objMain = nullptr;  // the text and buttons under the sub-panels
  engine::GameObject* i_objHelpInfo = nullptr;
  engine::ui::TweenScale* i_tweenHelp = nullptr;
  engine::ui::Button* i_buttonAd = nullptr;
  engine::GameObject* i_objRewardInfo = nullptr;
  engine::ui::TweenScale* i_tweenReward = nullptr;
  std::vector<engine::ui::Button*> i_objRewardButton;
  engine::Ref<MainPanel> m_mainPanel;  // the main screen that opened the board, refreshed after a claim
};

}  // namespace events
