/*
 * Drives the arena's opening screen from one server answer: it shows either the player's league
 * with the current team or a choice between leagues, and it starts league battles. Opening asks
 * for the main answer through GetServerData; SetInfo passes it to ApplyMain, while a refusal that
 * carries a league choice comes through ErrorArena and LeagueChoice and ends in ApplyMain too. A
 * start runs OnClickStart, ProcessStart, SetDefender and GameStart, with m_bGameStart barring a
 * second one meanwhile. Team lists are edited in place in the player model, and m_isChange marks
 * those the start request must carry. Two countdowns keep the season time and the cool time
 * current between answers.
 */
#include "modes/arena/ArenaInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "battle/modes/arena/CGameControllerArena.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/HelpButton.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/arena/ArenaBans.h"
#include "modes/arena/ArenaInfoHeroButton.h"
#include "modes/arena/ArenaTeamEditor.h"
#include "modes/arena/ArenaTypeInfo.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/popups/ArenaEnterRewardPopup.h"
#include "modes/popups/ArenaMasterRankPopup.h"
#include "modes/popups/ArenaPopupUI.h"
#include "modes/pve/QuizPopupUI.h"
#include "net/CWWWConnect.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/services/CVideoAdsManager.h"
#include "net/services/PlatformServices.h"
#include "stage/doors/MainMenuDoors.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr const char* kArea = "arena";
constexpr int kArenaCoinItem = 17;

// Types 1 to 4 are the leagues; another value means the player is in none, and the general arena
// caption is used. ApplyMain makes the same split when it picks the view.
const char* LeagueKey(int type) {
  switch (type) {
    case 1: return "ARENA_LEVEL_GOLD";
    case 2: return "ARENA_LEVEL_SILVER";
    case 3: return "ARENA_LEVEL_CHAMPION";
    case 4: return "ARENA_LEVEL_NEWBIE";
    default: return "ARENA_MODE";
  }
}

// The reward page has the gold and the silver lists: gold and champion players see the gold
// one, silver and newbie players the silver one.
int RewardLeague(int type) { return type == 1 || type == 3 ? 1 : 2; }

// An empty result marks a type without a reward page; OnClickReward tests for it before it opens
// anything.
const char* RewardMode(int type) {
  switch (type) {
    case 1: return "GOLD";
    case 2: return "SILVER";
    case 3: return "CHAMPION";
    case 4: return "NEWBIE";
    default: return "";
  }
}

// Takes a localization key, not finished text. Being void, it lets a check leave its method with
// "return Toast(key)", as OnClickStart does.
void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

}  // namespace

// The names registered here are the strings given to Connect, to the popups and to the message
// sender as callbacks, so a renamed method needs its string changed in those calls as well. The
// shop, ranking and reward buttons call their methods through lambdas and need no entry.
void ArenaInfoPanel::Bind(engine::ClassBinder<ArenaInfoPanel>& b) {
  b.Method("GetServerData", &ArenaInfoPanel::GetServerData);
  b.Method("SetInfo", &ArenaInfoPanel::SetInfo);
  b.Method("ErrorArena", &ArenaInfoPanel::ErrorArena);
  b.Method("OnClickStart", &ArenaInfoPanel::OnClickStart);
  b.Method("ProcessStart", &ArenaInfoPanel::ProcessStart);
  b.Method("SetDefender", &ArenaInfoPanel::SetDefender);
  b.Method("GameStart", &ArenaInfoPanel::GameStart);
  b.Method("SuccessGameStart", &ArenaInfoPanel::SuccessGameStart);
  b.Method("ErrorGameStart", &ArenaInfoPanel::ErrorGameStart);
  b.Method("OnClickAd", &ArenaInfoPanel::OnClickAd);
  b.Method("OnCompleteAd", &ArenaInfoPanel::OnCompleteAd);
  b.Method("OnClickBack", &ArenaInfoPanel::OnClickBack);
  b.Method("RefreshPlayerStatPanel", &ArenaInfoPanel::RefreshPlayerStatPanel);
  b.Method("EnterArena", &ArenaInfoPanel::EnterArena);
  b.Method("EnterChampionArena", &ArenaInfoPanel::EnterChampionArena);
  b.Method("CheckLevelUp", &ArenaInfoPanel::CheckLevelUp);
  b.Method("CloseEnterInfoPopup", &ArenaInfoPanel::CloseEnterInfoPopup);
  b.Method("OnClickTeam", &ArenaInfoPanel::OnClickTeam);
  b.Method("LeaveTeamEditor", &ArenaInfoPanel::LeaveTeamEditor);
}

GameObject* ArenaInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::ARENA_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<ArenaInfoPanel>();
  return panel;
}

// Gives the rank a master player is told to aim for. Ranks up to 10 aim at 1 and the top ten
// percent at 10; below that the target is the edge of a better share of the field, rounded up.
// Rank 60 of 245 is at 24 percent, so the share is 0.1 and 24.5 becomes 25; rank 150 is at 61
// percent, the share is 0.5 and 122.5 becomes 123.
int ArenaInfoPanel::MasterTargetRank(int rank, int count) {
  if (rank <= 10) return 1;
  const float c = static_cast<float>(count);
  // The division is done in float, since integer division would give 0 for every rank below count.
  // A count of 0 gives 0 percent, so the method then answers 10.
  const int p = count > 0 ? static_cast<int>(static_cast<float>(rank) / c * 100.0f) : 0;
  if (p <= 10) return 10;
  float share = 0.7f;
  if (p <= 30) share = 0.1f;
  else if (p <= 50) share = 0.3f;
  else if (p <= 70) share = 0.5f;
  const int t = static_cast<int>(std::ceil(c * share));
  // Keeps small fields from a target inside the top ten: rank 11 of 45 computes 5 and is raised to
  // 10.
  return std::max(t, 10);
}

// --- Building ---

