/*
 * Runs the event arena's lobby panel, from the main request to the start of a battle. Each opening
 * asks the server for the main data; ApplyMain stores the season's cost cap, bans, slot rules and
 * rented heroes, then lets the team editor redraw. The editor reads all of these through the
 * callbacks of Policy, so they have to be in place before it is refreshed. Start checks the team,
 * saves it on the device, asks for an opponent and passes both sides to CGameManager. Server
 * answers and button taps come back by method name, as registered in Bind.
 */
#include "modes/arena/event/EventArenaInfoPanel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "battle/modes/arena/CGameControllerArena.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/opponents/MemoryBanSlot.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/arena/ArenaBans.h"
#include "modes/arena/event/DeviceTeam.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/popups/ArenaMasterRankPopup.h"
#include "modes/popups/ArenaRankBonusPopup.h"
#include "modes/pve/QuizPopupUI.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventArenaCommands.h"
#include "net/services/CVideoAdsManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr const char* kArea = "eventarena";
constexpr float kEditorY = -320.0f;  // the team's texts at -320 + 430 and + 470, its slots below
constexpr float kListY = 230.0f;     // the hero list's centre

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Sorts hero rows by the stored key and order with the id ("{0:D5}", 99999 minus it when
// ascending) before the key's own text.
void SortWithIdPrefix(std::vector<HeroInfo>& rows) {
  // The sort key comes from the stored settings, the direction from the shared filter.
  const std::string key = engine::StoredSettings::Current().GetString("arena_sort", "RARITY");
  const tavrik::SortingOrderTypes order = SharedSortFilter::Filter().orderType;
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(
      rows, key, order, [](const HeroInfo& h) { return &h; },
      [order](const HeroInfo* h, const HeroInfo&, tavrik::SortingDivisionType&, tavrik::SortText& text) {
        // Rented heroes carry negative ids, so the sign is dropped before the digits are made.
        const int id = h ? std::abs(h->nId) : 0;
        // Id 42 is written as 00042 when descending and as 99957 when ascending.
        const int shown = order == tavrik::SortingOrderTypes::ASCENDING ? 99999 - id : id;
        // "{0:D5}": at least five digits, zeros in front.
        char digits[16];
        // Sixteen bytes hold any 32-bit number with its sign and end mark; a negative result means
        // that formatting failed, and then nothing is added.
        const int n = std::snprintf(digits, sizeof digits, "%05d", shown);
        if (!text) text.emplace();
        text->append(digits, n > 0 ? static_cast<std::size_t>(n) : 0);
        return true;
      });
}

}  // namespace

void EventArenaInfoPanel::Bind(engine::ClassBinder<EventArenaInfoPanel>& b) {
  using P = EventArenaInfoPanel;
  // These strings are the names that the requests, the button senders and the quiz popup pass on.
  // A method renamed here must be renamed at those places too, or its answer or tap no longer
  // arrives.
  b.Method("GetServerData", &P::GetServerData);
  b.Method("SetInfo", &P::SetInfo);
  b.Method("ErrorArena", &P::ErrorArena);
  b.Method("OnClickStart", &P::OnClickStart);
  b.Method("ProcessStart", &P::ProcessStart);
  b.Method("SetDefender", &P::SetDefender);
  b.Method("GameStart", &P::GameStart);
  b.Method("SuccessGameStart", &P::SuccessGameStart);
  b.Method("ErrorGameStart", &P::ErrorGameStart);
  b.Method("OnClickAd", &P::OnClickAd);
  b.Method("OnCompleteAd", &P::OnCompleteAd);
  b.Method("ShowArenaShop", &P::ShowArenaShop);
  b.Method("ShowMasterRanking", &P::ShowMasterRanking);
  b.Method("OnClickHelpButton", &P::OnClickHelpButton);
  b.Method("OnClickRewardHelpButton", &P::OnClickRewardHelpButton);
  b.Method("OnClickBack", &P::OnClickBack);
  b.Method("RefreshPlayerStatPanel", &P::RefreshPlayerStatPanel);
}

GameObject* EventArenaInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::EVENT_ARENA_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<EventArenaInfoPanel>();
  return panel;
}

// A rule lists the base heroes a slot admits, not those it refuses. With "101,205" for slot 0,
// base hero 205 passes and 300 does not. A slot outside the list, or one with an empty rule,
// admits everyone.
bool EventArenaInfoPanel::CheckBanSlot(const std::vector<std::string>& rules, int baseHeroId, int slot) {
  if (slot < 0 || slot >= static_cast<int>(rules.size()) || rules[slot].empty()) return true;
  for (std::string_view part : OpponentTeamText::Cut(rules[slot], ','))
    if (CUtils::ParseInt(part) == baseHeroId) return true;
  return false;
}

