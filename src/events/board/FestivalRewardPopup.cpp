/*
 * Draws the reward board of the level-up event and sends the claims made on it. Show starts the
 * countdown and asks for the rows; the answer fills m_eventItemList, from which ItemInfoRefresh
 * picks the next key to claim and hands the grid list places, not row data. Each row then looks
 * its place up in the popup and decides whether it is claimed, claimable or neither. A click on
 * the claimable row goes back through RequestReward, whose answer redraws the list. Answers and
 * grid calls reach their methods by the names registered in Bind.
 */
#include "events/board/FestivalRewardPopup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventBoardCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"

using engine::Color;
using engine::GameObject;
using engine::Value;
using engine::ui::Localization;

namespace events {

namespace {

constexpr const char* kFestivalRewardPopupArea = "level-up rewards";
constexpr float kListHeight = 720.0f;

// Strips spaces at both ends, no other whitespace: "  3h " starts at 2, its last kept character is
// at 3, and two characters come back. A string of nothing but spaces gives an empty one.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Reads the number after the key's first character, which is not itself checked: "L12" gives 12. A
// key with no digits, or with anything else among them ("L1x"), gives 0.
int LevelOf(const std::string& key) {
  if (key.size() < 2) return 0;
  int n = 0;
  for (std::size_t i = 1; i < key.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(key[i]))) return 0;
    n = n * 10 + (key[i] - '0');
    // Stops long before int could overflow: n is at most 100000 when the next digit is added, so
    // it never passes 1000009.
    if (n > 100000) return 0;
  }
  return n;
}

}  // namespace

// --- The row ---

void FestivalRewardButton::Bind(engine::ClassBinder<FestivalRewardButton>& b) {
  // These strings are how the grid finds the methods: ItemInfoRefresh passes "SetItemInfo" to
  // SetDataList, and that name leads to SetItemInfoAt, not to the SetItemInfo of three arguments.
  b.Method("SetItemInfo", &FestivalRewardButton::SetItemInfoAt);
  b.Method("SetBlank", &FestivalRewardButton::SetBlank);
  b.Method("OnClick", &FestivalRewardButton::OnClick);
}

// Builds one empty row for the grid; its content comes later through SetItemInfoAt. The popup
// pointer must be set here, since SetItemInfoAt does nothing without it.
GameObject* FestivalRewardButton::Make(GameObject& parent, FestivalRewardPopup* popup) {
  GameObject* root = GameObject::Create("FestivalButton", &parent);
  auto* row = root->AddComponent<FestivalRewardButton>();
  row->m_objTargetObject = popup;
  // The click handler keeps a Ref and looks the component up at each click, so it does nothing if
  // the row object is gone by then.
  engine::Ref<GameObject> self(root);
  auto* body = layerui::MakeButton(
      "Body", root, {0, 0, 0}, kWidth, kHeight - 10, "",
      [self] {
        if (GameObject* o = self.Get())
          if (auto* r = o->GetComponent<FestivalRewardButton>()) r->OnClick();
      },
      nullptr, 14);
  row->i_objBody = &body->gameObject();
  row->i_spriteBody = body->gameObject().GetComponent<engine::ui::Sprite>();
  // The light is 606 by 106 around a body of 600 by 100, so 3 units of it show on each side.
  row->i_objLight = &layerui::MakeSprite("Light", root, {0, 0, 0}, kWidth + 6, kHeight - 4, "fx_row_light",
                                         Color::FromBytes(0xff, 0xe0, 0x60, 0x70), 13)
                         ->gameObject();
  row->i_labelTitle = layerui::MakeLabel("Title", root, {-150, 0, 0}, 260, 44, 28, 16);
  row->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  row->i_spriteIcon = layerui::MakeSprite("Icon", root, {80, 0, 0}, 56, 56, "", Color::White(), 16);
  row->i_labelCount = layerui::MakeLabel("Count", root, {190, 0, 0}, 150, 40, 26, 16);
  row->i_labelCount->SetOverflow(engine::ui::Overflow::ShrinkContent);
  row->i_objDone = &layerui::MakeSprite("Done", root, {260, 0, 0}, 60, 60, "icon_check",
                                        Color::FromBytes(0x60, 0xd0, 0x70), 17)
                        ->gameObject();
  row->i_objLight->SetActive(false);
  row->i_objDone->SetActive(false);
  return root;
}