void ArenaInfoPanel::Awake() {
  // The back key: the team editor (its hero list first, then the teams), the master ranking,
  // the league choice's information popup.
  AddInnerLayer([this] { return teamEditor() != nullptr; },
                [this] {
                  // The layer is active only while teamEditor() finds an open editor, so the
                  // pointer is valid here. One press closes the hero list and the next one leaves
                  // the teams.
                  LadderTeamEditor* e = teamEditor();
                  if (e->isInvenShown()) e->OnClickCancel();
                  else LeaveTeamEditor();
                });
  // The popups these conditions read are created further down in Awake. The lambdas capture the
  // panel and look the members up when they run, so they must not run before the building is done.
  AddInnerLayer([this] { return i_scriptMasterRankingPopup->bodyShown(); },
                [this] { i_scriptMasterRankingPopup->Hide(); });
  AddInnerLayer([this] { return i_objEnterInfoPopup->activeSelf(); }, [this] { CloseEnterInfoPopup(); });
  GameObject* self = &gameObject();
  // Makes click handlers that reach this object by method name; the names must be among those
  // registered in Bind.
  auto send = layerui::MessageSender(*self);
  layerui::MakeSprite("Card", self, {0, -60, 0}, 700, 940, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 10);
  engine::ui::Label* title = layerui::MakeLabel("Title", self, {0, 395, 0}, 360, 44, 30, 12);
  title->SetText(Localization::Get("ARENA_TITLE"));
  i_objTitle = &title->gameObject();
  i_objBack = &layerui::MakeButton("BackButton", self, {-300, 395, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                                   send("OnClickBack"))
                   ->gameObject();

  // The league view.
  i_objArenaBasic = GameObject::Create("ArenaBasic", self);
  GameObject* basic = i_objArenaBasic;
  i_spriteArenaType = layerui::MakeSprite("ArenaTypeIcon", basic, {-250, 300, 0}, 100, 100, "item_mode_silver",
                                          Color::White(), 12);
  // The league's name on its bar under the icon; while the arena's fever time runs the bar
  // shows the fever mark in its place.
  layerui::MakeSprite("ArenaTypeBar", basic, {-250, 230, 0}, 190, 38, "arena_type_bar",
                      Color::FromBytes(0x1c, 0x22, 0x36), 12);
  i_labelArenaType = layerui::MakeLabel("ArenaType", basic, {-250, 230, 0}, 180, 34, 22, 13);
  i_labelArenaType->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objFeverTime = &layerui::MakeSprite("FeverTime", basic, {-250, 230, 0}, 180, 34, "arena_fever",
                                        Color::FromBytes(240, 90, 40), 14)
                        ->gameObject();
  engine::ui::Label* fever = layerui::MakeLabel("FeverText", i_objFeverTime, {0, 0, 0}, 170, 30, 20, 15);
  fever->SetOverflow(engine::ui::Overflow::ShrinkContent);
  fever->SetText(Localization::Get("ARENA_FEVER_TIME"));
  i_objGradeBlock = GameObject::Create("GradeBlock", basic);
  i_objGradeBlock->transform().SetLocalPosition({0, 190, 0});
  i_spriteGrade = layerui::MakeSprite("Grade", i_objGradeBlock, {0, 20, 0}, 140, 140, "arena_rank_910", Color::White(),
                                      12);
  i_labelGrade = layerui::MakeLabel("GradeNumber", i_objGradeBlock, {0, 98, 0}, 140, 36, 28, 14);
  // One set per star count: rows 0 to 3 hold 5, 4, 3 and 2 stars. Each set is centred on its
  // parent, so four stars stand at -45, -15, 15 and 45. The children are named by their index
  // because SetGradeInfo finds them by that name.
  for (int row = 0; row < 4; ++row) {
    GameObject* set = GameObject::Create("StarSet" + std::to_string(row), i_objGradeBlock);
    set->transform().SetLocalPosition({0, -70, 0});
    const int count = 5 - row;
    for (int i = 0; i < count; ++i)
      layerui::MakeSprite(std::to_string(i).c_str(), set, {static_cast<float>((i - (count - 1) / 2.0f) * 30), 0, 0}, 26,
                          26, "arena_rank_star_a", Color::White(), 13);
    i_objStarSet[row] = set;
  }
  // A child of the grade block, so it hides along with it; SetGradeInfo turns it on for grade 0
  // only.
  i_objMasterInfo = GameObject::Create("MasterInfo", i_objGradeBlock);
  i_labelMasterLeft = layerui::MakeLabel("MasterLeft", i_objMasterInfo, {-140, -110, 0}, 380, 34, 18, 13);
  i_labelMasterRight = layerui::MakeLabel("MasterRight", i_objMasterInfo, {170, -110, 0}, 240, 34, 20, 13);
  i_labelMasterLeft->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelMasterRight->SetOverflow(engine::ui::Overflow::ShrinkContent);

  i_objInfo = GameObject::Create("Info", basic);
  i_labelRemainTime = layerui::MakeLabel("RemainTime", i_objInfo, {0, 30, 0}, 620, 34, 22, 13);
  i_labelDailyPoint = layerui::MakeLabel("DailyPoint", i_objInfo, {0, -10, 0}, 620, 34, 22, 13);
  i_labelBan = layerui::MakeLabel("Ban", i_objInfo, {-20, -50, 0}, 580, 40, 20, 13);
  i_labelBan->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The help of the season's rule ("?" beside it); its page follows the league.
  engine::ui::Button* help = layerui::MakeButton(
      "HelpButton", i_objInfo, {320, -50, 0}, 44, 44, "?", [] {}, nullptr, 14);
  // The component can only be added once the button's object exists, so the button is made with an
  // empty handler and the real one is attached two lines below.
  i_helpButton = help->gameObject().AddComponent<HelpButton>();
  i_helpButton->strHelpType = m_strHelpType;
  help->AddOnClick([this] { i_helpButton->OnClick(); });
  i_labelCost = layerui::MakeLabel("TeamCost", i_objInfo, {-90, -100, 0}, 420, 34, 22, 13);
  layerui::MakeButton("TeamButton", basic, {230, -100, 0}, 190, 50, Localization::Get("ARENA_TEAM_EDIT"),
                      send("OnClickTeam"));

  // The slots stand 110 apart from -275 to 275, in the order of the team list. Each tap opens the
  // same team editor, whichever slot was hit.
  for (int i = 0; i < kSlots; ++i)
    i_heroButtons[i] = ArenaInfoHeroButton::Make(*basic, i, {static_cast<float>(-275 + i * 110), -190, 0},
                                                 send("OnClickTeam"));

  // The normal and the ad set hold their buttons at the same spot, so only one set may be active
  // at a time. The start button gets no caption here, since ShowNormalStartButton writes it with
  // the free entries.
  i_objButtonSetNormal = GameObject::Create("ButtonSetNormal", basic);
  layerui::MakeButton("StartButton", i_objButtonSetNormal, {0, -330, 0}, 360, 90, "", send("OnClickStart"),
                      &m_normalButtonLabel);
  i_objButtonSetAd = GameObject::Create("ButtonSetAd", basic);
  i_btnAdButton = &layerui::MakeButton("AdButton", i_objButtonSetAd, {0, -330, 0}, 360, 90,
                                       Localization::Get("ARENA_AD_START"), send("OnClickAd"))
                       ->gameObject();
  i_labelAdRefreshTime = layerui::MakeLabel("AdRefreshTime", i_objButtonSetAd, {0, -400, 0}, 500, 34, 22, 13);
  layerui::MakeButton("ShopButton", basic, {-220, -460, 0}, 190, 64, Localization::Get("ARENA_SHOP"),
                      [this] { OnClickShop(); });
  layerui::MakeButton("RankButton", basic, {0, -460, 0}, 190, 64, Localization::Get("ARENA_RANKING"),
                      [this] { OnClickRank(); });
  layerui::MakeButton("RewardButton", basic, {220, -460, 0}, 190, 64, Localization::Get("ARENA_REWARD_INFO"),
                      [this] { OnClickHelpReward(); });

  // The league choice view.
  i_objArenaEnter = GameObject::Create("ArenaEnter", self);
  i_labelRemainTimeForEnterPanel = layerui::MakeLabel("RemainTimeEnter", i_objArenaEnter, {0, 330, 0}, 620, 34, 22, 13);
  i_labelBanForEnterPanel = layerui::MakeLabel("BanEnter", i_objArenaEnter, {0, 280, 0}, 620, 50, 18, 13);
  i_labelBanForEnterPanel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // Three tiles at heights 120, -130 and -380. They have no fixed league: LeagueChoice gives each
  // one its type when an answer arrives.
  for (int i = 0; i < 3; ++i)
    i_arenaType[i] = ArenaTypeInfo::Make(*i_objArenaEnter, i, {0, static_cast<float>(120 - i * 250), 0});
  i_objEnterInfoPopup = GameObject::Create("EnterInfoPopup", self);
  layerui::MakeSprite("Shade", i_objEnterInfoPopup, {0, 0, 0}, 620, 360, "popup_frame",
                      Color::FromBytes(0x1c, 0x20, 0x30), 30);
  engine::ui::Label* info = layerui::MakeLabel("Text", i_objEnterInfoPopup, {0, 40, 0}, 560, 200, 22, 31);
  info->SetOverflow(engine::ui::Overflow::ShrinkContent);
  info->SetText(Localization::Get("ARENA_ENTER_INFO"));
  layerui::MakeButton("CloseEnterInfo", i_objEnterInfoPopup, {0, -120, 0}, 200, 64, Localization::Get("BASIC_CLOSE"),
                      send("CloseEnterInfoPopup"), nullptr, 32);
  i_objEnterInfoPopup->SetActive(false);
  // The teams' place: the editor is made there on the first tap on the team; Done leaves it.
  i_objTeamEdit = GameObject::Create("TeamEdit", self);
  i_objTeamEdit->transform().SetLocalPosition({0, -40, 0});
  layerui::MakeButton("TeamDone", i_objTeamEdit, {250, -36, 0}, 170, 56, Localization::Get("ARENA_TEAM_DONE"),
                      send("LeaveTeamEditor"));
  // The season's time stays in sight while the teams are edited: the league view's own line is
  // hidden under them, so the teams' place carries the second copy.
  i_labelRemainTime2 = layerui::MakeLabel("RemainTime2", i_objTeamEdit, {-234, -36, 0}, 220, 30, 18, 13);
  i_labelRemainTime2->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The active state of this object also serves as the flag for open teams: teamEditor, ApplyMain
  // and OnActive read it.
  i_objTeamEdit->SetActive(false);
  // The top ranking over the panel, on its own layer.
  i_scriptMasterRankingPopup = ArenaMasterRankPopup::Make(*self);
  i_objResultPopup = ArenaEnterRewardPopup::Make(*self);
  i_objResultPopup->gameObject().SetActive(false);
  // Neither view shows until the first answer says which.
  i_objArenaBasic->SetActive(false);
  i_objArenaEnter->SetActive(false);

  // At creation: grade block and both start sets hidden, team 1, the stored sort defaults.
  i_objGradeBlock->SetActive(false);
  i_objButtonSetNormal->SetActive(false);
  i_objButtonSetAd->SetActive(false);
  m_nCurrentTeam = 1;
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // The defaults are written only where no key exists, so an order the player has chosen survives
  // the next creation of the panel.
  if (!s.HasKey("arena_sort")) s.SetString("arena_sort", "RARITY");
  if (!s.HasKey("arena_sort_order")) s.SetInt("arena_sort_order", 0);
}

bool ArenaInfoPanel::basicShown() const { return i_objArenaBasic->activeSelf(); }
bool ArenaInfoPanel::enterShown() const { return i_objArenaEnter->activeSelf(); }
bool ArenaInfoPanel::normalSetShown() const { return i_objButtonSetNormal->activeSelf(); }
bool ArenaInfoPanel::adSetShown() const { return i_objButtonSetAd->activeSelf(); }

// --- Life ---

void ArenaInfoPanel::OnActive() {
  // Teams left open when the panel closed were saved then; the panel opens on its league view.
  if (i_objTeamEdit->activeSelf()) LeaveTeamEditor();
  // The hero lists' shared filter starts from the arena's stored order.
  SharedSortFilter::ResetFilter(SortingExtension::GetSortOrderDefaultDescending("arena_sort_order"));
  // Drops what the last visit left: the opponent, the start lock, the season's experience and the
  // marks for changed teams. Without an opponent GameStart does nothing until a new start answer
  // has arrived.
  m_defenderInfoData.reset();
  m_bGameStart = false;
  m_nRewardExp = 0;
  m_isChange = {};
  // The player model stores a team id from kTeamIds, while m_nCurrentTeam counts from 1. An id not
  // in the table leaves team 1 selected.
  const int stored = CUserData::Instance().userInfoData.nCurrentArenaTeam;
  m_nCurrentTeam = 1;
  for (int i = 0; i < kTeams; ++i)
    if (kTeamIds[i] == stored) m_nCurrentTeam = i + 1;
  // Shows the button with the free entries known so far; ApplyMain corrects it once the answer is
  // in.
  ShowNormalStartButton();
  BeginEntrance();
  // The empty text says that no earlier answer comes with the call, so only the request is made.
  GetServerData("");
}

// Both callbacks write to this panel's labels, so they are stopped with it. The next opening
// starts them again from the times in the new main answer.
void ArenaInfoPanel::OnClose() {
  m_seasonCountdown.Stop(*this);
  m_coolCountdown.Stop(*this);
}

// Serves both as a plain reload, called with an empty text, and as the callback of the league
// choice and of the finished ad. In the second case the answer may hold a level bonus, which is
// kept for ApplyMain to announce. An answer that cannot be read is passed over here and the main
// request goes out anyway.
void ArenaInfoPanel::GetServerData(const std::string& answer) {
  if (!answer.empty()) {
    if (const auto a = net::arena::ReadMain(answer); a && a->nLevelBonus > 0) m_nRankBonus = a->nLevelBonus;
  }
  // The player's figures before the request; CheckLevelUp later compares the level with this copy.
  // The values are matched to the fields by position, so their order must follow the structure's.
  const UserInfo& u = CUserData::Instance().userInfoData;
  m_prevRankData = {u.nLevel, u.nExp,  u.nCost, u.nMaxStamina,     u.nFriendCount,
                    u.nCoins, u.nGems, u.nMana, u.nFriendshipPoint};
  CWWWConnect::Instance().Connect(net::shop::ArenaMainText(), &gameObject(), "SetInfo", "ErrorArena");
}

// The common end for an answer that cannot be parsed: it is logged, the start lock is lifted so
// the button works again, and the player sees a general error. Reloading is left to the caller,
// and SetDefender does it.
void ArenaInfoPanel::BadAnswer(const std::string& what, const std::string& error) {
  engine::log::Warning(kArea, what + " cannot be read: " + error);
  m_bGameStart = false;
  Toast("SERVERERROR_UNKNOWN");
}

void ArenaInfoPanel::SetInfo(const std::string& answer) {
  const auto a = net::arena::ReadMain(answer);
  if (!a) {
    // Nothing of the panel changes; the next opening asks again.
    BadAnswer("the arena's main answer", a.error());
    return;
  }
  AlertUI::Instance().Show(false);
  ApplyMain(*a);
}

// Fills the whole panel from a main answer, for SetInfo and LeagueChoice alike. The order matters:
// the free counts come before the start caption that prints them, the league type before the ban
// list that depends on it, and the cost cap and the bans before DrawTeam, which marks the slots by
// them.
void ArenaInfoPanel::ApplyMain(const net::arena::MainAnswer& a) {
  MainMenuArena::FreeMaxCount() = a.nFreeMax;
  MainMenuArena::FreeRemainCount() = a.nFreeRemain;
  m_nArenaCost = a.nArenaCost;
  m_nArenaType = a.nArenaType;
  m_strHelpType = m_nArenaType == 3 ? "ARENA_BAN_INFO_CHAMPION" : "ARENA_BAN_INFO";
  i_helpButton->strHelpType = m_strHelpType;
  i_labelArenaType->SetText(Localization::Get(LeagueKey(m_nArenaType)));
  // The range check guards the index into kIcons. With a type outside it the icon stays as it was,
  // which does not show because the league view is hidden then.
  if (m_nArenaType >= 1 && m_nArenaType <= 4) {
    static const char* kIcons[] = {"", "item_mode_gold", "item_mode_silver", "item_mode_champion", "item_mode_newbie"};
    i_spriteArenaType->SetSpriteName(kIcons[m_nArenaType]);
  }
  // The mark starts hidden on every answer, so an event that has ended disappears. While one is
  // active the league's name is emptied, since both stand on the same bar.
  i_objFeverTime->SetActive(false);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::ARENA_TIME && CUtils::IsEventActiveByEventInfo(e)) {
      i_objFeverTime->SetActive(true);
      i_labelArenaType->SetText("");
    }
  SetGradeInfo(a.nArenaLevel, a.nArenaStar, a.nArenaRank, a.nArenaCount);

  // A cool time of 90 with no free entries swaps in the ad set and counts down. The same 90 with a
  // free entry left keeps the normal button, but OnClickStart refuses until the count reaches 0.
  m_nCoolTime = a.nPlayTime;
  ShowNormalStartButton();
  if (m_nCoolTime >= 1) {
    // With free entries left the normal set stays; the cool time still counts down so a start
    // works once it ends.
    const bool video = !MainMenuArena::IsEnableFree();
    if (video) {
      i_objButtonSetNormal->SetActive(false);
      i_objButtonSetAd->SetActive(true);
    }
    UpdateTime(video);
  } else {
    // A countdown from an earlier answer may still be running and would go on writing the old
    // time.
    m_coolCountdown.Stop(*this);
  }

  SetBanList(a.banList);
  m_nRemainTime = a.nEndTime;
  // The inner Format builds the pair, such as 120/300, and the outer one puts it into the
  // translated sentence as a single argument.
  i_labelDailyPoint->SetText(Format(Localization::Get("ARENA_DAILY_POINT"),
                                    Format("{0}/{1}", a.nDailyPoint, a.nMaxPoint)));
  LobbyHooks::Current().neighbours.ShopUI().SetArenaShopList(a.shopList, kArenaCoinItem);
  DrawTeam();

  const bool league = m_nArenaType >= 1 && m_nArenaType <= 4;
  // While the teams are open the league view waits under them.
  i_objArenaBasic->SetActive(league && !i_objTeamEdit->activeSelf());
  i_objArenaEnter->SetActive(!league);
  CheckArenaTutorial();
  // Announced in the league view only. During the league choice the bonus stays stored, and
  // setting it to 0 after the toast keeps a later reload from repeating it.
  if (league && m_nRankBonus > 0) {
    engine::log::Info(kArea, "rank bonus " + std::to_string(m_nRankBonus) + " announced");
    Toast("ARENA_RANK_BONUS");
    m_nRankBonus = 0;
  }
  UpdateArenaEndRemainTime();
}