// The share is cut, not rounded: rank 5 of 200 is 2.5 percent and shows as 2.
int EventArenaInfoPanel::RankShare(int rank, int count) {
  // Single precision as the league's line; no players ranked gives 0 rather than a division.
  return count > 0 ? static_cast<int>(static_cast<float>(rank) / static_cast<float>(count) * 100.0f) : 0;
}

// The editor keeps these callbacks, so they hold a reference that reads null once the panel is
// gone, and each of them has an answer for that case. They read the panel's fields when called,
// which is why the policy can be made before the first server answer.
LadderPolicy EventArenaInfoPanel::Policy() {
  engine::Ref<EventArenaInfoPanel> self(this);
  LadderPolicy p;
  p.name = "event arena";
  p.teamIds = {0};
  p.slots = kSlots;
  p.teamArray = [self](int) -> std::vector<int>& {
    // The callback must return a reference even without a panel; a static list outlives the call.
    static std::vector<int> gone(kSlots, 0);
    EventArenaInfoPanel* panel = self.Get();
    return panel ? panel->m_nTeamList : gone;
  };
  p.costCap = [self] { return self.Get() ? self.Get()->m_nArenaCost : 0; };
  p.isBanHero = [self](const HeroInfo& h) { return self.Get() && self.Get()->IsBanHero(h); };
  // Unlike the league arena, which locks a banned hero in its place, this policy takes the DROP
  // action.
  p.banAction = BanAction::DROP;
  p.slotAllows = [self](int slot, const HeroInfo& h) {
    return !self.Get() || CheckBanSlot(self.Get()->m_strSlotBans, h.nBaseHeroId, slot);
  };
  p.rentals = true;
  p.sortSetting = "arena_sort";
  p.sortOrderSetting = "arena_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.filterGroups = 7;
  p.cellMethod = "SetButtonEventArenaMode";
  p.storage = TeamStorage::DEVICE;
  p.storeOnDevice = [self] {
    // The editor counts its teams from 1, so 1 is this panel's single team, although its id is 0.
    // An unchanged team is not written again.
    if (EventArenaInfoPanel* panel = self.Get(); panel && panel->m_editor && panel->m_editor->isChanged(1))
      panel->SaveTeam();
  };
  // The pointer leads into the map of rented heroes, which SetRent clears, so it must not be kept
  // beyond the next main answer.
  p.rentedHero = [self](int id) -> const HeroInfo* {
    EventArenaInfoPanel* panel = self.Get();
    if (!panel) return nullptr;
    const auto it = panel->m_heroSupport.find(id);
    return it == panel->m_heroSupport.end() ? nullptr : &it->second;
  };
  p.dropAtRedraw = true;
  // The list is made anew for each slot, because the slot's rule decides which heroes it may
  // offer.
  p.listRows = [self](int slot) { return self.Get() ? self.Get()->PickerRows(slot) : std::vector<HeroInfo>{}; };
  return p;
}

// --- Building ---

