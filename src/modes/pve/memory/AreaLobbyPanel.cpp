/*
 * Drives both area lobbies from the server's status answer. GetStageList asks for it, and
 * SetStageList stores the entry and reset counts, redraws the icons and rebuilds the cards from
 * the player's region events. A tapped card reaches EnterDetailStage, which opens the detail view
 * while entries are left and otherwise offers a paid reset. A bought reset does not change the
 * counts here: ResetSuccess asks for the status again, so the server's numbers decide. The area
 * list and the detail view take turns, and the reset popup can lie over either.
 */
#include "modes/pve/memory/AreaLobbyPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/pve/memory/MemoryRules.h"
#include "net/CWWWConnect.h"
#include "net/commands/MemoryCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/StageCommands.h"
#include "stage/areas/AreaChapterButton.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kAreaLobbyPanelArea = "area lobby";
constexpr float kCardStep = 230.0f;

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

const AreaLobbyPanel::Traits kTrial{AreaKind::TRIAL,
                                    LobbyMenu::TRIAL_INFO,
                                    "ordeal_cnt",
                                    "reset_ordeal_cnt",
                                    GameEventType::ORDEAL_REGION,
                                    "resetOrdeal_",
                                    "trial_bg",
                                    "TRIAL_TITLE"};
const AreaLobbyPanel::Traits kLost{AreaKind::LOST,
                                   LobbyMenu::LOST_STAGE,
                                   "forgotten_cnt",
                                   "reset_forgotten_cnt",
                                   GameEventType::FORGOTTEN_REGION,
                                   "resetForgotten_",
                                   "",
                                   "LOST_TITLE"};

}  // namespace

// Any kind other than TRIAL gets the lost lobby's row.
const AreaLobbyPanel::Traits& AreaLobbyPanel::TraitsOf(AreaKind kind) {
  return kind == AreaKind::TRIAL ? kTrial : kLost;
}

// The server answers and buttons reach the panel by these texts, so a method renamed here must
// also be renamed where its text is passed to Connect or send.
void AreaLobbyPanel::Bind(engine::ClassBinder<AreaLobbyPanel>& b) {
  using P = AreaLobbyPanel;
  b.Method("GetStageList", &P::GetStageList);
  b.Method("SetStageList", &P::SetStageList);
  b.Method("SuccessQuickPass", &P::SuccessQuickPass);
  b.Method("OnClickSubmitReset", &P::OnClickSubmitReset);
  b.Method("ResetSuccess", &P::ResetSuccess);
  b.Method("OnClickDetailClose", &P::OnClickDetailClose);
  b.Method("OnClickHideReset", &P::OnClickHideReset);
  b.Method("OnClickBack", &P::OnClickBack);
}

GameObject* AreaLobbyPanel::Make(GameObject& parent, AreaKind kind) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(TraitsOf(kind).menu), &parent);
  AddSlideTweens(*panel);
  // The kind is known before the panel builds itself.
  panel->SetActive(false);
  // The component is added while the object is inactive, so that Awake and OnEnable, which both
  // read m_kind, run only at the SetActive(true) below. Otherwise a lost lobby would be built with
  // the default TRIAL traits.
  auto* p = panel->AddComponent<AreaLobbyPanel>();
  p->m_kind = kind;
  panel->SetActive(true);
  return panel;
}

// Keeps one event per strValue2. If a region's kept event is inactive and starts in 500 seconds,
// one starting in 200 takes its place, and an active one with a start time of 0 would replace that
// in turn. Once the kept event is active, nothing replaces it. On equal start times the earlier
// list entry stays, unless the later one is active.
std::vector<EventInfo> AreaLobbyPanel::ChooseLostRegions(const std::vector<EventInfo>& events,
                                                         const std::function<bool(const EventInfo&)>& isActive,
                                                         const std::function<int(const EventInfo&)>& secondsToStart) {
  std::vector<EventInfo> chosen;
  for (const EventInfo& e : events) {
    if (e.nEventType != GameEventType::FORGOTTEN_REGION) continue;
    auto same = std::find_if(chosen.begin(), chosen.end(),
                             [&](const EventInfo& k) { return k.strValue2 == e.strValue2; });
    if (same == chosen.end()) {
      chosen.push_back(e);
      continue;
    }
    const int t = secondsToStart(e);
    if (t < 0) continue;
    if (!isActive(*same) && (secondsToStart(*same) > t || isActive(e))) {
      // The replacement goes to the end of the list, so a region can change its place among the
      // cards.
      chosen.erase(same);
      chosen.push_back(e);
    }
  }
  return chosen;
}