// Grade 0 is the master grade: the block then shows the player's rank in place of the grade number
// and adds the two master lines. The values also go to the player model.
void ArenaInfoPanel::SetGradeInfo(int grade, int star, int rank, int count) {
  i_objGradeBlock->SetActive(true);
  CUserData::Instance().SetArenaInfo(grade, star, rank);
  if (grade != 0) {
    i_labelGrade->transform().SetLocalPosition({0, 98, 0});
    i_labelGrade->SetText(std::to_string(grade));
    i_objMasterInfo->SetActive(false);
  } else {
    i_labelGrade->transform().SetLocalPosition({0, 104, 0});
    i_labelGrade->SetText(std::to_string(rank));
    i_objMasterInfo->SetActive(true);
    // The fraction is cut off, not rounded, so rank 3 of 400, which is 0.75 percent, reads 0%. A
    // count of 0 gives 0 as well and avoids the division.
    const int p = count > 0 ? static_cast<int>(static_cast<float>(rank) / static_cast<float>(count) * 100.0f) : 0;
    i_labelMasterRight->SetText(Format("{0} {1}%", Localization::Get("RANK_POSITION"), p));
    i_labelMasterLeft->SetText(rank == 1 ? Localization::Get("ARENA_MASTER_1ST_REWARD_DESC")
                                         : Format(Localization::Get("ARENA_MASTER_REWARD_DESC"),
                                                  MasterTargetRank(rank, count)));
  }
  i_spriteGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(grade));
  // All rows are hidden first, because the grade may have moved to a row with another star count.
  // A row index outside 0 to 3 leaves the block without stars.
  for (GameObject* set : i_objStarSet) set->SetActive(false);
  const int stars = CUtils::GetArenaLevelStarCount(grade);
  const int row = CUtils::GetStarSetIdx(grade);
  if (row < 0 || row >= 4) return;
  GameObject* set = i_objStarSet[row];
  set->SetActive(true);
  // With 3 stars in the row and star at 2, children 0 and 1 get the b sprite and child 2 the a
  // sprite. Both kinds are set each time, so nothing of an earlier grade remains.
  for (int i = 0; i < stars; ++i)
    if (engine::Transform* child = set->transform().Find(std::to_string(i)))
      if (auto* s = child->gameObject().GetComponent<engine::ui::Sprite>())
        s->SetSpriteName(i < star ? "arena_rank_star_b" : "arena_rank_star_a");
}