void EventArenaInfoPanel::Awake() {
  // The back key: the team editor's hero list, the start-grade popup, the ranking.
  AddInnerLayer([this] { return m_editor && m_editor->isInvenShown(); }, [this] { m_editor->OnClickCancel(); });
  // The start-grade popup and the ranking are made on first use, so each check has to allow for a
  // null pointer.
  AddInnerLayer([this] { return m_rankBonusPopup && m_rankBonusPopup->gameObject().activeSelf(); },
                [this] { m_rankBonusPopup->gameObject().SetActive(false); });
  AddInnerLayer([this] { return m_rankPopup && m_rankPopup->bodyShown(); }, [this] { m_rankPopup->Hide(); });
  GameObject* self = &gameObject();
  // Makes click handlers that send a method name to this object; each name used below is also in
  // Bind.
  auto send = layerui::MessageSender(*self);
  // The lobby's header and menu bar leave the band from 440 down to -515 of the screen.
  layerui::MakeSprite("Card", self, {0, -40, 0}, 710, 960, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 10);
  layerui::MakeButton("BackButton", self, {-300, 400, 0}, 90, 48, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  layerui::MakeButton("HelpButton", self, {235, 400, 0}, 56, 48, "?", send("OnClickHelpButton"));
  layerui::MakeButton("RewardHelpButton", self, {305, 400, 0}, 56, 48, "!", send("OnClickRewardHelpButton"));

  i_objArenaBasic = GameObject::Create("ArenaBasic", self);
  GameObject* basic = i_objArenaBasic;
  i_labelArenaType = layerui::MakeLabel("ArenaType", basic, {0, 400, 0}, 300, 44, 28, 12);
  i_spriteIcon = layerui::MakeSprite("EventIcon", basic, {-285, 340, 0}, 64, 64, "item_thumbnail_33", Color::White(),
                                     12);
  i_objFeverTime = &layerui::MakeSprite("FeverTime", basic, {-285, 295, 0}, 96, 30, "arena_fever",
                                        Color::FromBytes(240, 90, 40), 14)
                        ->gameObject();
  i_objGradeBlock = GameObject::Create("GradeBlock", basic);
  i_objGradeBlock->transform().SetLocalPosition({-165, 340, 0});
  i_spriteGrade = layerui::MakeSprite("Grade", i_objGradeBlock, {0, 0, 0}, 72, 72, "arena_rank_910", Color::White(),
                                      12);
  i_labelGrade = layerui::MakeLabel("GradeNumber", i_objGradeBlock, {0, -46, 0}, 100, 30, 24, 14);
  i_objMasterInfo = GameObject::Create("MasterInfo", basic);
  i_objMasterInfo->transform().SetLocalPosition({0, 262, 0});
  i_labelMasterLeft = layerui::MakeLabel("MasterLeft", i_objMasterInfo, {-95, 0, 0}, 460, 32, 18, 13);
  i_labelMasterRight = layerui::MakeLabel("MasterRight", i_objMasterInfo, {235, 0, 0}, 190, 32, 18, 13);
  i_labelMasterLeft->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelMasterRight->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelRemainTime = layerui::MakeLabel("RemainTime", basic, {150, 350, 0}, 380, 32, 20, 13);
  i_labelDailyPoint = layerui::MakeLabel("DailyPoint", basic, {150, 310, 0}, 380, 32, 20, 13);
  // The second season line stands in the video set, under the cool time.
  i_labelBan = layerui::MakeLabel("Ban", basic, {0, 226, 0}, 660, 32, 18, 13);
  for (engine::ui::Label* l : {i_labelRemainTime, i_labelDailyPoint, i_labelBan})
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The slot rules: one cell per slot, in slot order, shown while the season gives a rule.
  for (int i = 0; i < kSlots; ++i) {
    GameObject* cell = GameObject::Create("SlotRule" + std::to_string(i), basic);
    // Cells stand 110 apart around the middle: slot 0 at -275, slot 1 at -165, slot 5 at 275.
    cell->transform().SetLocalPosition({static_cast<float>(-275 + i * 110), 185, 0});
    layerui::MakeSprite("Frame", cell, {0, 0, 0}, 104, 42, "slot_rule_bg", Color::FromBytes(0x1c, 0x22, 0x34), 11);
    GameObject* portraits = GameObject::Create("Portraits", cell);
    portraits->transform().SetLocalPosition({-32, 0, 0});
    portraits->transform().SetLocalScale({0.55f, 0.55f, 1});
    i_slotBans[i] = portraits->AddComponent<heroes::MemoryBanSlot>();
    // The portraits over the panel's card and the cell's frame.
    for (int k = 0; k < 3; ++k)
      if (engine::ui::Sprite* portrait = i_slotBans[i]->portrait(k)) portrait->SetDepth(13);
    // A cell stays hidden until a main answer brings a rule entry for its slot.
    cell->SetActive(false);
  }

  // The team on the ladders' editor, with this arena's row; its hero list opens over the
  // information above the team, which the choice does not need.
  m_editor = LadderTeamEditor::Make(*basic, Policy());
  m_editor->gameObject().transform().SetLocalPosition({0, kEditorY, 0});
  // The positions are relative to the editor: 230 - (-320) = 550 above its origin puts the list at
  // 230 on the panel. Each part is moved only if the editor has it.
  for (const char* part : {"Inven", "BottomDim"})
    if (engine::Transform* t = m_editor->gameObject().transform().Find(part))
      t->SetLocalPosition({0, kListY - kEditorY, 0});

  i_objButtonSetNormal = GameObject::Create("ButtonSetNormal", basic);
  layerui::MakeButton("StartButton", i_objButtonSetNormal, {0, -430, 0}, 300, 64, Localization::Get("ARENA_START"),
                      send("OnClickStart"));
  i_objButtonSetAd = GameObject::Create("ButtonSetAd", basic);
  i_btnAdButton = &layerui::MakeButton("AdButton", i_objButtonSetAd, {-110, -430, 0}, 280, 64,
                                       Localization::Get("ARENA_AD_START"), send("OnClickAd"))
                       ->gameObject();
  i_labelAdRefreshTime = layerui::MakeLabel("AdRefreshTime", i_objButtonSetAd, {190, -415, 0}, 300, 30, 18, 13);
  i_labelRemainTime2 = layerui::MakeLabel("RemainTime2", i_objButtonSetAd, {190, -447, 0}, 300, 30, 18, 13);
  i_labelAdRefreshTime->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelRemainTime2->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("ShopButton", basic, {-230, -490, 0}, 200, 46, Localization::Get("ARENA_SHOP"),
                      send("ShowArenaShop"));
  layerui::MakeButton("RankButton", basic, {0, -490, 0}, 200, 46, Localization::Get("ARENA_RANKING"),
                      send("ShowMasterRanking"));
  layerui::MakeButton("RewardButton", basic, {230, -490, 0}, 200, 46, Localization::Get("ARENA_REWARD_INFO"),
                      send("OnClickRewardHelpButton"));

  // At creation: the body, the grade block and both start sets hidden; the stored sort set.
  i_objArenaBasic->SetActive(false);
  i_objGradeBlock->SetActive(false);
  i_objButtonSetNormal->SetActive(false);
  i_objButtonSetAd->SetActive(false);
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // Defaults are written only where no choice is stored, so the player's own sorting survives.
  if (!s.HasKey("arena_sort")) s.SetString("arena_sort", "RARITY");
  if (!s.HasKey("arena_sort_order")) s.SetInt("arena_sort_order", 0);
}

// Turns true with the first main answer drawn and is not reset on closing, so a later opening
// shows the old body until the new answer comes.
bool EventArenaInfoPanel::basicShown() const { return i_objArenaBasic->activeSelf(); }
bool EventArenaInfoPanel::normalSetShown() const { return i_objButtonSetNormal->activeSelf(); }
bool EventArenaInfoPanel::adSetShown() const { return i_objButtonSetAd->activeSelf(); }
// The ban slot sits on the portraits object; its parent is the cell that is switched on and off.
bool EventArenaInfoPanel::slotRuleShown(int slot) const {
  return i_slotBans[slot]->gameObject().transform().parent()->gameObject().activeSelf();
}
bool EventArenaInfoPanel::isPossible() const { return m_editor->isPossible(1); }

// --- Life ---

void EventArenaInfoPanel::OnActive() {
  BeginEntrance();
  i_labelBan->gameObject().SetActive(false);
  // Drops the opponent of an earlier visit, so that GameStart cannot use it again.
  m_defenderInfoData.reset();
  m_bGameStart = false;
  // Makes the next main answer load the team from the device; later answers of the same visit
  // leave the team in memory alone.
  m_isSetTeam = true;
  CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, kIconItem);
  GetServerData();
}