void FestivalRewardButton::SetItemInfoAt(const Value& place) {
  if (!m_objTargetObject) return;
  // A value that is not a number becomes -1, for which RowAt gives null, so the row goes blank as
  // it does for a place past the end of the list.
  const auto* row = m_objTargetObject->RowAt(static_cast<int>(place.AsInt(-1)));
  if (!row) return SetBlank();
  SetItemInfo(m_objTargetObject, row->key, row->code);
}

// Fills the row anew from a key and a reward code. The grid reuses its rows, so the state left by
// the previous place (hidden body, light, check mark, selectable flag) is reset before the new one
// is worked out.
void FestivalRewardButton::SetItemInfo(FestivalRewardPopup* popup, const std::string& key, const std::string& code) {
  i_objBody->SetActive(true);
  i_objLight->SetActive(false);
  i_objDone->SetActive(false);
  m_objTargetObject = popup;
  m_strKey = key;
  m_bIsSelectable = false;
  const int level = LevelOf(key);
  // The claimed test comes first, so a claimed row is dimmed and can't be selected whatever the
  // target key says.
  if (CUtils::CheckQuestId(key)) {
    if (i_spriteBody) i_spriteBody->SetAlpha(0.5f);
    i_objDone->SetActive(true);
  } else {
    if (i_spriteBody) i_spriteBody->SetAlpha(1.0f);
    // Two things must hold: the level is reached and this is the popup's target key. With L5
    // claimed and the player at level 7, L6 lights up while L7 waits until L6 is claimed.
    if (popup && CUtils::CheckUserLevel(level, false) && key == popup->GetTargetKey()) {
      i_objLight->SetActive(true);
      m_bIsSelectable = true;
    }
  }
  if (!key.empty() && key[0] == 'L')
    i_labelTitle->SetText(engine::ui::Format(Localization::Get("FESTIVAL_EVENT_ITEM_LEVEL"), key.substr(1)));
  if (code.empty()) return;
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // The first letter picks the kind of reward and the rest is its amount: "C500" shows the coin
  // and "x500".
  switch (code[0]) {
    case 'C':
    case 'G':
    case 'F':
      thumbs.SetEtcThumb(i_spriteIcon, code[0] == 'C' ? "coin" : code[0] == 'G' ? "gem" : "heart");
      i_labelCount->SetText(engine::ui::Format("x{0}", code.substr(1)));
      break;
    case 'P': {
      // An item code is P, the item id, an underscore and the count: in "P12_3" the underscore is
      // at 3, so the id is the two characters "12" and the count is "3".
      const auto cut = code.find('_');
      const std::string id = code.substr(1, cut == std::string::npos ? std::string::npos : cut - 1);
      const std::string count = cut == std::string::npos ? std::string() : code.substr(cut + 1);
      int itemId = 0;
      int n = 0;
      // std::stoi throws on text without a leading number and on one too big for int. A code
      // without an underscore ends here too, as its count is empty.
      try {
        itemId = std::stoi(id);
        n = std::stoi(count);
      } catch (...) {
        engine::log::Warning(kFestivalRewardPopupArea, "the reward code \"" + code + "\" does not read");
        return;
      }
      thumbs.SetItemThumb(i_spriteIcon, itemId);
      i_labelCount->SetText(engine::ui::Format("x{0}", n));
      break;
    }
    default: return;
  }
  i_spriteIcon->MakePixelPerfect();
  CUtils::ResizeSprite(*i_spriteIcon, 56, false);
}