// Puts the normal set in place of the ad set and rewrites its caption. With 2 of 5 free entries
// left it ends in (2/5); without free entries it is the plain caption.
void ArenaInfoPanel::ShowNormalStartButton() {
  i_objButtonSetNormal->SetActive(true);
  i_objButtonSetAd->SetActive(false);
  const std::string caption = Localization::Get("ARENA_START");
  m_normalButtonLabel->SetText(MainMenuArena::IsEnableFree()
                                   ? Format("{0} ({1}/{2})", caption, MainMenuArena::FreeRemainCount(),
                                            MainMenuArena::FreeMaxCount())
                                   : caption);
}

// Writes the same text to the league view, the team editor's place and the league choice, so
// whichever is on screen is right without knowing which one it is. Below 1 the season counts as
// closed.
void ArenaInfoPanel::ShowSeasonText(int t, bool shortText) {
  const std::string text = t < 1 ? Localization::Get("ARENA_SEASON_CLOSE")
                                 : Format(Localization::Get("ARENA_INFO_DESC"),
                                          shortText ? CTimerManager::GetShortTimeString(t)
                                                    : CTimerManager::GetVeryShortTimeString(t));
  i_labelRemainTime->SetText(text);
  i_labelRemainTime2->SetText(text);
  i_labelRemainTimeForEnterPanel->SetText(text);
}

