/*
 * Builds the board's widgets in code, then runs a chain of requests in which the answer to one
 * step starts the next. GetInfo asks for the count, and ShowAdPopup opens the board or turns it
 * away. A watched video leads through GetRewardData to ShowRewardPopup, which fills the slots, and
 * a picked slot leads to CompleteReward, which calls GetInfo again. The help and reward panels
 * share one space with the main content, and Update shows that content only while both are
 * inactive.
 */
#include "events/board/AlbaPopupUI.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/PromotionCommands.h"
#include "net/services/CVideoAdsManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace events {

namespace {

constexpr const char* kArea = "watch-ad board";
// Stored setting whose mere presence means the help has already opened by itself on this device.
constexpr const char* kHelpSetting = "ALBA_HELP";

// Field n (from 1, after the kind) of a code "kind_1_2_3_4_5"; empty when absent.
std::string Field(const std::string& code, int n) {
  // With "P_0_0_0_12_3" and n = 4, four cuts move start to 8 and the next underscore is at 10,
  // giving "12". For n = 5 no underscore follows, so the rest of the string, "3", is taken.
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const auto cut = code.find('_', start);
    if (cut == std::string::npos) return {};
    start = cut + 1;
  }
  const auto end = code.find('_', start);
  return code.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

}  // namespace

// The requests and the video call below name their handlers by these strings, so a handler renamed
// here must be renamed there too.
void AlbaPopupUI::Bind(engine::ClassBinder<AlbaPopupUI>& b) {
  b.Method("ShowAdPopup", &AlbaPopupUI::ShowAdPopup);
  b.Method("ShowRewardPopup", &AlbaPopupUI::ShowRewardPopup);
  b.Method("CompleteReward", &AlbaPopupUI::CompleteReward);
  b.Method("ErrorReward", &AlbaPopupUI::ErrorReward);
  b.Method("GetRewardData", &AlbaPopupUI::GetRewardData);
  b.Method("ClosePopup", &AlbaPopupUI::ClosePopup);
}

void AlbaPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  layerui::MakeSprite("AlbaFrame", zoom, {0, 0, 0}, 640, 820, "popup_frame", Color::FromBytes(0x24, 0x32, 0x44), 1);
  layerui::MakeLabel("Title", zoom, {0, 360, 0}, 520, 54, 34, 3, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("ALBA_TITLE"));
  // The board's own content, out of sight while a sub-panel covers it.
  i_objMain = GameObject::Create("Main", zoom);
  layerui::MakeLabel("Desc", i_objMain, {0, 220, 0}, 560, 120, 24, 3)->SetText(Localization::Get("ALBA_DESC"));
  i_buttonAd = layerui::MakeButton(
      "AlbaWatch", i_objMain, {0, 40, 0}, 320, 90, Localization::Get("ALBA_WATCH"), [this] { OnClickAdButton(); },
      nullptr, 4);
  layerui::MakeButton(
      "AlbaHelp", i_objMain, {-170, -300, 0}, 220, 64, Localization::Get("ALBA_HELP_BUTTON"),
      [this] { ShowHelpPopup(); }, nullptr, 4);
  layerui::MakeButton(
      "AlbaClose", i_objMain, {170, -300, 0}, 220, 64, Localization::Get("BASIC_CLOSE"), [this] { ClosePopup(); },
      nullptr, 4);

  // The help panel.
  i_objHelpInfo = GameObject::Create("HelpInfo", zoom);
  // The tween sits on the panel's root, so frame, texts and button grow together from 0.8 to full
  // size.
  i_tweenHelp = i_objHelpInfo->AddComponent<engine::ui::TweenScale>();
  i_tweenHelp->duration = 0.15f;
  i_tweenHelp->from = {0.8f, 0.8f, 1.0f};
  i_tweenHelp->to = {1.0f, 1.0f, 1.0f};
  // Depths from 6 up put both sub-panels over the main content at 3 and 4. The frame is touchable
  // so that touches between the buttons land on it.
  layerui::MakeSprite("HelpFrame", i_objHelpInfo, {0, 0, 0}, 600, 640, "popup_frame",
                      Color::FromBytes(0x30, 0x3c, 0x58), 6)
      ->SetTouchable(true);
  layerui::MakeLabel("HelpTitle", i_objHelpInfo, {0, 250, 0}, 520, 50, 30, 7, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("ALBA_HELP_TITLE"));
  layerui::MakeLabel("HelpDesc", i_objHelpInfo, {0, 20, 0}, 540, 380, 24, 7)
      ->SetText(Localization::Get("ALBA_HELP_DESC"));
  layerui::MakeButton(
      "AlbaHelpClose", i_objHelpInfo, {0, -250, 0}, 220, 64, Localization::Get("BASIC_CLOSE"),
      [this] { CloseHelpPopup(); }, nullptr, 8);

  // The reward slots.
  i_objRewardInfo = GameObject::Create("RewardInfo", zoom);
  i_tweenReward = i_objRewardInfo->AddComponent<engine::ui::TweenScale>();
  i_tweenReward->duration = 0.15f;
  i_tweenReward->from = {0.8f, 0.8f, 1.0f};
  i_tweenReward->to = {1.0f, 1.0f, 1.0f};
  layerui::MakeSprite("RewardFrame", i_objRewardInfo, {0, 0, 0}, 600, 600, "popup_frame",
                      Color::FromBytes(0x30, 0x3c, 0x58), 6)
      ->SetTouchable(true);
  layerui::MakeLabel("RewardTitle", i_objRewardInfo, {0, 230, 0}, 520, 50, 30, 7, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("ALBA_REWARD_TITLE"));
  for (int i = 0; i < kSlots; ++i) {
    // Three slots stand at -180, 0 and 180; being 160 wide, they leave gaps of 20.
    const float x = -180.0f + 180.0f * static_cast<float>(i);
    engine::ui::Button* slot = layerui::MakeButton("Slot", i_objRewardInfo, {x, 20, 0}, 160, 200, "", nullptr, nullptr,
                                                   8);
    GameObject* obj = &slot->gameObject();
    slot->onClick.clear();
    // The handler holds a Ref, so a click does nothing once the slot object is gone. The name is
    // read at click time because ShowRewardPopup renames the slots after this handler is made.
    engine::Ref<GameObject> self(obj);
    slot->AddOnClick([this, self] {
      if (GameObject* o = self.Get()) OnClickReward(o->name());
    });
    layerui::MakeSprite("Icon", obj, {0, 25, 0}, 84, 84, "", Color::White(), 9);
    layerui::MakeLabel("Label", obj, {0, -65, 0}, 150, 40, 26, 9)->SetOverflow(engine::ui::Overflow::ShrinkContent);
    i_objRewardButton.push_back(slot);
  }
  layerui::MakeButton(
      "AlbaRewardDetail", i_objRewardInfo, {0, -220, 0}, 260, 64, Localization::Get("ALBA_REWARD_INFO"),
      [this] { OnClickRewardDetail(); }, nullptr, 8);
  SetFrameParts(layer.tween, {i_objHelpInfo, i_objRewardInfo});
  i_objHelpInfo->SetActive(false);
  i_objRewardInfo->SetActive(false);
}

void AlbaPopupUI::Update() {
  // Awake creates i_objMain before the two panels and all in one call, so this one test covers the
  // three pointers. SetActive is called only when the state really has to flip.
  if (i_objMain) {
    const bool covered = i_objHelpInfo->activeSelf() || i_objRewardInfo->activeSelf();
    if (i_objMain->activeSelf() == covered) i_objMain->SetActive(!covered);
  }
  UpdateFrame();
}

// A null mainPanel keeps the one remembered earlier, which is how CompleteReward asks again
// without losing it.
void AlbaPopupUI::GetInfo(MainPanel* mainPanel) {
  if (mainPanel) m_mainPanel = engine::Ref<MainPanel>(mainPanel);
  // Empty video slots start loading now, so a video can be ready when the count comes back.
  CVideoAdsManager::Instance().IsAdsReady();
  CWWWConnect::Instance().Connect(net::promotion::InfoText(), &gameObject(), "ShowAdPopup", "");
}