void FestivalRewardButton::SetBlank() { i_objBody->SetActive(false); }

void FestivalRewardButton::OnClick() {
  // The flag was set when the row was last filled, so a click on a claimed, locked or later row
  // sends nothing and plays no sound.
  if (!m_bIsSelectable || !m_objTargetObject) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_objTargetObject->RequestReward(m_strKey);
}

// --- The popup ---

void FestivalRewardPopup::Bind(engine::ClassBinder<FestivalRewardPopup>& b) {
  b.Method("SaveItemInfoRefresh", &FestivalRewardPopup::SaveItemInfoRefresh);
  // The claim's answer arrives under "ItemInfoRefresh" but goes to ItemInfoRefreshAnswer, which
  // takes the string a callback is given and drops it.
  b.Method("ItemInfoRefresh", &FestivalRewardPopup::ItemInfoRefreshAnswer);
  b.Method("ErrorToast", &FestivalRewardPopup::ErrorToast);
  b.Method("RequestReward", &FestivalRewardPopup::RequestReward);
}

void FestivalRewardPopup::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::LEVELUP_REWARD,
                        PopupUI::PageBuilder<FestivalRewardPopup>(PopupUI::PopupMenu::LEVELUP_REWARD));
}

void FestivalRewardPopup::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 680, 1020, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", root, {0, 460, 0}, 560, 54, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("LEVELUP_EVENT_TITLE"));
  i_labelTime = layerui::MakeLabel("Time", root, {0, 400, 0}, 600, 40, 24, 12);
  i_labelTime->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The first row's centre is at 720 / 2 - 110 / 2 = 305, which puts its top edge at 360, the top
  // of the list's height.
  i_gridEventItem = UIReuseableGrid::MakeInScrollView(*root, "Scroll", "Grid",
                                                      {{0, -10, 0},
                                                       FestivalRewardButton::kWidth + 20,
                                                       kListHeight,
                                                       12,
                                                       {0, kListHeight / 2 - FestivalRewardButton::kHeight / 2.0f, 0},
                                                       1,
                                                       FestivalRewardButton::kWidth,
                                                       static_cast<float>(FestivalRewardButton::kHeight)},
                                                      &i_scroll);
  layerui::MakeButton("FestivalInfo", root, {-150, -440, 0}, 240, 68, Localization::Get("LEVELUP_EVENT_INFO"),
                      [this] { OnClickReward(); });
  layerui::MakeButton("FestivalClose", root, {150, -440, 0}, 240, 68, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

// Starts the page each time it opens. The remaining time must be set before the routine starts,
// because UpdateTime takes its starting value from it and closes the popup if it is below 1. If
// several quest events are listed, the last one sets the time.
void FestivalRewardPopup::Show() {
  i_labelTime->SetText("");
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::EVENT_QUEST) m_nRemainTime = CUtils::GetEventActiveByEventInfo(e);
  // The countdown of an earlier Show is stopped first; otherwise two routines would write the same
  // time and label.
  StopRoutine(m_routineTime);
  m_routineTime = StartRoutine(UpdateTime());
  CheckItemInfo();
}

void FestivalRewardPopup::CheckItemInfo() {
  CWWWConnect::Instance().Connect(net::board::LevelQuestText(), &gameObject(), "SaveItemInfoRefresh", "ErrorToast");
}

// Claims the row of this key. The answer's text is not read: the redraw asks CheckQuestId again,
// so the row turns to claimed once the player's quest list holds the key.
void FestivalRewardPopup::RequestReward(const std::string& key) {
  CWWWConnect::Instance().Connect(net::board::EventQuestText(key), &gameObject(), "ItemInfoRefresh", "ErrorToast");
}