void ArenaInfoPanel::UpdateArenaEndRemainTime() {
  ShowSeasonText(m_nRemainTime, false);
  if (m_nRemainTime < 1) {
    m_seasonCountdown.Stop(*this);
    return;
  }
  // Each tick stores the time left, held at 0 or above, so m_nRemainTime stays current between
  // answers.
  m_seasonCountdown.Start(*this, m_nRemainTime, [this](int t) {
    m_nRemainTime = std::max(t, 0);
    ShowSeasonText(t, true);
  });
}

// Counts the cool time down. switchSets tells whether the ad set was put up for it: only then does
// the end bring the normal set back, as otherwise it never left.
void ArenaInfoPanel::UpdateTime(bool switchSets) {
  i_labelAdRefreshTime->SetText(Format(Localization::Get("LATER_SELECTABLE"),
                                       CTimerManager::GetShortTimeString(m_nCoolTime)));
  m_coolCountdown.Start(*this, m_nCoolTime, [this, switchSets](int t) {
    if (m_nCoolTime < 1) return;  // ended before; the next start of the slot stops this one
    // OnClickStart reads this field, so a start becomes possible the moment it reaches 0, with no
    // new answer from the server.
    m_nCoolTime = std::max(t, 0);
    if (m_nCoolTime < 1) {
      if (switchSets) ShowNormalStartButton();
      return;
    }
    i_labelAdRefreshTime->SetText(Format(Localization::Get("LATER_SELECTABLE"),
                                         CTimerManager::GetShortTimeString(m_nCoolTime)));
    // Checked on every tick because a video can become ready, or stop being ready, while the
    // player waits.
    if (auto* b = i_btnAdButton->GetComponent<engine::ui::Button>())
      b->SetEnabled(CVideoAdsManager::Instance().IsAdsReady());
  });
}

// --- Bans ---

void ArenaInfoPanel::SetBanList(const std::vector<int>& banList) {
  // The list is read by position: the ban code, the champion piece count, then two champion bans,
  // with 0 for a missing ban. {101, 30, 5} gives code 101, 30 pieces, bans 5 and 0. A list with
  // the code alone keeps the earlier champion values, and an empty one means no ban and blank
  // labels.
  m_nBanList = 0;
  i_labelBan->SetText("");
  i_labelBanForEnterPanel->SetText("");
  if (banList.empty()) return;
  m_nBanList = banList[0];
  if (banList.size() > 1) {
    m_nChampionPiece = banList[1];
    m_nBanChampion1 = banList.size() > 2 ? banList[2] : 0;
    m_nBanChampion2 = banList.size() > 3 ? banList[3] : 0;
  }
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  // The season reward rows are numbered from 1 without a gap; the first missing one ends the loop.
  // The price is built from strServerCode, which is left unchanged, so repeated answers format it
  // afresh each time.
  for (int n = 1;; ++n) {
    auto* row = prices.Find(Format("CHAMPION_SEASON_REWARD_{0}", n));
    if (!row || !*row) break;
    (*row)->strPrice = Format((*row)->strServerCode, m_nChampionPiece);
  }
  // Newcomers play without a ban.
  if (m_nArenaType == 4) m_nBanList = 0;
  SetBanInfo(m_nBanList);
}

// The choice view's line gets the same rule text with the newcomers' note added at its end.
void ArenaInfoPanel::SetBanInfo(int code) {
  const std::string text = Format(Localization::Get("ARENA_SEAON_RULE_INFO"), m_nArenaCost, GetBanName(code));
  i_labelBan->SetText(text);
  i_labelBanForEnterPanel->SetText(text + Localization::Get("NEWBIE_BAN_INFO"));
}

std::string ArenaInfoPanel::GetBanName(int code) const {
  return modes::GetBanName(code, m_nArenaType, m_nBanChampion1, m_nBanChampion2);
}

bool ArenaInfoPanel::IsBanHero(const HeroInfo& hero) const { return modes::IsBanHero(m_nBanList, hero); }

// Tests the team as a whole, beside IsBanHero, which tests one hero. The local store must live
// until the call returns, because the pointers handed over point into it.
bool ArenaInfoPanel::IsBanTeam() const {
  std::array<HeroInfo, kSlots> store;
  return modes::IsBanTeam(m_nBanList, CurrentHeroes(store));
}

// --- Teams ---