// Handles both the first opening and the recount after a claim. An unreadable answer is only
// logged and leaves the board as it is, while no videos left or none loaded shows a toast and
// hides it.
void AlbaPopupUI::ShowAdPopup(const std::string& answer) {
  const auto info = net::promotion::ReadInfo(answer);
  if (!info) {
    engine::log::Warning(kArea, "the video count answer is unreadable: " + info.error());
    return;
  }
  if (info->p_current_cnt < 1) {
    ToastUI::Instance().Show(Localization::Get("ALBA_COUNT_OVER_ERROR"));
    Hide();
    return;
  }
  if (!CVideoAdsManager::Instance().IsAdsReady()) {
    ToastUI::Instance().Show(Localization::Get("ALBA_NOT_READY_ERROR"));
    Hide();
    return;
  }
  // After a claim the board is still open and needs no second opening; returning here also keeps
  // the first-time help to a real opening.
  if (IsVisible()) return;
  if (!OpenFrame()) return;
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  if (!settings.HasKey(kHelpSetting)) {
    // The value itself is not read here, only whether the key exists. It is saved before the help
    // opens, so the next opening skips this branch.
    settings.SetInt(kHelpSetting, 1);
    settings.Save();
    OpenHelp();
  }
}

void AlbaPopupUI::OpenHelp() {
  i_objHelpInfo->SetActive(true);
  // An earlier opening leaves the tween at its end, so it is rewound before it plays again.
  i_tweenHelp->ResetToBeginning();
  i_tweenHelp->PlayForward();
}

// The reward is not requested here: GetRewardData does that when the video manager calls it back.
void AlbaPopupUI::OnClickAdButton() { CVideoAdsManager::Instance().ShowAd(&gameObject(), "GetRewardData"); }

void AlbaPopupUI::GetRewardData() {
  CWWWConnect::Instance().Connect(net::promotion::ResetText(), &gameObject(), "ShowRewardPopup", "ErrorReward");
}

// Turns a reward code into what a slot draws, without touching any widget. For example
// "C_0_0_0_50_0" gives the icon "coin" and the label "x50", since field 4 holds the amount.
AlbaPopupUI::SlotLook AlbaPopupUI::LookOf(const std::string& code) {
  SlotLook look;
  look.known = true;
  // Tested in this order: the longer kinds before the one-letter ones they start with.
  if (StartsWith(code, "GACHA")) {
    const std::string f = Field(code, 5);
    look.icon = f == "5" ? "item_thumbnail_96" : f == "4" ? "item_thumbnail_99" : "00_hero_icon";
  } else if (StartsWith(code, "OP")) {
    const std::string f = Field(code, 5);
    look.icon = f == "1"    ? "item_cardpack_p"
                : f == "2"  ? "item_cardpack46"
                : f == "15" ? "item_cardpack15"
                            : "item_cardpack";
  } else if (StartsWith(code, "JGACHA")) {
    look.icon = "item_piece";
  } else if (StartsWith(code, "RGACHA")) {
    look.icon = "item_piece_rare";
  } else if (StartsWith(code, "EGACHA")) {
    look.icon = "item_piece_event";
  } else if (StartsWith(code, "REFRESH_ARENA")) {
    look.icon = "reset_arena";
  } else if (StartsWith(code, "REFRESH_INFINITY")) {
    look.icon = "reset_infinity";
  } else if (StartsWith(code, "C")) {
    look.icon = "coin";
    look.label = engine::ui::Format("x{0}", Field(code, 4));
  } else if (StartsWith(code, "G")) {
    look.icon = "gem";
    look.label = engine::ui::Format("x{0}", Field(code, 4));
  } else if (StartsWith(code, "S")) {
    look.icon = "00_stam_icon";
    look.label = engine::ui::Format("x{0}", Field(code, 4));
  } else if (StartsWith(code, "P")) {
    // Here field 4 is the item's id and the amount moves to field 5: "P_0_0_0_12_3" gives item 12
    // with the label "x3".
    look.itemIcon = true;
    try {
      look.itemId = std::stoi(Field(code, 4));
    } catch (...) {
      // std::stoi throws when the field is missing, does not begin with a number or is too large
      // for an int; the code then counts as unknown.
      look.known = false;
      return look;
    }
    look.label = engine::ui::Format("x{0}", Field(code, 5));
  } else {
    look.known = false;
  }
  return look;
}