// Unlike the lost lobby's choice, this one does not merge events of the same area: two active
// events with one area give two cards.
std::vector<EventInfo> AreaLobbyPanel::ChooseTrialAreas(const std::vector<EventInfo>& events,
                                                        const std::function<bool(const EventInfo&)>& isActive) {
  std::vector<EventInfo> chosen;
  for (const EventInfo& e : events)
    if (e.nEventType == GameEventType::ORDEAL_REGION && isActive(e)) chosen.push_back(e);
  return chosen;
}

// Builds the whole panel once, with the detail view and the popup hidden; later calls only fill,
// show or move these objects. A lobby without a background texture of its own gets the plain
// "panel_card".
void AreaLobbyPanel::Awake() {
  const Traits& t = TraitsOf(m_kind);
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  layerui::MakeSprite("Card", self, {0, -40, 0}, 700, 960, t.background[0] ? t.background : "panel_card",
                      Color::FromBytes(0x22, 0x28, 0x36), 2);
  layerui::MakeButton("BackButton", self, {-290, 400, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  layerui::MakeLabel("Title", self, {-60, 400, 0}, 260, 44, 28, 12)->SetText(Localization::Get(t.titleKey));
  // The entry icons and the quick-pass tickets.
  i_spriteIconBG = layerui::MakeSprite("IconBG", self, {170, 400, 0}, kIconWidth * 3, 40, "icon_bg",
                                       Color::FromBytes(0x18, 0x1c, 0x28), 11);
  // All ten icons are made up front and hidden. RefreshStamina then shows as many as the entry
  // limit asks for, so a changed limit needs no new sprites.
  for (int i = 0; i < kIcons; ++i) {
    i_icons[i] = layerui::MakeSprite("Icon", self, {0, 400, 0}, 28, 28, "icon_entry",
                                     Color::FromBytes(0x7a, 0xd0, 0xff), 12);
    i_icons[i]->gameObject().SetActive(false);
  }
  layerui::MakeSprite("TicketIcon", self, {270, 350, 0}, 30, 30, "icon_quick_ticket", Color::White(), 12);
  i_labelTicket = layerui::MakeLabel("Ticket", self, {315, 350, 0}, 60, 30, 20, 12);

  i_objAreaList = GameObject::Create("AreaList", self);
  i_objCardGrid = GameObject::Create("AreaGrid", i_objAreaList);
  i_objCardGrid->transform().SetLocalPosition({0, 210, 0});

  i_objDetail = GameObject::Create("Detail", self);
  layerui::MakeButton("DetailClose", i_objDetail, {290, 350, 0}, 100, 44, Localization::Get("BUTTON_BACK"),
                      send("OnClickDetailClose"));
  i_objDetailHolder = GameObject::Create("DetailHolder", i_objDetail);
  i_objDetailHolder->transform().SetLocalPosition({0, 210, 0});
  GameObject* block = GameObject::Create("Block", i_objDetail);
  block->transform().SetLocalPosition({0, 80, 0});
  // One chapter block serves every area: SetDetailStage gives it another chapter, whereas the card
  // above it is made anew each time.
  m_chapterBlock = AreaChapterButton::Make(*block, m_kind);
  i_objDetail->SetActive(false);

  // The reset popup over either view.
  i_objResetPopup = GameObject::Create("ResetPopup", self);
  layerui::MakeSprite("Shade", i_objResetPopup, {0, -40, 0}, 720, 960, "dim", Color{0, 0, 0, 0.55f}, 50)
      ->SetTouchable(true);
  layerui::MakeSprite("Frame", i_objResetPopup, {0, 0, 0}, 520, 340, "popup_bg", Color::FromBytes(0x2a, 0x30, 0x48),
                      51);
  i_labelResetDesc = layerui::MakeLabel("Desc", i_objResetPopup, {0, 80, 0}, 460, 90, 20, 52);
  i_labelResetDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelResetCount = layerui::MakeLabel("Count", i_objResetPopup, {0, 10, 0}, 460, 36, 18, 52);
  layerui::MakeSprite("GemIcon", i_objResetPopup, {-40, -40, 0}, 32, 32, "gem", Color::FromBytes(0x80, 0xe0, 0xff), 52);
  i_labelResetCost = layerui::MakeLabel("Cost", i_objResetPopup, {20, -40, 0}, 100, 36, 22, 52);
  layerui::MakeButton("ResetOk", i_objResetPopup, {-110, -115, 0}, 180, 60, Localization::Get("BUTTON_OK"),
                      send("OnClickSubmitReset"), nullptr, 53);
  layerui::MakeButton("ResetCancel", i_objResetPopup, {110, -115, 0}, 180, 60, Localization::Get("BASIC_CANCEL"),
                      send("OnClickHideReset"), nullptr, 53);
  i_objResetPopup->SetActive(false);
}

// This updates only the icons and the player data. The panel's own counts, which decide whether an
// area opens, wait for SetStageList.
void AreaLobbyPanel::OnEnable() {
  // The counts of the last answer show at once, before the server answers.
  const UserInfo& u = CUserData::Instance().userInfoData;
  if (m_kind == AreaKind::TRIAL) RefreshStamina(u.nTrialMaxCnt, u.nTrialEnterCnt);
  else RefreshStamina(u.nLostMaxCnt, u.nLostEnterCnt);
}

// Each opening starts from the area list with nothing selected, whatever view was left open
// before, and then asks for fresh counts.
void AreaLobbyPanel::OnActive() {
  m_nSelectedChapter = -1;
  i_objAreaList->SetActive(true);
  i_objDetail->SetActive(false);
  i_objResetPopup->SetActive(false);
  BeginEntrance();
  GetStageList();
}

void AreaLobbyPanel::GetStageList() {
  const std::string text = m_kind == AreaKind::TRIAL ? net::stage::TrialStatusText() : net::stage::LostStatusText();
  CWWWConnect::Instance().Connect(text, &gameObject(), "SetStageList", "");
}

void AreaLobbyPanel::SetStageList(const std::string& answer) {
  const Traits& t = TraitsOf(m_kind);
  // The answer is read in full before anything is touched, so a failed read leaves the old cards
  // and counts in place.
  const auto a = net::memory::ReadAreaLobbyStatus(answer, t.enterKey, t.resetKey);
  if (!a) {
    engine::log::Warning(kAreaLobbyPanelArea, "the status answer: " + a.error() + "; the lobby keeps its state");
    return;
  }
  // Hidden at once: a destroyed card goes at the frame's end, and until then it would stand
  // under its new copy, each title and text drawn over itself.
  for (AreaCard* c : m_cards) {
    c->gameObject().SetActive(false);
    GameObject::Destroy(&c->gameObject());
  }
  // The pointers are dropped along with the cards: the list must not keep destroyed objects, and
  // its size gives the next card's place.
  m_cards.clear();
  m_maxCount = a->maxCount;
  m_enterCount = a->enterCount;
  m_resetMaxCount = a->resetMaxCount;
  m_resetCount = a->resetCount;
  RefreshStamina(m_maxCount, m_enterCount);
  const auto& events = CUserData::Instance().userInfoData.eventList;
  const auto active = [](const EventInfo& e) { return CUtils::IsEventActiveByEventInfo(e); };
  const std::vector<EventInfo> chosen = m_kind == AreaKind::TRIAL
                                            ? ChooseTrialAreas(events, active)
                                            : ChooseLostRegions(events, active, [](const EventInfo& e) {
                                                return CUtils::GetStartEventRemindSecondByEventInfo(e);
                                              });
  for (const EventInfo& e : chosen) {
    // An area id that reads as zero or less gets no card.
    if (CUtils::ParseInt(e.strValue2) <= 0) {
      engine::log::Info(kAreaLobbyPanelArea, "a region event without an area (\"" + e.strValue2 + "\") is skipped");
      continue;
    }
    AreaCard* card = AreaCard::Make(*i_objCardGrid, m_kind);
    // The place comes from the number of cards made so far, so a skipped event leaves no gap: the
    // cards stand at 0, -230, -460 and so on.
    card->gameObject().transform().SetLocalPosition({0, -kCardStep * static_cast<float>(m_cards.size()), 0});
    card->SetInfo(AreaEntry{CUtils::ParseInt(e.strValue2), this, e});
    m_cards.push_back(card);
  }
  if (m_cards.size() > 3)
    engine::log::Info(kAreaLobbyPanelArea, std::to_string(m_cards.size()) + " areas; the list runs below the window");
  engine::log::Trace(kAreaLobbyPanelArea, std::to_string(m_cards.size()) + " area cards");
  i_labelTicket->SetText(std::to_string(CUtils::GetItemCount(memory::kQuickPassTicket)));
  // When the last entry has been used, the player is taken back to the list, where the next tap on
  // an area leads to the reset offer. With entries left, an open detail view stays open.
  if (m_enterCount >= m_maxCount) OnClickDetailClose();
}

// Also writes the counts to the player data, which OnEnable reads at the next opening. With 3
// allowed and 1 used, the background is 105 wide and the icons stand at 135, 170 and 205, the
// first one faded.
void AreaLobbyPanel::RefreshStamina(int allowed, int used) {
  if (m_kind == AreaKind::TRIAL) CUserData::Instance().SetTrialStaminaInfo(allowed, used);
  else CUserData::Instance().SetLostStaminaInfo(allowed, used);
  // The row holds ten icons at most, so its centring uses the clamped number. A negative limit
  // counts as none.
  const int shown = std::clamp(allowed, 0, kIcons);
  i_spriteIconBG->SetWidth(kIconWidth * std::max(allowed, 0));
  // Half the distance between the first and the last icon is taken off the centre at 170, which
  // keeps the row centred for any number shown.
  const float left = 170.0f - kIconWidth * static_cast<float>(shown - 1) / 2.0f;
  for (int i = 0; i < kIcons; ++i) {
    i_icons[i]->gameObject().SetActive(i < allowed);
    i_icons[i]->transform().SetLocalPosition({left + kIconWidth * static_cast<float>(i), 400, 0});
    // Used entries fade from the left, so the bright icons on the right are the ones still open.
    i_icons[i]->SetAlpha(i < used ? 0.2f : 1.0f);
  }
}

// Entries are checked before resets. With 3 of 3 entries and 1 of 2 resets used, the popup opens;
// with 2 of 2 resets used, only the toast shows. Before the first answer all counts are zero,
// which also ends in the toast.
void AreaLobbyPanel::EnterDetailStage(int chapterId) {
  if (m_enterCount < m_maxCount) {
    // The chapter must be stored first, because SetDetailStage takes it from the member.
    m_nSelectedChapter = chapterId;
    SetDetailStage();
    i_objResetPopup->SetActive(false);
    i_objDetail->SetActive(true);
    i_objAreaList->SetActive(false);
  } else if (m_resetCount < m_resetMaxCount) {
    SetResetPopup();
  } else {
    Toast("LOST_RESET_MAX_ALERT");
  }
}

void AreaLobbyPanel::SetDetailStage() {
  // The previous area's card is removed first, or it would stay in the holder under the new one.
  tavrik::CommonExtension::SafeDestroyChildren(i_objDetailHolder);
  AreaCard* card = AreaCard::Make(*i_objDetailHolder, m_kind);
  card->SetInfo(m_nSelectedChapter, this, false, std::nullopt);
  m_chapterBlock->SetChapter(m_nSelectedChapter, "", &gameObject());
}

// Numbers start at 1 and name the next reset: with none used yet, the trial lobby buys
// "resetOrdeal_1".
std::string AreaLobbyPanel::ResetItem() const { return TraitsOf(m_kind).resetItem + std::to_string(m_resetCount + 1); }

std::optional<int> AreaLobbyPanel::ResetPrice() const {
  // Both lobbies take their price from the same "RESET_LOST_" rows, although the items they buy
  // differ.
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find("RESET_LOST_" +
                                                                              std::to_string(m_resetCount + 1));
  // A price text shorter than two characters has no number after its first one and counts as no
  // price, just like a missing or null row.
  if (!row || !*row || (*row)->strPrice.size() < 2) return std::nullopt;
  return CUtils::ParseInt(std::string_view((*row)->strPrice).substr(1));
}

// The price is looked up before the popup is shown, so the popup never appears without a cost.
// With 1 of 3 resets used, the count line is given 2 left of 3.
void AreaLobbyPanel::SetResetPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::optional<int> price = ResetPrice();
  if (!price) {
    // No price row for this reset: no reset is offered.
    engine::log::Info(kAreaLobbyPanelArea,
                      "no price row RESET_LOST_" + std::to_string(m_resetCount + 1) + "; no reset offered");
    return Toast("LOST_RESET_MAX_ALERT");
  }
  i_objResetPopup->SetActive(true);
  i_labelResetDesc->SetText(Format(Localization::Get("LOST_RESET_DESC"), *price, m_maxCount));
  i_labelResetCount->SetText(Format(Localization::Get("LOST_RESET_COUNT"), m_resetMaxCount - m_resetCount,
                                    m_resetMaxCount));
  i_labelResetCost->SetText(Format("x{0}", *price));
}

// The price is looked up again here because the counts may have changed since the popup opened. If
// there is none, or if the check before buying fails, nothing is sent and the popup stays open.
void AreaLobbyPanel::OnClickSubmitReset() {
  if (!ResetPrice()) return;
  if (!CUtils::CheckBeforeBuyCode("RESET_LOST_" + std::to_string(m_resetCount + 1))) return;
  // The check above uses the price row's code, while the purchase sends the lobby's own item name;
  // both carry the same reset number.
  CWWWConnect::Instance().Connect(net::shop::ItemShopBuyText(ResetItem()), &gameObject(), "ResetSuccess", "");
}

// The answer's text is not read. The popup closes, the player's stat panel is refreshed, and the
// new status brings the counts that open the areas again.
void AreaLobbyPanel::ResetSuccess(const std::string&) {
  i_objResetPopup->SetActive(false);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
  GetStageList();
}

void AreaLobbyPanel::SuccessQuickPass() { GetStageList(); }

// Plays no sound, since SetStageList also calls it without a tap. It may run while the list is
// already showing and then only closes the popup and clears the selection.
void AreaLobbyPanel::OnClickDetailClose() {
  i_objResetPopup->SetActive(false);
  i_objAreaList->SetActive(true);
  i_objDetail->SetActive(false);
  m_nSelectedChapter = -1;
}

void AreaLobbyPanel::OnClickHideReset() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objResetPopup->SetActive(false);
}