// Takes the rows answer and replaces the whole list, but only after it has been read successfully.
void FestivalRewardPopup::SaveItemInfoRefresh(const std::string& answer) {
  const auto read = net::board::ReadLevelQuest(answer);
  if (!read) {
    // The rows shown before stay.
    engine::log::Warning(kFestivalRewardPopupArea, "the reward rows answer is unreadable: " + read.error());
    return;
  }
  m_nEventPoint = read->epoint;
  m_eventItemList.clear();
  for (const auto& r : read->rows) m_eventItemList.push_back({r.rkey, r.rval});
  ItemInfoRefresh();
}

void FestivalRewardPopup::ItemInfoRefresh() {
  // The target is the first unclaimed row in the answer's order, whatever the player's level. It
  // has to be found before SetDataList, since the rows compare their keys with it as they are
  // filled.
  for (const Row& r : m_eventItemList)
    if (!CUtils::CheckQuestId(r.key)) {
      m_targetKey = r.key;
      break;
    }
  std::vector<Value> places;
  for (std::size_t i = 0; i < m_eventItemList.size(); ++i) places.emplace_back(static_cast<int>(i));
  i_gridEventItem->SetDataList([this](GameObject& parent) { return FestivalRewardButton::Make(parent, this); }, places,
                               "SetItemInfo", true);
  if (CLobbyUIManager* ui = CLobbyUIManager::Find()) ui->RefreshPlayerStatPanel();
}

// Points into m_eventItemList, so the result must not be kept: the next rows answer clears the
// list.
const FestivalRewardPopup::Row* FestivalRewardPopup::RowAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_eventItemList.size()) return nullptr;
  return &m_eventItemList[static_cast<std::size_t>(index)];
}

// Null before Awake has built the grid, and for a place that has no active cell at the moment.
FestivalRewardButton* FestivalRewardPopup::ShownRow(int index) const {
  GameObject* cell = i_gridEventItem ? i_gridEventItem->ActiveCell(index) : nullptr;
  return cell ? cell->GetComponent<FestivalRewardButton>() : nullptr;
}

void FestivalRewardPopup::ErrorToast(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// Rewrites the time label about once a second and closes the popup when the time has run out.
engine::Routine FestivalRewardPopup::UpdateTime() {
  const int start = m_nRemainTime;
  const float startReal = engine::Time::realtimeSinceStartup();
  for (;;) {
    if (m_nRemainTime < 1) {
      PopupUI::Instance().OnPressCancel();
      co_return;
    }
    const int elapsed = static_cast<int>(engine::Time::realtimeSinceStartup() - startReal);
    // Counted from the start value, not by taking one off each pass, so late wake-ups don't add
    // up: from 10 with 3.4 seconds gone it is 10 - 3 = 7. A late pass can go below zero, so the
    // label shows at least 0, and the popup closes on the pass after that.
    m_nRemainTime = start - elapsed;
    i_labelTime->SetText(engine::ui::Format(Localization::Get("LEVELUP_EVENT_DESC2"),
                                            Trimmed(CTimerManager::GetVeryShortTimeString(std::max(0,
                                                                                                   m_nRemainTime)))));
    co_await engine::WaitRealSeconds(1.0f);
  }
}

// The localized link decides what opens: missing or empty gives a "not ready" toast, a web address
// opens the web view, and any other text opens the placement.
void FestivalRewardPopup::OnClickReward() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string link = Localization::Exists("REWARD_LINK_INFO") ? Localization::Get("REWARD_LINK_INFO")
                                                                    : std::string();
  if (link.empty()) {
    ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY"));
    return;
  }
  std::string head = link.substr(0, 4);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A web address opens only over https (the web view refuses anything else with a toast).
  if (head == "http") {
    CNativeManager::Instance().ShowWebView(link, nullptr, "");
    return;
  }
  CSDKManager::Instance().TJShowPlacement("enter_event_1");
}

void FestivalRewardPopup::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

void FestivalRewardPopup::Update() {
  // The back key is ignored while the tutorial runs.
  if (!PopupUI::PageBackKeyPressed() || CUserData::Instance().userInfoData.isTutorial) return;
  PopupUI::Instance().OnPressOk();
}

}  // namespace events