// Both countdowns call back into this panel's labels and buttons, so they end with the visit.
void EventArenaInfoPanel::OnClose() {
  m_seasonCountdown.Stop(*this);
  m_coolCountdown.Stop(*this);
}

void EventArenaInfoPanel::OnDisable() {
  // Unsaved edits are kept on the device when the panel goes.
  if (m_editor && m_editor->isChanged(1)) SaveTeam();
}

// Asks again only when the panel is visible, was drawn before and has no start under way; a reload
// in the middle of a start would redraw the team being sent to battle.
bool EventArenaInfoPanel::ReloadsOnResume() const {
  return gameObject().activeInHierarchy() && basicShown() && !m_bGameStart;
}

void EventArenaInfoPanel::GetServerData() {
  CWWWConnect::Instance().Connect(net::eventarena::MainText(), &gameObject(), "SetInfo", "ErrorArena");
}

// Clears the start flag, since an unreadable start answer would otherwise leave the Start button
// blocked.
void EventArenaInfoPanel::BadAnswer(const std::string& what, const std::string& error) {
  engine::log::Warning(kArea, what + " cannot be read: " + error);
  m_bGameStart = false;
  Toast("SERVERERROR_UNKNOWN");
}

// Nothing is drawn from an answer that cannot be read. ErrorArena also comes through here with a
// refusal that carries main data.
void EventArenaInfoPanel::SetInfo(const std::string& answer) {
  const auto a = net::eventarena::ReadMain(answer);
  if (!a) return BadAnswer("the event arena's main answer", a.error());
  AlertUI::Instance().Show(false);
  ApplyMain(*a);
}