// Steps back one layer per tap: first the popup, then the detail view, and from the area list the
// panel itself. The popup is tested first because it can be open over either view.
void AreaLobbyPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (i_objResetPopup->activeSelf()) {
    i_objResetPopup->SetActive(false);
    return;
  }
  if (i_objAreaList->activeSelf()) {
    if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
    return;
  }
  OnClickDetailClose();
}

void AreaLobbyPanel::OnBackKey() { OnClickBack(); }

// Returns true only if a popup was open and is now closed, which tells the caller whether there
// was anything to close. The detail view does not count as a popup here.
bool AreaLobbyPanel::CloseInnerPopup() {
  if (!i_objResetPopup->activeSelf()) return false;
  i_objResetPopup->SetActive(false);
  return true;
}

bool AreaLobbyPanel::detailShown() const { return i_objDetail->activeSelf(); }
bool AreaLobbyPanel::resetPopupShown() const { return i_objResetPopup->activeSelf(); }
// Counts the icons by their own active flag, so the result does not depend on whether the panel
// itself is showing.
int AreaLobbyPanel::iconsShown() const {
  int n = 0;
  for (auto* i : i_icons) n += i->gameObject().activeSelf() ? 1 : 0;
  return n;
}
// An index outside 0 to 9 gives 0 instead of reading past the array.
float AreaLobbyPanel::iconAlpha(int i) const { return i >= 0 && i < kIcons ? i_icons[i]->alpha() : 0.0f; }
int AreaLobbyPanel::iconBackgroundWidth() const { return i_spriteIconBG->width(); }

}  // namespace modes
