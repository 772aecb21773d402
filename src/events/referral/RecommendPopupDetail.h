// The common popup's FRIEND_RECOMMEND page, opened by the friends list with the referral
// state: the player's own code to copy, the entry of another player's code (checked by its
// owner's name, then confirmed; three entries in all) and the reward ladder by referral count,
// whose one due step is claimed by a tap on its row.
#pragma once

#include <array>
#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "net/commands/ReferralCommands.h"

namespace engine::ui {
class Button;
class Label;
class TextInput;
}  // namespace engine::ui

namespace events {

class RecommendRewardButton;

class RecommendPopupDetail : public engine::Component, public popupmenu::IFriendRecommendPanel {
  ENGINE_COMPONENT(RecommendPopupDetail, engine::Component)
 public:
  static constexpr int kMaxEntries = 3;
  // The ladder's rows, named with the referral counts of the world's steps.
  static constexpr std::array<int, 5> kRowCounts = {1, 3, 5, 10, 20};
  static void Bind(engine::ClassBinder<RecommendPopupDetail>& b);
  static void RegisterPopupMenu();

  // The state of each row for a referral state, in row order (rows beyond its steps: DISABLE).
  static std::vector<int> RowStates(const net::referral::State& state, std::size_t rows, int* enableReward = nullptr);

  void Show(const std::string& answer) override;
  void CheckRecommendInfo();
  void SaveRecommendInfoRefresh(const std::string& answer);
  void ConfirmRecommend(const std::string& answer);
  void CheckRecommendInfoAnswer(const std::string& answer);
  void ErrorToast(const std::string& answer);
  void ErrorSubmit(const std::string& answer);

  void OnClick_SubmitButton();
  void OnClick_MyCodeButton();
  void OnClick_CloseSubPopup();
  void OnClick_Reward(engine::GameObject* row);
  void OnClick_CopyMyCode();
  void OnClick_Submit();
  void OnClick_ContirmOK();
  void OnClick_ContirmClose();
  void OnClickClose();

  // Read by tests.
  int enableReward() const { return m_nEnableReward; }
  long long code() const { return m_nCode; }
  const std::string& recommendCode() const { return m_strRecommendCode; }
  const std::string& recommendUser() const { return m_strRecommendUser; }
  RecommendRewardButton* row(std::size_t i) const {
    return i < i_rewardButtonList.size() ? i_rewardButtonList[i] : nullptr;
  }
  engine::ui::Label* totalLabel() const { return i_labelTotalCount; }
  engine::ui::Label* countLabel() const { return i_label10Count; }
  engine::ui::Label* myCodeLabel() const { return i_labelMyCode; }
  engine::ui::Label* submitPanelCaption() const { return i_labelSubmitPanelButton; }
  engine::ui::Label* submitCaption() const { return i_labelSubmitButton; }
  engine::ui::Label* confirmLabel() const { return i_labelConfirmDesc; }
  engine::ui::Button* submitButton() const { return i_buttonSubmit; }
  engine::ui::TextInput* codeInput() const { return i_inputRecommendCode; }
  engine::GameObject* innerPopup() const { return i_objInnerPopup; }
  engine::GameObject* submitPanel() const { return i_objSubmitPanel; }
  engine::GameObject* myCodePanel() const { return i_objMyCodePabel; }
  engine::GameObject* confirmPanel() const { return i_objConfirmPanel; }
  engine::GameObject* body() const { return i_objRecommendBody; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CloseSubPopups();
  void OpenPanel(engine::GameObject* panel);
  void Draw(const net::referral::State& state);

  engine::ui::Label* i_labelTotalCount = nullptr;
  engine::ui::Label* i_label10Count = nullptr;
  std::array<RecommendRewardButton*, kRowCounts.size()> i_rewardButtonList{};
  engine::ui::Label* i_labelSubmitPanelButton = nullptr;
  engine::ui::Label* i_labelSubmitButton = nullptr;
  engine::ui::Button* i_buttonSubmit = nullptr;
  engine::ui::Label* i_labelMyCode = nullptr;
  engine::GameObject* i_objInnerPopup = nullptr;
  engine::GameObject* i_objSubmitPanel = nullptr;
  engine::GameObject* i_objMyCodePabel = nullptr;
  engine::GameObject* i_objConfirmPanel = nullptr;
  engine::ui::TextInput* i_inputRecommendCode = nullptr;
  engine::ui::Label* i_labelConfirmDesc = nullptr;
  engine::GameObject* i_objRecommendBody = nullptr;
  int m_nEnableReward = 0;
  long long m_nCode = 0;
  std::string m_strRecommendCode;
  std::string m_strRecommendUser;
};

}  // namespace events