void EventArenaInfoPanel::ApplyMain(const net::eventarena::MainAnswer& a) {
  // Must come before SetBanList, whose text names the cost cap, and before the editor is
  // refreshed, which reads the cap through its policy.
  m_nArenaCost = a.nArenaCost;
  i_labelArenaType->SetText(Localization::Get("ARENA_LEVEL_EVENT"));
  i_objFeverTime->SetActive(false);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::EVENT_ARENA_TIME && CUtils::IsEventActiveByEventInfo(e)) {
      i_objFeverTime->SetActive(true);
      // The fever picture takes the place of the arena's name while the event runs.
      i_labelArenaType->SetText("");
    }
  SetGradeInfo(a.nArenaLevel, a.nArenaStar, a.nArenaRank, a.nArenaCount, a.nArenaTarget);

  m_nCoolTime = a.nPlayTime;
  // A running cool time shows the video set and its countdown. Without one, a countdown left from
  // an earlier answer is stopped, so it cannot go on writing to the hidden set.
  if (m_nCoolTime < 1) {
    m_coolCountdown.Stop(*this);
    ShowButtonSet(true);
  } else {
    ShowButtonSet(false);
    UpdateTime();
  }
  SetBanList(a.banList);
  m_nRemainTime = a.nEndTime;
  i_labelDailyPoint->SetText(Format(Localization::Get("ARENA_DAILY_POINT"),
                                    Format("{0}/{1}", a.nDailyPoint, a.nMaxPoint)));
  // The reward is optional in the answer. The popup is made once and reused for later rewards.
  if (a.rewardRank) {
    if (!m_rankBonusPopup) m_rankBonusPopup = ArenaRankBonusPopup::Make(gameObject());
    m_rankBonusPopup->gameObject().SetActive(true);
    m_rankBonusPopup->SetBonusInfo(0, 0, *a.rewardRank, kArenaType, nullptr, "");
  }
  // The editor and the hero list check slots against this copy, so it is stored before the team is
  // drawn below.
  m_strSlotBans = a.slots;
  for (int i = 0; i < kSlots; ++i) {
    GameObject& cell = i_slotBans[i]->gameObject().transform().parent()->gameObject();
    // With four rules in the answer, cells 0 to 3 show and 4 and 5 are hidden, even if an earlier
    // answer had filled them.
    const bool shown = i < static_cast<int>(a.slots.size());
    cell.SetActive(shown);
    if (shown) i_slotBans[i]->SetBanData(a.slots[i]);
  }
  // An answer without rented heroes keeps those already known. This comes before the team is
  // loaded, because saved negative ids are looked up in that map.
  if (!a.strRent.empty()) SetRent(a.strRent);
  i_objArenaBasic->SetActive(true);
  // Only the first answer of a visit reads the stored team. A reload merely applies the new rules
  // to the team in memory, so unsaved edits are not overwritten.
  if (m_isSetTeam) {
    m_nTeamList = DeviceTeam::Load(kTeamPrefix, true);
    m_isSetTeam = false;
    m_editor->Open();  // reads the team afresh: nothing changed yet
  } else {
    m_editor->SetTeamInfo();
  }
  UpdateArenaEndRemainTime();
}

void EventArenaInfoPanel::SetRent(const std::string& text) {
  // The new list replaces the old one completely; rows are keyed by id, so of two rows with the
  // same id the later one stays.
  m_heroSupport.clear();
  for (HeroInfo& h : OpponentTeamText::ReadEventRent(text)) m_heroSupport[h.nId] = std::move(h);
  engine::log::Trace(kArea, std::to_string(m_heroSupport.size()) + " rented heroes");
}

void EventArenaInfoPanel::SetGradeInfo(int grade, int star, int rank, int count, int target) {
  i_objGradeBlock->SetActive(true);
  // The player model gets the new grade, star and rank as well, not just the labels.
  CUserData::Instance().SetArenaInfo(grade, star, rank);
  // Grade 0 marks the master rank: the number under the icon is then the player's rank instead of
  // the grade, and the master line appears. For example, rank 5 of 200 shows 5 and "2%".
  if (grade != 0) {
    i_labelGrade->transform().SetLocalPosition({0, -46, 0});
    i_labelGrade->SetText(std::to_string(grade));
    i_objMasterInfo->SetActive(false);
  } else {
    i_labelGrade->transform().SetLocalPosition({0, -44, 0});
    i_labelGrade->SetText(std::to_string(rank));
    i_objMasterInfo->SetActive(true);
    i_labelMasterRight->SetText(Format("{0} {1}%", Localization::Get("RANK_POSITION"), RankShare(rank, count)));
    // A target of 0 means there is no higher rank to name, so the text for the first place is
    // used.
    i_labelMasterLeft->SetText(target != 0 ? Format(Localization::Get("ARENA_MASTER_REWARD_DESC"), target)
                                           : Localization::Get("ARENA_MASTER_1ST_REWARD_DESC"));
  }
  i_spriteGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(grade));
}

