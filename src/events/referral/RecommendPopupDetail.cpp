/*
 * Runs the referral popup: it draws the invitation counts and reward rows, shows and copies the
 * player's own code, and takes another player's code through a submit panel and a confirm panel.
 * Awake builds the widgets, and Show draws the first state. Requests name their answer method as a
 * string, which Bind maps to a member. A claim or a confirmed code does not change the screen by
 * itself; its answer asks for the state again, and SaveRecommendInfoRefresh redraws from that. The
 * typed code and the claimable step are kept in members between these calls.
 */
#include "events/referral/RecommendPopupDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UITween.h"
#include "events/referral/RecommendRewardButton.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/FriendCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace events {
namespace {
constexpr const char* kRecommendPopupDetailArea = "referral";
using State = RecommendRewardButton::RecommendRewardState;
}  // namespace

// The strings are the names that the Connect calls below pass for success and failure. Change one
// here and the matching Connect call has to change with it, or the answer finds no method.
void RecommendPopupDetail::Bind(engine::ClassBinder<RecommendPopupDetail>& b) {
  b.Method("ShowFriendRecommend", &RecommendPopupDetail::Show);
  b.Method("SaveRecommendInfoRefresh", &RecommendPopupDetail::SaveRecommendInfoRefresh);
  b.Method("ConfirmRecommend", &RecommendPopupDetail::ConfirmRecommend);
  // This name leads to the overload that takes an answer, not to the CheckRecommendInfo member
  // without parameters.
  b.Method("CheckRecommendInfo", &RecommendPopupDetail::CheckRecommendInfoAnswer);
  b.Method("ErrorToast", &RecommendPopupDetail::ErrorToast);
  b.Method("ErrorSubmit", &RecommendPopupDetail::ErrorSubmit);
  b.Method("OnClick_SubmitButton", &RecommendPopupDetail::OnClick_SubmitButton);
  b.Method("OnClick_MyCodeButton", &RecommendPopupDetail::OnClick_MyCodeButton);
  b.Method("OnClick_CloseSubPopup", &RecommendPopupDetail::OnClick_CloseSubPopup);
  b.Method("OnClick_CopyMyCode", &RecommendPopupDetail::OnClick_CopyMyCode);
  b.Method("OnClick_Submit", &RecommendPopupDetail::OnClick_Submit);
  b.Method("OnClick_ContirmOK", &RecommendPopupDetail::OnClick_ContirmOK);
  b.Method("OnClick_ContirmClose", &RecommendPopupDetail::OnClick_ContirmClose);
  b.Method("OnClickClose", &RecommendPopupDetail::OnClickClose);
}

void RecommendPopupDetail::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::FRIEND_RECOMMEND,
                        PopupUI::PageBuilder<RecommendPopupDetail>(PopupUI::PopupMenu::FRIEND_RECOMMEND));
}

// Gives one state per row and lets one step at a time be claimable, the first reached step above
// rewardno. With tcnt 7, rewardno 3 and steps 3, 5, 7 and 10, step 3 is COMPLETE, 5 is ENABLE and
// written to enableReward, 7 is DISABLE although reached because 5 comes first, and 10 is DISABLE
// because 7 is below it. The caller may pass null for enableReward.
std::vector<int> RecommendPopupDetail::RowStates(const net::referral::State& s, std::size_t rows, int* enableReward) {
  std::vector<int> out;
  bool earlierEnabled = false;
  // Zero stands for no claimable step, and OnClick_Reward relies on it.
  if (enableReward) *enableReward = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    // Rows without a step in the answer still get an entry, so the result has as many entries as
    // there are rows.
    if (i >= s.rewards.size()) {
      out.push_back(static_cast<int>(State::DISABLE));
      continue;
    }
    const int required = s.rewards[i].key;
    State st;
    if (s.tcnt < required || earlierEnabled) st = State::DISABLE;
    else if (s.rewardno < required) {
      st = State::ENABLE;
      earlierEnabled = true;
      if (enableReward) *enableReward = required;
    } else st = State::COMPLETE;
    out.push_back(static_cast<int>(st));
  }
  return out;
}