// Fills the slots from the dealt codes and opens the reward panel. An unreadable answer returns
// before anything is shown.
void AlbaPopupUI::ShowRewardPopup(const std::string& answer) {
  const auto deal = net::promotion::ReadReset(answer);
  if (!deal) {
    engine::log::Warning(kArea, "the slot answer is unreadable: " + deal.error());
    return;
  }
  i_objRewardInfo->SetActive(true);
  i_tweenReward->ResetToBeginning();
  i_tweenReward->PlayForward();
  // As many slots as both the buttons and the dealt codes allow; the rest are hidden.
  for (std::size_t i = 0; i < i_objRewardButton.size(); ++i) {
    GameObject& button = i_objRewardButton[i]->gameObject();
    // The name is the slot's number from 1, and OnClickReward sends it to the server as the
    // player's choice. The renaming must therefore follow the order of slot_data.
    button.SetName(std::to_string(i + 1));
    const bool dealt = i < deal->slot_data.size();
    button.SetActive(dealt);
    if (!dealt) continue;
    const SlotLook look = LookOf(deal->slot_data[i]);
    if (!look.known) continue;
    // The names looked up here are those given to the slot's children in Awake; a slot lacking
    // either widget is passed over.
    engine::Transform* iconT = button.transform().Find("Icon");
    engine::Transform* labelT = button.transform().Find("Label");
    auto* icon = iconT ? iconT->gameObject().GetComponent<engine::ui::Sprite>() : nullptr;
    auto* label = labelT ? labelT->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    if (!icon || !label) continue;
    if (look.itemIcon) CThumbnailManager::Instance().SetItemThumb(icon, look.itemId);
    else CThumbnailManager::Instance().SetEtcThumb(icon, look.icon);
    // The same 84 units the icon was created with, applied after the new thumbnail is set.
    CUtils::ResizeSprite(*icon, 84, false);
    label->SetText(look.label);
  }
}

void AlbaPopupUI::OnClickReward(const std::string& slotName) {
  CWWWConnect::Instance().Connect(net::promotion::SlotText(slotName), &gameObject(), "CompleteReward", "ErrorReward");
}

// Closes the reward panel first, so the main content returns on the next Update. The main screen
// and the lobby are refreshed only if they still exist, and the last call asks for a new count,
// which may close the board.
void AlbaPopupUI::CompleteReward(const std::string&) {
  AlertUI::Instance().Show(false);
  i_objRewardInfo->SetActive(false);
  if (MainPanel* main = m_mainPanel.Get()) main->GetServerInfo();
  if (CLobbyUIManager* ui = CLobbyUIManager::Find()) ui->RefreshPlayerStatPanel();
  GetInfo(nullptr);
}

// Shared by the deal and the claim. It changes no panel, so after a refused claim the slots stay
// open for another pick.
void AlbaPopupUI::ErrorReward(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void AlbaPopupUI::OnClickRewardDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowHelpPopup(Localization::Get("ALBA_REWARD_HELP_TITLE"),
                                    Localization::Get("ALBA_REWARD_HELP_DESC"));
}

void AlbaPopupUI::ShowHelpPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  OpenHelp();
}

void AlbaPopupUI::CloseHelpPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Update brings the main content back once this panel is inactive.
  i_objHelpInfo->SetActive(false);
}

void AlbaPopupUI::ClosePopup() { Hide(); }

void AlbaPopupUI::Hide() {
  // Read before HideFrame, which can change it. The sound plays only if the board was visible, so
  // a count answer that turns the player away before it opened makes no closing sound.
  const bool shown = IsVisible();
  if (!HideFrame()) return;
  if (shown) CSoundManager::Instance().PlayUISound(UISound::CLOSE);
}

}  // namespace events