std::vector<int>& ArenaInfoPanel::TeamList(int team) const {
  // Returns the player model's own list, not a copy, so DrawTeam's changes through it are kept
  // there. Numbers other than 2 and 3 give the first team.
  UserInfo& u = CUserData::Instance().userInfoData;
  if (team == 2) return u.nHeroArenaTeamList_2;
  if (team == 3) return u.nHeroArenaTeamList_3;
  return u.nHeroArenaTeamList;
}

// Builds the current team's heroes in the caller's store and returns pointers into it, so the
// result is valid only as long as the store. A slot is null when it is empty, lies beyond a short
// list or names a hero the player does not have.
std::array<const HeroInfo*, ArenaInfoPanel::kSlots> ArenaInfoPanel::CurrentHeroes(
    std::array<HeroInfo, kSlots>& store) const {
  std::array<const HeroInfo*, kSlots> out{};
  const std::vector<int>& list = TeamList(m_nCurrentTeam);
  const UserInfo& u = CUserData::Instance().userInfoData;
  for (int i = 0; i < kSlots && i < static_cast<int>(list.size()); ++i) {
    const MyHeroInfo* hero = list[i] != 0 ? u.heroList.Find(list[i]) : nullptr;
    if (!hero) continue;
    store[i] = CGameManager::Instance().GenerateHeroInfoData(*hero);
    out[i] = &store[i];
  }
  return out;
}

void ArenaInfoPanel::DrawTeam() {
  std::vector<int>& list = TeamList(m_nCurrentTeam);
  // A short list is filled up with zeros, the mark of an empty slot, so the loops below may index
  // all slots.
  if (list.size() < kSlots) list.resize(kSlots);
  const UserInfo& u = CUserData::Instance().userInfoData;
  std::set<int> bases;
  for (int i = 0; i < kSlots; ++i) {
    const MyHeroInfo* hero = list[i] != 0 ? u.heroList.Find(list[i]) : nullptr;
    if (!hero) continue;
    const HeroInfo info = CGameManager::Instance().GenerateHeroInfoData(*hero);
    // A hero without a base counts as its own base. If slots 0 and 3 both lead to base 12, the
    // insert for slot 3 fails: that slot is emptied and the earlier one keeps its hero. The team
    // is marked as changed so that ProcessStart sends the corrected list.
    if (!bases.insert(info.nBaseHeroId != 0 ? info.nBaseHeroId : info.nHeroId).second) {
      engine::log::Info(kArea, "a second hero of one base hero leaves team " + std::to_string(m_nCurrentTeam));
      list[i] = 0;
      m_isChange[m_nCurrentTeam - 1] = true;
    }
  }
  // Read again after the removal above, so the slots and the cost show the list as it now stands.
  std::array<HeroInfo, kSlots> store;
  const auto heroes = CurrentHeroes(store);
  for (int i = 0; i < kSlots; ++i) i_heroButtons[i]->SetHero(heroes[i], heroes[i] && IsBanHero(*heroes[i]));
  i_labelCost->SetText(Format(Localization::Get("ARENA_TEAM_COST"), TeamCost(), m_nArenaCost));
}

int ArenaInfoPanel::TeamCost() const {
  std::array<HeroInfo, kSlots> store;
  int cost = 0;
  for (const HeroInfo* h : CurrentHeroes(store))
    if (h) cost += h->nCost;
  return cost;
}

// Finds the editor among the children instead of keeping a pointer. Leaving only deactivates it,
// so a hidden editor may still be there; that is why the child has to be active as well.
LadderTeamEditor* ArenaInfoPanel::teamEditor() const {
  if (!i_objTeamEdit->activeSelf()) return nullptr;
  for (GameObject* child : i_objTeamEdit->transform().children())
    if (auto* e = child->GetComponent<LadderTeamEditor>(); e && child->activeSelf()) return e;
  return nullptr;
}

void ArenaInfoPanel::OnClickTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The start request names the current team, so the teams may not be changed while its answer is
  // awaited.
  if (!basicShown() || m_bGameStart) {
    engine::log::Info(kArea, "the teams open from the league view only, with no start under way");
    return;
  }
  // The closures are handed to the editor and hold this reference instead of the plain pointer.
  // Each one checks Get() and, on null, answers with a cap of 0, no ban or no opponent, or does
  // nothing.
  engine::Ref<ArenaInfoPanel> self(this);
  ArenaTeamContext context;
  // The league's cap from the main answer, the season's ban and the last opponent's heroes.
  context.costCap = [self] {
    const ArenaInfoPanel* p = self.Get();
    return p ? p->m_nArenaCost : 0;
  };
  context.isBanHero = [self](const HeroInfo& hero) {
    const ArenaInfoPanel* p = self.Get();
    return p && p->IsBanHero(hero);
  };
  // The opponent comes from the last start answer and is forgotten on each opening, so null is a
  // normal result here, as it is for an index outside the hero list. The pointer leads into the
  // panel's own data.
  context.opponentHero = [self](int index) -> const HeroInfo* {
    const ArenaInfoPanel* p = self.Get();
    const DefenderInfo* d = p ? p->defender() : nullptr;
    if (!d || !d->heroList || index < 0 || index >= static_cast<int>(d->heroList->size())) return nullptr;
    return &(*d->heroList)[static_cast<std::size_t>(index)];
  };
  // Redraws the slots only once no editor is showing; LeaveTeamEditor draws them itself when the
  // teams close.
  context.teamsBack = [self] {
    if (ArenaInfoPanel* p = self.Get(); p && !p->teamEditor()) p->DrawTeam();
  };
  i_objArenaBasic->SetActive(false);
  i_objTitle->SetActive(false);
  i_objBack->SetActive(false);
  i_objTeamEdit->SetActive(true);
  ArenaTeamEditor::Open(*i_objTeamEdit, std::move(context));
  engine::log::Trace(kArea, "the teams opened over the panel");
}

void ArenaInfoPanel::LeaveTeamEditor() {
  // Has to come before the parent is hidden, because teamEditor() finds nothing once i_objTeamEdit
  // is inactive. The save it brings about also comes ahead of the reading of the stored team
  // below.
  if (LadderTeamEditor* e = teamEditor()) e->gameObject().SetActive(false);  // leaving saves the teams
  i_objTeamEdit->SetActive(false);
  i_objTitle->SetActive(true);
  i_objBack->SetActive(true);
  i_objArenaBasic->SetActive(m_nArenaType >= 1 && m_nArenaType <= 4);
  // The editor may have paged to another team: the panel shows the stored current team.
  const int stored = CUserData::Instance().userInfoData.nCurrentArenaTeam;
  m_nCurrentTeam = 1;
  for (int i = 0; i < kTeams; ++i)
    if (kTeamIds[i] == stored) m_nCurrentTeam = i + 1;
  DrawTeam();
  engine::log::Trace(kArea, "the teams closed; team " + std::to_string(m_nCurrentTeam) + " shows");
}