void RecommendPopupDetail::Awake() {
  GameObject* self = &gameObject();
  engine::Ref<RecommendPopupDetail> me(this);
  // Wraps a member function as a click action. The action holds a Ref and looks the page up at the
  // time of the press, so a press after the page is gone does nothing.
  const auto call = [me](void (RecommendPopupDetail::*fn)()) {
    return [me, fn] {
      if (RecommendPopupDetail* p = me.Get()) (p->*fn)();
    };
  };
  i_objRecommendBody = GameObject::Create("Body", self);
  GameObject* body = i_objRecommendBody;
  layerui::MakeSprite("Frame", body, {0, 0, 0}, 660, 940, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", body, {0, 420, 0}, 520, 50, 32, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("RECOMMEND_TITLE"));
  i_labelTotalCount = layerui::MakeLabel("TotalCount", body, {0, 360, 0}, 600, 34, 24, 12);
  i_label10Count = layerui::MakeLabel("Count", body, {0, 320, 0}, 600, 34, 22, 12);
  for (std::size_t i = 0; i < kRowCounts.size(); ++i) {
    RecommendRewardButton* row = RecommendRewardButton::Make(*body, kRowCounts[i]);
    GameObject* o = &row->gameObject();
    // Rows go downwards 118 units apart: the first at 230, the second at 112, the third at -6.
    o->transform().SetLocalPosition({0, 230.0f - 118.0f * static_cast<float>(i), 0});
    // The row's background takes the tap for the whole row.
    auto* tap = o->transform().Find("BG")->gameObject().AddComponent<engine::ui::Button>();
    tap->AddOnClick([me, o] {
      if (RecommendPopupDetail* p = me.Get()) p->OnClick_Reward(o);
    });
    i_rewardButtonList[i] = row;
  }
  layerui::MakeButton("MyCodeButton", body, {-210, -390, 0}, 190, 70, Localization::Get("RECOMMEND_MYCODE_BUTTON"),
                      call(&RecommendPopupDetail::OnClick_MyCodeButton));
  // Made without a caption but with its label kept, because the text carries the number of entries
  // left and is written by Draw.
  i_buttonSubmit = layerui::MakeButton("SubmitButton", body, {0, -390, 0}, 190, 70, "",
                                       call(&RecommendPopupDetail::OnClick_SubmitButton), &i_labelSubmitPanelButton);
  layerui::MakeButton("CloseButton", body, {210, -390, 0}, 190, 70, Localization::Get("BASIC_CLOSE"),
                      call(&RecommendPopupDetail::OnClickClose));

  // The sub-popups over the body: a shade that takes every touch, and one of three panels.
  i_objInnerPopup = GameObject::Create("InnerPopup", self);
  GameObject* inner = i_objInnerPopup;
  layerui::MakeButton(
      "Shade", inner, {0, 0, 0}, 720, 1280, "", [] {}, nullptr, 40)
      ->gameObject()
      .GetComponent<engine::ui::Sprite>()
      ->SetColor({0, 0, 0, 0.6f});
  layerui::MakeSprite("InnerFrame", inner, {0, 0, 0}, 580, 420, "popup_frame", Color::FromBytes(0x33, 0x3a, 0x55), 41);
  layerui::MakeButton("CloseSub", inner, {250, 170, 0}, 60, 60, "X", call(&RecommendPopupDetail::OnClick_CloseSubPopup),
                      nullptr, 46);

  i_objSubmitPanel = GameObject::Create("SubmitPanel", inner);
  layerui::MakeLabel("Desc", i_objSubmitPanel, {0, 120, 0}, 480, 40, 24, 44)
      ->SetText(Localization::Get("RECOMMEND_SUBMIT_DESC"));
  engine::ui::Sprite* field = layerui::MakeSprite("CodeField", i_objSubmitPanel, {0, 30, 0}, 420, 64, "input_field",
                                                  Color::FromBytes(0x10, 0x12, 0x1c), 43);
  engine::ui::Label* typed = layerui::MakeLabel("CodeText", &field->gameObject(), {0, 0, 0}, 400, 50, 26, 44);
  i_inputRecommendCode = field->gameObject().AddComponent<engine::ui::TextInput>();
  i_inputRecommendCode->characterLimit = 20;
  i_inputRecommendCode->defaultText = Localization::Get("RECOMMEND_SUBMIT_INPUT");
  i_inputRecommendCode->SetLabel(typed);
  layerui::MakeButton("Submit", i_objSubmitPanel, {0, -110, 0}, 260, 76, "",
                      call(&RecommendPopupDetail::OnClick_Submit), &i_labelSubmitButton, 45);

  i_objMyCodePabel = GameObject::Create("MyCodePanel", inner);
  i_labelMyCode = layerui::MakeLabel("MyCode", i_objMyCodePabel, {0, 60, 0}, 500, 60, 28, 44);
  layerui::MakeButton("Copy", i_objMyCodePabel, {0, -100, 0}, 260, 76, Localization::Get("RECOMMEND_MYCODE_COPY"),
                      call(&RecommendPopupDetail::OnClick_CopyMyCode), nullptr, 45);

  i_objConfirmPanel = GameObject::Create("ConfirmPanel", inner);
  i_labelConfirmDesc = layerui::MakeLabel("ConfirmDesc", i_objConfirmPanel, {0, 60, 0}, 500, 120, 24, 44);
  i_labelConfirmDesc->SetMaxLineCount(3);
  layerui::MakeButton("ConfirmOK", i_objConfirmPanel, {-130, -110, 0}, 220, 76, Localization::Get("BASIC_OK"),
                      call(&RecommendPopupDetail::OnClick_ContirmOK), nullptr, 45);
  layerui::MakeButton("ConfirmClose", i_objConfirmPanel, {130, -110, 0}, 220, 76, Localization::Get("BASIC_CANCEL"),
                      call(&RecommendPopupDetail::OnClick_ContirmClose), nullptr, 45);
  // Closing comes last, once the panels exist, so the popup starts with its body alone.
  CloseSubPopups();
}

// The shared parent is switched off together with the panels, which also takes away the shade and
// gives touches back to the body.
void RecommendPopupDetail::CloseSubPopups() {
  for (GameObject* o : {i_objSubmitPanel, i_objMyCodePabel, i_objConfirmPanel, i_objInnerPopup})
    if (o) o->SetActive(false);
}

// Closing first keeps the panels exclusive, so callers can go straight from one to another. The
// parent has to be switched on as well, since a panel under an inactive parent would not appear.
void RecommendPopupDetail::OpenPanel(GameObject* panel) {
  CloseSubPopups();
  i_objInnerPopup->SetActive(true);
  panel->SetActive(true);
  // Each panel pops in with its scale tween from the start.
  auto* tween = panel->GetComponent<engine::ui::TweenScale>();
  // The tween is added the first time a panel opens and reused on later openings.
  if (!tween) {
    tween = panel->AddComponent<engine::ui::TweenScale>();
    tween->from = {0.8f, 0.8f, 1.0f};
    tween->duration = 0.15f;
  }
  tween->ResetToBeginning();
  tween->PlayForward();
}

void RecommendPopupDetail::Show(const std::string& answer) {
  // Needed besides the close in SaveRecommendInfoRefresh, which returns before reaching it when
  // the answer cannot be read.
  CloseSubPopups();
  SaveRecommendInfoRefresh(answer);
}

void RecommendPopupDetail::CheckRecommendInfo() {
  CWWWConnect::Instance().Connect(net::friends::RecommendText(), &gameObject(), "SaveRecommendInfoRefresh",
                                  "ErrorToast");
}

// The answer to a claim or a submitted code is not read; it only marks success, and the new counts
// come from the state request sent here.
void RecommendPopupDetail::CheckRecommendInfoAnswer(const std::string&) { CheckRecommendInfo(); }

void RecommendPopupDetail::SaveRecommendInfoRefresh(const std::string& answer) {
  const auto state = net::referral::ReadState(answer);
  if (!state) {
    // The last state stays on screen.
    engine::log::Warning(kRecommendPopupDetailArea, "a referral state that cannot be read: " + state.error());
    return;
  }
  // A state that was read also ends an open dialog, so the confirm panel disappears here after an
  // accepted code.
  CloseSubPopups();
  Draw(*state);
  // Redrawn here because this path also follows a claimed reward; Find may return null, and the
  // step is then skipped.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

void RecommendPopupDetail::Draw(const net::referral::State& s) {
  // Kept as a number for two later uses: copying the code and refusing the player's own code in
  // OnClick_Submit.
  m_nCode = s.code;
  i_labelTotalCount->SetText(Format(Localization::Get("RECOMMEND_USER_TOTAL"), s.acnt));
  i_label10Count->SetText(Format(Localization::Get("RECOMMEND_DESC2"), s.tcnt));
  i_labelMyCode->SetText(Format(Localization::Get("RECOMMEND_MYCODE_SHOW"), s.code));
  // Clamped so that a count past the limit shows 0 left: two entries over would otherwise read -2.
  const int left = std::max(0, kMaxEntries - s.mcnt);
  const std::string caption = Format(Localization::Get("RECOMMEND_SUBMIT_BUTTON"), left);
  i_labelSubmitPanelButton->SetText(caption);
  i_labelSubmitButton->SetText(caption);
  // Once the limit is reached the body's button is disabled, which closes the way to the submit
  // panel from the body.
  i_buttonSubmit->SetEnabled(s.mcnt < kMaxEntries);
  // Also refreshes m_nEnableReward, so the rows on screen and the step that OnClick_Reward accepts
  // come from the same state.
  const std::vector<int> states = RowStates(s, i_rewardButtonList.size(), &m_nEnableReward);
  for (std::size_t i = 0; i < i_rewardButtonList.size(); ++i) {
    RecommendRewardButton* row = i_rewardButtonList[i];
    // Rows beyond the answer's steps are hidden; steps beyond the rows are not shown.
    row->gameObject().SetActive(i < s.rewards.size());
    if (i >= s.rewards.size()) continue;
    const net::referral::Step& step = s.rewards[i];
    row->SetRecommendReward(s.tcnt, step.key, static_cast<State>(states[i]), step.rKey, step.rVal, step.rCnt);
  }
  if (!i_objRecommendBody->activeSelf()) i_objRecommendBody->SetActive(true);
}

void RecommendPopupDetail::OnClick_Reward(GameObject* row) {
  // The row's object name is read as its step number and must equal the claimable one: with 5
  // claimable, the row named "5" goes on and "3" is ignored. The zero test comes first, so nothing
  // passes while no step is claimable.
  if (!row || m_nEnableReward == 0 || CUtils::ParseInt(row->name()) != m_nEnableReward) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The request is built without a step number, so the row tapped serves only as the check above.
  CWWWConnect::Instance().Connect(net::referral::ClaimText(), &gameObject(), "CheckRecommendInfo", "ErrorToast");
}

void RecommendPopupDetail::OnClick_MyCodeButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  OpenPanel(i_objMyCodePabel);
}

void RecommendPopupDetail::OnClick_CopyMyCode() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Copies the bare number, not the formatted sentence shown in the panel.
  CUtils::ExportString(std::to_string(m_nCode));
  ToastUI::Instance().Show(Localization::Get("OPTION_CLIPBOARD_COPY"));
}