// One of the two sets is visible after each call, never both.
void EventArenaInfoPanel::ShowButtonSet(bool normal) {
  i_objButtonSetNormal->SetActive(normal);
  i_objButtonSetAd->SetActive(!normal);
}

void EventArenaInfoPanel::ShowSeasonText(int t) {
  // Zero and negative times both read as a closed season.
  const std::string text = t < 1 ? Localization::Get("ARENA_SEASON_CLOSE")
                                 : Format(Localization::Get("ARENA_INFO_DESC"), CTimerManager::GetShortTimeString(t));
  i_labelRemainTime->SetText(text);
  i_labelRemainTime2->SetText(text);
}

void EventArenaInfoPanel::UpdateArenaEndRemainTime() {
  // Draws the text at once, so the labels are right before the first tick and also when no
  // countdown is started.
  ShowSeasonText(m_nRemainTime);
  if (m_nRemainTime < 1) {
    m_seasonCountdown.Stop(*this);
    return;
  }
  m_seasonCountdown.Start(*this, m_nRemainTime, [this](int t) {
    // The stored time never drops below 0, whatever the last tick delivers.
    m_nRemainTime = std::max(t, 0);
    ShowSeasonText(t);
  });
}

void EventArenaInfoPanel::UpdateTime() {
  // Called only with a cool time of at least 1; the label is written here so it need not wait for
  // the first tick.
  i_labelAdRefreshTime->SetText(Format(Localization::Get("LATER_SELECTABLE"),
                                       CTimerManager::GetShortTimeString(m_nCoolTime)));
  m_coolCountdown.Start(*this, m_nCoolTime, [this](int t) {
    // A finished video sets the time to 0; a tick that still arrives must not bring the old time
    // back.
    if (m_nCoolTime < 1) return;
    m_nCoolTime = std::max(t, 0);
    if (m_nCoolTime < 1) {
      // At the end of the cool time the normal start set returns without a new request.
      ShowButtonSet(true);
      return;
    }
    i_labelAdRefreshTime->SetText(Format(Localization::Get("LATER_SELECTABLE"),
                                         CTimerManager::GetShortTimeString(m_nCoolTime)));
    // Whether a video is ready can change while the panel is open, so the button is checked again
    // with each tick.
    if (auto* b = i_btnAdButton->GetComponent<engine::ui::Button>())
      b->SetEnabled(CVideoAdsManager::Instance().IsAdsReady());
  });
}

// --- Rules ---

void EventArenaInfoPanel::SetBanList(const std::vector<int>& banList) {
  // The list is read by position: {12, 305, 4} gives ban code 12, champion piece 305, first
  // champion ban 4 and, as the fourth entry is missing, second ban 0. An empty list leaves code 0
  // and an empty text.
  m_nBanList = 0;
  i_labelBan->SetText("");
  if (banList.empty()) return;
  m_nBanList = banList[0];
  if (banList.size() > 1) {
    m_nChampionPiece = banList[1];
    m_nBanChampion1 = banList.size() > 2 ? banList[2] : 0;
    m_nBanChampion2 = banList.size() > 3 ? banList[3] : 0;
  }
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  // The reward rows are numbered from 1 without gaps; the first missing number ends the loop. Each
  // price is formatted anew from strServerCode, which stays unchanged, so another piece in a later
  // answer still finds the placeholder.
  for (int n = 1;; ++n) {
    auto* row = prices.Find(Format("CHAMPION_SEASON_REWARD_{0}", n));
    if (!row || !*row) break;
    (*row)->strPrice = Format((*row)->strServerCode, m_nChampionPiece);
  }
  i_labelBan->gameObject().SetActive(true);
  SetBanInfo(m_nBanList);
}

void EventArenaInfoPanel::SetBanInfo(int code) {
  i_labelBan->SetText(Format(Localization::Get("ARENA_SEAON_RULE_INFO"), m_nArenaCost, GetBanName(code)));
}

// A negative code has no name; any other code is looked up by number, 12 as BAN_NAME_12.
std::string EventArenaInfoPanel::GetBanName(int code) const {
  return code < 0 ? "" : Localization::Get(Format("BAN_NAME_{0}", code));
}

bool EventArenaInfoPanel::IsBanHero(const HeroInfo& hero) const {
  return modes::IsBanHero(m_nBanList, hero, kBanUpperCode);
}