// --- Start ---

void ArenaInfoPanel::OnClickStart() {
  // The checks run from the cheapest block to the team's content, and the first that fails shows
  // its message and ends the tap. Nothing is sent or locked before ProcessStart.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_bGameStart) {
    engine::log::Info(kArea, "a start is under way; the tap waits for its answer");
    return;
  }
  if (m_nCoolTime > 0) {
    engine::log::Info(kArea, "the cool time runs; no start");
    return;
  }
  std::array<HeroInfo, kSlots> store;
  const auto heroes = CurrentHeroes(store);
  for (const HeroInfo* h : heroes)
    if (h && h->isRentTimeover) return Toast("ERROR_TEAM_EVOLUTION_HERO");
  // A team exactly at the cap may start; only a higher cost is refused.
  if (TeamCost() > m_nArenaCost) return Toast("ERROR_TEAM_COST");
  for (int i = 0; i < kSlots; ++i)
    if (heroes[i] && IsBanHero(*heroes[i])) return Toast("ERROR_ARENA_TEAM_LIST");
  // Tested ahead of the leader, since an empty team has no leader either and would otherwise get
  // the narrower message.
  if (std::all_of(heroes.begin(), heroes.end(), [](const HeroInfo* h) { return h == nullptr; }))
    return Toast("ERROR_ARENA_TEAM_EMPTY");
  if (!heroes[0]) return Toast("ERROR_TEAM_LEADER_EMPTY");
  if (IsBanTeam()) {
    ToastUI::Instance().Show(Localization::Get(Format("BAN_NAME_{0}", m_nBanList)));
    return;
  }
  // An active quiz comes first; ProcessStart is handed to its popup as the callback, so the start
  // goes on from there and not from this method.
  if (CUtils::IsQuizActive(10, false)) {
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStart", 1);
    return;
  }
  ProcessStart();
}

void ArenaInfoPanel::ProcessStart() {
  // Only teams marked in m_isChange go along with the request. Each list is copied and brought to
  // full length, so the player model is not touched, and the team's number is turned into its
  // server id.
  std::vector<net::arena::TeamSlots> changed;
  for (int t = 0; t < kTeams; ++t) {
    if (!m_isChange[t]) continue;
    std::vector<int> ids = TeamList(t + 1);
    ids.resize(kSlots);
    changed.push_back({kTeamIds[t], ids});
  }
  // Set before the request, so a second tap finds the lock while the answer is on its way. A
  // refusal, an unreadable answer or the next opening clears it.
  m_bGameStart = true;
  CWWWConnect::Instance().Connect(net::arena::StartText(kTeamIds[m_nCurrentTeam - 1], changed), &gameObject(),
                                  "SetDefender", "ErrorArena");
}

void ArenaInfoPanel::SetDefender(const std::string& answer) {
  const auto match = net::arena::ReadStart(answer);
  if (!match) {
    // No battle: the teams stay as the player model holds them and the panel reloads.
    BadAnswer("the arena's start answer", match.error());
    GetServerData("");
    return;
  }
  DefenderInfo d = CGameControllerArena::TestDefender(*match);
  // The opponent's mana is the second field between '#' signs: "a#120#b" gives 120. If there is no
  // second sign the computed length is huge and substr stops at the end of the text, so "a#85"
  // gives 85. With no sign at all the value from TestDefender stays.
  if (const auto hash = match->strTeam.find('#'); hash != std::string::npos) {
    const std::string mana = match->strTeam.substr(hash + 1, match->strTeam.find('#', hash + 1) - hash - 1);
    d.nMana = CUtils::ParseInt(mana);
  }
  // Kept in the panel, not only passed on: GameStart reads it from here, and the team editor asks
  // for its heroes.
  m_defenderInfoData = std::move(d);
  GameStart();
}

void ArenaInfoPanel::GameStart() {
  if (!m_defenderInfoData) {
    engine::log::Info(kArea, "no opponent to start against");
    return;
  }
  // Makes the chosen team the stored current one before the battle takes over; OnActive selects
  // the team by this id on the next opening.
  CUserData::Instance().userInfoData.nCurrentArenaTeam = kTeamIds[m_nCurrentTeam - 1];
  engine::log::Trace(kArea, "starts a league battle against " + m_defenderInfoData->strName);
  CGameManager::Instance().ArenaGameStart(*m_defenderInfoData, m_nBanList, m_nArenaType, m_nBanChampion1,
                                          m_nBanChampion2);
}

// The answer's content is not needed, because the opponent was already kept by SetDefender.
void ArenaInfoPanel::SuccessGameStart(const std::string&) { GameStart(); }

void ArenaInfoPanel::ErrorGameStart(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  GetServerData("");
}

// --- Failure ---

void ArenaInfoPanel::ErrorArena(const std::string& answer) {
  // A refusal ends any start under way, so the button is unlocked first.
  m_bGameStart = false;
  const std::string reason = CWWWConnect::ReasonOf(answer);
  // This reason is no failure: the player has yet to pick a league, and the answer holds the same
  // data as a main answer. The other reasons are shown by RefusedThenBack.
  if (reason == "SERVERERROR_ARENA_SET_TYPE") {
    const auto a = net::arena::ReadMain(answer);
    if (!a) return BadAnswer("the league choice", a.error());
    LeagueChoice(*a);
    return;
  }
  RefusedThenBack(reason, {"SERVERERROR_ARENA_NOT_FOUND_MASTER_LEVEL_USER", "SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"});
}

// --- League choice ---