void RecommendPopupDetail::OnClick_SubmitButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  OpenPanel(i_objSubmitPanel);
  // Opening from the body starts a fresh entry. The other ways back to this panel, cancelling the
  // confirmation or a refused code, call OpenPanel directly and so keep the typed text.
  m_strRecommendUser.clear();
  i_inputRecommendCode->SetValue("");
}

void RecommendPopupDetail::OnClick_Submit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The cleaned code is stored, not just checked, because OnClick_ContirmOK sends it after the
  // owner's name has been confirmed.
  m_strRecommendCode = net::referral::CleanCode(i_inputRecommendCode->value());
  const char* refusal = nullptr;
  if (m_strRecommendCode.empty()) refusal = "RECOMMEND_SUBMIT_EMPTY";
  else if (m_strRecommendCode == std::to_string(m_nCode)) refusal = "RECOMMEND_SUBMIT_MYSELF";
  // Both refusals are decided here without a request: the input and the stored code are emptied
  // and the submit panel stays open for another try.
  if (refusal) {
    ToastUI::Instance().Show(Localization::Get(refusal));
    i_inputRecommendCode->SetValue("");
    m_strRecommendCode.clear();
    return;
  }
  CWWWConnect::Instance().Connect(net::referral::NameText(m_strRecommendCode), &gameObject(), "ConfirmRecommend",
                                  "ErrorToast");
}