// Keeps slot order, with null for an empty slot. The pointers lead to the editor's records, not to
// copies made here, so take them after the last redraw and use them at once.
std::array<const HeroInfo*, EventArenaInfoPanel::kSlots> EventArenaInfoPanel::TeamHeroes() const {
  std::array<const HeroInfo*, kSlots> out{};
  for (int i = 0; i < kSlots; ++i) {
    const HeroInfo& r = m_editor->record(1, i);
    if (r.nId != 0) out[i] = &r;
  }
  return out;
}

bool EventArenaInfoPanel::IsBanTeam() const { return modes::IsBanTeam(m_nBanList, TeamHeroes()); }

int EventArenaInfoPanel::TeamCost() const { return m_editor->teamCost(1); }

std::vector<HeroInfo> EventArenaInfoPanel::PickerRows(int slot) const {
  return PickerRowsFor(m_heroSupport, m_strSlotBans, slot);
}

// Without a rule the list holds the player's own heroes that pass the filter, and no rented ones.
// With a rule, the own heroes must also be among the admitted base heroes, and the rented ones are
// put in front.
std::vector<HeroInfo> EventArenaInfoPanel::PickerRowsFor(const std::map<int, HeroInfo>& rented,
                                                         const std::vector<std::string>& rules, int slot) {
  // A slot of -1 or one past the rules counts as having no rule, just as in CheckBanSlot.
  const bool ruled = slot >= 0 && slot < static_cast<int>(rules.size()) && !rules[slot].empty();
  // The rule's base heroes, read once for the whole list.
  std::vector<int> admitted;
  if (ruled)
    for (std::string_view part : OpponentTeamText::Cut(rules[slot], ',')) admitted.push_back(CUtils::ParseInt(part));
  // The binary search below needs the ids in order; the rule text may list them in any order.
  std::sort(admitted.begin(), admitted.end());
  std::vector<HeroInfo> owned;
  owned.reserve(CUserData::Instance().userInfoData.heroList.size());
  for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
    if (ruled) {
      // The player's list is keyed by owned hero id while the rules name base heroes, so the id is
      // translated first.
      const int base = CUtils::GetOwnedBaseHeroId(id);
      if (!std::binary_search(admitted.begin(), admitted.end(), base)) continue;
    }
    // Filter and sorting work on a full record, so it is built first, but only for heroes the rule
    // has let through.
    HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(hero);
    if (!SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), record)) continue;
    owned.push_back(std::move(record));
  }
  SortWithIdPrefix(owned);
  if (!ruled) return owned;
  // The special picker: the rented heroes first, whatever the filter says.
  std::vector<HeroInfo> rows;
  rows.reserve(rented.size() + owned.size());
  for (const auto& [id, hero] : rented) rows.push_back(hero);
  // The two groups are sorted apart and then joined, which keeps every rented hero above the
  // player's own.
  SortWithIdPrefix(rows);
  rows.insert(rows.end(), std::make_move_iterator(owned.begin()), std::make_move_iterator(owned.end()));
  return rows;
}

// --- Start ---

void EventArenaInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A second tap before the answer would send a second start request.
  if (m_bGameStart) {
    engine::log::Info(kArea, "a start is under way; the tap waits for its answer");
    return;
  }
  if (m_nCoolTime >= 1) {
    engine::log::Info(kArea, "the cool time runs; no start");
    return;
  }
  m_editor->SetTeamInfo();  // the rules of the last answer applied to the team
  // Read only after SetTeamInfo, since that call may take heroes out of the team. The checks below
  // stop at the first failure, so the player sees one reason at a time.
  const auto heroes = TeamHeroes();
  if (!m_editor->isPossible(1)) return Toast("ERROR_TEAM_EVOLUTION_HERO");
  if (TeamCost() > m_nArenaCost) return Toast("ERROR_TEAM_COST");
  if (std::all_of(heroes.begin(), heroes.end(), [](const HeroInfo* h) { return h == nullptr; }))
    return Toast("ERROR_ARENA_TEAM_EMPTY");
  // Slot 0 is the leader. An entirely empty team was caught above and has its own message.
  if (!heroes[0]) return Toast("ERROR_TEAM_LEADER_EMPTY");
  if (IsBanTeam()) return Toast(Format("BAN_NAME_{0}", m_nBanList));
  // An active quiz comes first; its popup is given the name ProcessStart, so the start goes on
  // from there and this method ends.
  if (CUtils::IsQuizActive(10, false)) {
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStart", 1);
    return;
  }
  ProcessStart();
}

void EventArenaInfoPanel::SaveTeam() { DeviceTeam::Save(kTeamPrefix, m_nTeamList); }