void ArenaInfoPanel::LeagueChoice(const net::arena::MainAnswer& a) {
  i_objArenaBasic->SetActive(false);
  i_objArenaEnter->SetActive(true);
  i_objEnterInfoPopup->SetActive(false);
  i_objResultPopup->gameObject().SetActive(false);
  int drawn = 0;
  // The leagues in the order of typeList, so status i belongs to kTypes[i]; a negative status
  // leaves its league out. With {-1, 1, 0, 2} the tiles show leagues 2, 1 and 3. With four open
  // leagues the three tiles go to 4, 2 and 1.
  static constexpr int kTypes[] = {4, 2, 1, 3};
  for (int i = 0; i < 4 && i < static_cast<int>(a.typeList.size()); ++i) {
    const int status = a.typeList[i];
    if (status < 0) continue;
    if (i == 3 && drawn >= 3) continue;
    if (drawn >= 3) break;
    i_arenaType[drawn]->gameObject().SetActive(true);
    i_arenaType[drawn]->SetType(kTypes[i], status, this);
    ++drawn;
  }
  // Tiles no league fills are hidden rather than left with an older look.
  for (int i = drawn; i < 3; ++i) i_arenaType[i]->gameObject().SetActive(false);
  if (const auto& r = a.seasonReward) {
    m_nRewardExp = r->nExp;
    // The ended season's result; closing it checks the level the season's experience reached.
    if (r->nLevel <= 9) {
      engine::log::Info(kArea, "the ended season's result: grade " + std::to_string(r->nLevel));
      i_objResultPopup->gameObject().SetActive(true);
      i_objResultPopup->SetGradeInfo(r->nLevel, r->nStar, r->nRank, r->nRVal, r->nExp, r->nPieceCnt, r->nPieceType,
                                     r->nType, &gameObject(), "CheckLevelUp");
    }
  }
  // Runs last and picks the visible view again from the answer's type, so the choice stays up only
  // while that type lies outside 1 to 4.
  ApplyMain(a);
}

void ArenaInfoPanel::OnClickReward(int type) {
  // Types without a reward mode end quietly after the click sound. Type 4 opens list 2, the one
  // shared with silver.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string mode = RewardMode(type);
  if (mode.empty()) return;
  engine::log::Trace(kArea, "the reward page of " + mode);
  ArenaPopupUI::Instance().ShowRewardInfoPopup(RewardLeague(type));
}

void ArenaInfoPanel::OnClickEnter(int type) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The champion league has its own popup with the season's two bans and the piece count. The
  // other leagues ask for a plain confirmation that carries the type along, so EnterArena receives
  // it as its argument.
  if (type == 3) {
    PopupUI::Instance().ShowChampionArenaInfoPopup(&gameObject(), "EnterChampionArena", m_nBanChampion1,
                                                   m_nBanChampion2, m_nChampionPiece);
    return;
  }
  if (type != 1 && type != 2 && type != 4) return;
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_ARENA_LEVEL_SET"), Localization::Get(LeagueKey(type))),
                           2, &gameObject(), "EnterArena", "", engine::Value(type));
}

void ArenaInfoPanel::ShowEnterInfoPopup() { i_objEnterInfoPopup->SetActive(true); }

void ArenaInfoPanel::CloseEnterInfoPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objEnterInfoPopup->SetActive(false);
}

// Success leads to GetServerData, which picks up a level bonus from this answer and then asks for
// the main answer of the new league. The view changes only when that second answer arrives.
void ArenaInfoPanel::EnterArena(int type) {
  CWWWConnect::Instance().Connect(net::arena::SetTypeText(type), &gameObject(), "GetServerData", "ErrorArena");
}

// The champion popup's callback brings no type with it, so this method supplies the 3.
void ArenaInfoPanel::EnterChampionArena() { EnterArena(3); }

// Called when the season result is closed. It compares the present level with the one
// GetServerData noted before its request: 12 then and 13 now shows the level-up popup, while an
// equal level shows nothing.
void ArenaInfoPanel::CheckLevelUp() {
  RefreshPlayerStatPanel();
  // A player who was already at the highest level gets no popup. If the setting is missing,
  // INT32_MAX stands in and no level counts as the highest.
  if (m_prevRankData.nLevel >= CGameManager::Instance().Setting("MAX_LEVEL", INT32_MAX)) return;
  const int level = CUserData::Instance().userInfoData.nLevel;
  if (level == m_prevRankData.nLevel) return;
  VictoryLevelUpDetail::ShowLevelUpPopup(&gameObject(), m_prevRankData, "");
  // The quest progress is saved only if the new level matters to a level quest and the lobby
  // manager exists.
  if (CUtils::CheckQuest(static_cast<int>(QuestType::USER_LEVEL_UP), level))
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveQuest(&gameObject(), "", "", "");
}

// --- Other buttons ---

void ArenaInfoPanel::OnClickAd() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CVideoAdsManager::Instance().IsAdsReady()) CVideoAdsManager::Instance().ShowAd(&gameObject(), "OnCompleteAd");
  else Toast("AD_NOT_READY_INFO");
}

void ArenaInfoPanel::OnCompleteAd() {
  // The cool time ends on the panel at once, without waiting for the server. The countdown is
  // stopped first so that no late tick writes to the field, and GetServerData then brings the
  // server's own state.
  m_coolCountdown.Stop(*this);
  m_nCoolTime = 0;
  ShowNormalStartButton();
  CWWWConnect::Instance().Connect(net::arena::VideoSlotText(net::arena::kArenaVideoSlot), &gameObject(),
                                  "GetServerData", "");
}

void ArenaInfoPanel::OnClickShop() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Purchases can change the player's coins, so the shop gets the refresh of the stat panel as its
  // callback.
  LobbyHooks::Current().neighbours.ShopUI().ShowArenaShop(&gameObject(), "RefreshPlayerStatPanel");
}

void ArenaInfoPanel::OnClickRank() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_scriptMasterRankingPopup->GetUserRankList(m_nArenaType);
}

bool ArenaInfoPanel::ReloadsOnResume() const {
  // The league view is hidden while the teams are open or a league is being chosen, so a return to
  // the app does not disturb either of them, nor a start that waits for its answer.
  return gameObject().activeInHierarchy() && basicShown() && !m_bGameStart;
}

void ArenaInfoPanel::CheckArenaTutorial() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  // On the answer to the opening a lobby switch made only.
  if (!m || !TakeSwitchOpening() || CUtils::IsDoneTutorial(40)) return;
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // Leaves before anything is tracked or stored, so the step stays open while another tutorial is
  // on screen.
  if (tutorial.IsShowing()) return;
  // The arena's first visit: the offer wall hears of the content (opened at level 20), the
  // arena's tutorial page shows up to level 60, and the step is kept.
  services::PlatformServices::Current().offerwall().TrackEvent("CONTENT", "ARENA", "20", "", 20);
  // Above level 60 the page is skipped, but the step is still stored as done below, so it does not
  // come up again.
  if (CUserData::Instance().userInfoData.nLevel <= 60) tutorial.ShowTutorial(5001);
  CUserData::Instance().SetTutorialDone(40);
  m->SaveTutorial();
}

void ArenaInfoPanel::OnClickHelpReward() {
  // Type 2 and any value outside the leagues open the silver page, so the button works without a
  // league too.
  OnClickReward(m_nArenaType == 1 || m_nArenaType == 3 || m_nArenaType == 4 ? m_nArenaType : 2);
}

void ArenaInfoPanel::RefreshPlayerStatPanel() {
  // Without a lobby manager there is no stat panel to refresh and the call does nothing.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

}  // namespace modes