void RecommendPopupDetail::ConfirmRecommend(const std::string& answer) {
  const auto name = net::referral::ReadName(answer);
  // On an unreadable answer nothing is opened, so the player stays on the submit panel with the
  // text still in the input.
  if (!name) {
    engine::log::Warning(kRecommendPopupDetailArea, "a code owner's answer that cannot be read: " + name.error());
    return;
  }
  OpenPanel(i_objConfirmPanel);
  m_strRecommendUser = *name;
  // The owner's name is shown in its colours, what its player typed as typed.
  i_labelConfirmDesc->SetText(Format(Localization::Get("RECOMMEND_CONFIRM_USER"),
                                     engine::ui::ColorMarks::EscapeName(m_strRecommendUser)));
}

void RecommendPopupDetail::OnClick_ContirmOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::referral::WriteText(m_strRecommendCode), &gameObject(), "CheckRecommendInfo",
                                  "ErrorSubmit");
  // Cleared after the request text has been built from it. If the code is refused, the input still
  // holds the text, and the next OnClick_Submit stores it again.
  m_strRecommendCode.clear();
}

void RecommendPopupDetail::OnClick_ContirmClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  OpenPanel(i_objSubmitPanel);  // the input keeps its text
}

// The refusal is toasted in every case, and the guest refusal also closes the whole popup.
void RecommendPopupDetail::ErrorToast(const std::string& answer) {
  if (CWWWConnect::ToastRefusal(answer) == "SERVERERROR_RECOMMEND_GUEST") PopupUI::Instance().OnPressCancel();
}

// Three endings after the toast: a guest refusal has already closed the popup, the daily-end
// refusal goes back to the body, and any other reason reopens the submit panel so the typed code
// can be corrected.
void RecommendPopupDetail::ErrorSubmit(const std::string& answer) {
  ErrorToast(answer);
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (reason == "SERVERERROR_RECOMMEND_GUEST") return;  // the popup is closed
  // Matters for the daily-end case, where no OpenPanel follows to close the confirm panel.
  CloseSubPopups();
  if (reason != "SERVERERROR_RECOMMEND_DAILY_END") OpenPanel(i_objSubmitPanel);
}

void RecommendPopupDetail::OnClick_CloseSubPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  CloseSubPopups();
}

void RecommendPopupDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

void RecommendPopupDetail::Update() {
  // The back key is ignored while popup collision is off or a tutorial is running.
  if (!ModalLayerBackKeyPressed() || !PopupUI::IsCollisionEnabled() || ModalLayerRules::InTutorial()) return;
  // One press closes one level: an open panel first, and the popup itself on the next press.
  if (i_objInnerPopup->activeSelf()) OnClick_CloseSubPopup();
  else OnClickClose();
}

}  // namespace events