void EventArenaInfoPanel::ProcessStart() {
  // Saved on each start, even without changes, so the device holds the team that fights.
  SaveTeam();
  // Set before the request goes out, so further taps and a resume reload are held off while the
  // answer is awaited.
  m_bGameStart = true;
  CWWWConnect::Instance().Connect(net::eventarena::StartText(), &gameObject(), "SetDefender", "ErrorArena");
}

// The start answer supplies the opponent, which is stored before GameStart reads it. An unreadable
// answer releases the start flag and loads the main data again.
void EventArenaInfoPanel::SetDefender(const std::string& answer) {
  const auto match = net::eventarena::ReadStart(answer);
  if (!match) {
    BadAnswer("the event arena's start answer", match.error());
    GetServerData();
    return;
  }
  m_defenderInfoData = CGameControllerArena::TestDefender(*match);
  GameStart();
}

void EventArenaInfoPanel::GameStart() {
  // Guards the call that comes without a match, such as a success message before any opponent was
  // stored.
  if (!m_defenderInfoData) {
    engine::log::Info(kArea, "no opponent to start against");
    return;
  }
  std::vector<HeroInfo> heroes;
  // All six records are passed on, empty ones included, so the index in the list remains the slot
  // number.
  for (int i = 0; i < kSlots; ++i) heroes.push_back(m_editor->record(1, i));
  engine::log::Trace(kArea, "starts an event battle against " + m_defenderInfoData->strName);
  CGameManager::Instance().EventArenaGameStart(*m_defenderInfoData, m_nBanList, heroes);
}

void EventArenaInfoPanel::SuccessGameStart(const std::string&) { GameStart(); }

// Shows the server's reason and then asks for fresh main data, since what the panel displays may
// no longer hold.
void EventArenaInfoPanel::ErrorGameStart(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  GetServerData();
}

// --- Failure ---

void EventArenaInfoPanel::ErrorArena(const std::string& answer) {
  // This handler serves both the main and the start request, so a refused start has to free the
  // Start button here.
  m_bGameStart = false;
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (reason == "SERVERERROR_ARENA_SET_TYPE") {
    // Drawn as a main answer, then the panel closes.
    SetInfo(answer);
    // Leaves only after the answer has been drawn, so the player sees the panel's state before it
    // closes.
    LeaveSoon();
    return;
  }
  RefusedThenBack(reason, {"SERVERERROR_ARENA_NOT_FOUND_MASTER_LEVEL_USER", "SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER",
                           "SERVERERROR_EVENT_ARENA_MATCH_USER"});
}

// --- Other buttons ---

void EventArenaInfoPanel::OnClickAd() {
  // A video is shown only when one is ready; otherwise a toast tells the player. The cool time is
  // untouched until OnCompleteAd is called.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CVideoAdsManager::Instance().IsAdsReady()) CVideoAdsManager::Instance().ShowAd(&gameObject(), "OnCompleteAd");
  else Toast("AD_NOT_READY_INFO");
}

void EventArenaInfoPanel::OnCompleteAd() {
  // The countdown is stopped before the time is cleared, and Start is opened at once without
  // waiting for the server. The request that follows reports the video, and its answer calls
  // GetServerData, so the server's own cool time then replaces the local 0.
  m_coolCountdown.Stop(*this);
  m_nCoolTime = 0;
  ShowButtonSet(true);
  CWWWConnect::Instance().Connect(net::eventarena::VideoSlotText(), &gameObject(), "GetServerData", "");
}

void EventArenaInfoPanel::ShowArenaShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The shop gets this panel and a method name, so that the lobby's player figures can be
  // refreshed after a purchase.
  LobbyHooks::Current().neighbours.ShopUI().ShowArenaShop(&gameObject(), "RefreshPlayerStatPanel");
}

void EventArenaInfoPanel::ShowMasterRanking() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Made on the first tap and kept; the ranking itself is requested again on every tap.
  if (!m_rankPopup) m_rankPopup = ArenaMasterRankPopup::Make(gameObject());
  m_rankPopup->GetUserRankList(kArenaType);
}

void EventArenaInfoPanel::OnClickHelpButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowHelpPopup("HELP_TITLE_EVENT_ARENA", "HELP_DESC_EVENT_ARENA");
}

void EventArenaInfoPanel::OnClickRewardHelpButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowHelpPopup("HELP_TITLE_EVENT_ARENA_REWARD", "HELP_DESC_EVENT_ARENA_REWARD");
}

void EventArenaInfoPanel::RefreshPlayerStatPanel() {
  // Without a lobby manager there is nothing to refresh, and the call does nothing.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

}  // namespace modes
