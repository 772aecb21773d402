/*
 * Runs the lobby's ranking panel: four lists shown in three views, with the raid list sharing the
 * guild view and tab. A tab, the list picker or an opening call sets m_nCurrentType and calls
 * Request, which names the method that will receive the answer. That method parses the answer,
 * replaces its row vector, calls SetTabs and ShowViews, fills the own block and gives the grid
 * plain indices. Cells look their records up in the panel's vectors through a weak reference.
 * Refused requests end in ShowErrorCode, which falls back to the world list, and guild and raid
 * answers also start the season countdown.
 */
#include "modes/ranking/RankListPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/HelpButton.h"
#include "gameui/ranking/RankRowRules.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/ranking/RankAwarButton.h"
#include "modes/ranking/RankOld.h"
#include "modes/ranking/RankReward.h"
#include "modes/ranking/RankUserButton.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::ui::Format;
using engine::ui::Localization;
using net::ranking::ListType;

namespace modes {

namespace {

constexpr const char* kArea = "ranking";
// The height of a list whose top is at y 140; makeView shortens it for a lower top.
constexpr float kListHeight = 570;
constexpr int kTutorialStep = 21;
constexpr int kTutorialPage = 4401;
const char* const kGoldTab = "00_button_gold_brown_s";
const char* const kGrayTab = "00_button_silver_gray_s";

// Takes a localization key, not finished text.
void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }
void Click() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

ListType ListOf(RankListPanel::RankType t) {
  switch (t) {
    case RankListPanel::RankType::RANK_GUILD: return ListType::GUILD;
    case RankListPanel::RankType::RANK_AWAR: return ListType::DEFENSE;
    case RankListPanel::RankType::RANK_RAID: return ListType::ANNH;
    default: return ListType::USER;
  }
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  // For blank text both searches give npos, and substr with that start would throw, so it returns
  // early. Otherwise "  3d 4h " has its first character at 2 and its last at 6, and 6 - 2 + 1 = 5
  // characters are kept: "3d 4h".
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A missing setting counts as 0, so the guild war stays closed unless the settings open it.
bool GuildWarOpen() { return CGameManager::Instance().Setting("GUILDWAR_OPEN", 0) != 0; }

}  // namespace

// These names do more than label a list: they are the localization key of the title, the help
// type, and the keys of the list picker, which OnChangeRankValue turns back into a type. A changed
// name has to change in all those places.
const char* RankListPanel::TypeName(RankType type) {
  switch (type) {
    case RankType::RANK_WORLD: return "RANK_WORLD";
    case RankType::RANK_GUILD: return "RANK_GUILD";
    case RankType::RANK_AWAR: return "RANK_AWAR";
    case RankType::RANK_RAID: return "RANK_RAID";
  }
  return "RANK_WORLD";
}

void RankListPanel::Bind(engine::ClassBinder<RankListPanel>& b) {
  LobbyPanel::Bind(reinterpret_cast<engine::ClassBinder<LobbyPanel>&>(b));
  // Buttons and network answers reach the panel by these names, so each must match the string
  // given to send or Connect exactly.
  b.Method("ShowGuildRank", &RankListPanel::ShowGuildRank);
  b.Method("ShowAwarRank", &RankListPanel::ShowAwarRank);
  b.Method("OnClickUserTab", &RankListPanel::OnClickUserTab);
  b.Method("OnClickGuildTab", &RankListPanel::OnClickGuildTab);
  b.Method("OnClickAwarTab", &RankListPanel::OnClickAwarTab);
  b.Method("OnClickAwarGrade", &RankListPanel::OnClickAwarGrade);
  b.Method("OnClickAwarTotal", &RankListPanel::OnClickAwarTotal);
  b.Method("OnClickRankPopup", &RankListPanel::OnClickRankPopup);
  b.Method("OnClickReward", &RankListPanel::OnClickReward);
  b.Method("OnClickOldRanking", &RankListPanel::OnClickOldRanking);
  b.Method("ShowMyTeamInfo", &RankListPanel::ShowMyTeamInfo);
  b.Method("ShowMyAWarTeamInfo", &RankListPanel::ShowMyAWarTeamInfo);
  b.Method("OnClickBack", &RankListPanel::OnClickBack);
  b.Method("ShowUserRankList", &RankListPanel::ShowUserRankList);
  b.Method("ShowGuildRankList", &RankListPanel::ShowGuildRankList);
  b.Method("ShowAwarRankList", &RankListPanel::ShowAwarRankList);
  b.Method("ShowRaidRankList", &RankListPanel::ShowRaidRankList);
  b.Method("ShowErrorCode", &RankListPanel::ShowErrorCode);
  b.Method("ShowOldRankList", &RankListPanel::ShowOldRankList);
  b.Routine("UpdateSeasonRemainTime", &RankListPanel::UpdateSeasonRemainTime);
}

GameObject* RankListPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::RANKING), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<RankListPanel>();
  return panel;
}

// Builds every widget once and sends no request; the first list is asked for in OnActive.
// Callbacks that may run later hold a Ref instead of this, and check it before use.
void RankListPanel::Awake() {
  GameObject* self = &gameObject();
  Ref<GameObject> me(self);
  auto send = layerui::MessageSender(*self);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("Card", self, {0, -20, 0}, 710, 960, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 5);
  layerui::MakeButton("BackButton", self, {-300, 430, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  i_labelTitle = layerui::MakeLabel("Title", self, {0, 430, 0}, 360, 40, 28, 12, text);
  i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("RankPopupButton", self, {270, 430, 0}, 140, 52, Localization::Get("RANK_SELECT_TITLE"),
                      send("OnClickRankPopup"));
  // The three tabs; the list shown has the gold one.
  engine::ui::Label* caption = nullptr;
  // Returns the button's sprite, which SetTabs later swaps between the gold and the gray image.
  auto tab = [&](const char* name, float x, const char* key, const char* method) {
    engine::ui::Button* b = layerui::MakeButton(name, self, {x, 365, 0}, 200, 56, Localization::Get(key), send(method),
                                                &caption);
    return b->gameObject().GetComponent<engine::ui::Sprite>();
  };
  i_tabUser = tab("UserTab", -220, "RANK_WORLD", "OnClickUserTab");
  i_tabGuild = tab("GuildTab", 0, "RANK_GUILD", "OnClickGuildTab");
  i_tabAwar = tab("AwarTab", 220, "RANK_AWAR", "OnClickAwarTab");

  // The own block: the player's entry of the shown list.
  i_objMyUser = GameObject::Create("MyBlock", self);
  i_objMyUser->transform().SetLocalPosition({0, 250, 0});
  GameObject* my = i_objMyUser.Get();
  layerui::MakeSprite("MyBG", my, {0, 0, 0}, 660, 150, "list_bg", Color::FromBytes(0x44, 0x3c, 0x28), 20);
  m_myHero.Build(*my, {-250, 10, 0}, 21);
  // The ribbon and the hero share the left side of the block. ShowViews turns the ribbon on for
  // guild lists and hides the hero; the player lists do the opposite.
  i_spriteMyRibbon = layerui::MakeSprite("MyRibbon", my, {-250, 0, 0}, 70, 70, "", Color::White(), 21);
  i_spriteAwarGrade = layerui::MakeSprite("MyAwarGrade", my, {-150, 30, 0}, 48, 48, "", Color::White(), 21);
  i_labelMyLevel = layerui::MakeLabel("MyLevel", my, {-140, 42, 0}, 90, 30, 20, 21, Color{1, 1, 0, 1});
  i_labelMyName = layerui::MakeLabel("MyName", my, {0, 40, 0}, 220, 30, 20, 21, text);
  i_labelMyName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelMyScore = layerui::MakeLabel("MyScore", my, {0, 0, 0}, 187, 30, 20, 21, Color::FromBytes(0xf0, 0xd0, 0x80));
  i_labelMyStat = layerui::MakeLabel("MyStat", my, {60, -50, 0}, 520, 28, 18, 21, text);
  i_labelMyStat->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelAwarGrade = layerui::MakeLabel("MyAwarGradeText", my, {0, -45, 0}, 300, 28, 18, 21, text);
  i_spriteMyBadge = layerui::MakeSprite("MyBadge", my, {230, 20, 0}, 64, 64, "rank_tessar_04", Color::White(), 21);
  // The rank is a child of the badge, so it moves and hides with it.
  i_labelMyRank = layerui::MakeLabel("MyRank", &i_spriteMyBadge->gameObject(), {0, 0, 0}, 120, 30, 20, 22, text);
  i_labelMyPercent = layerui::MakeLabel("MyPercent", my, {230, -30, 0}, 150, 26, 18, 21, text);
  i_spriteMyArrow = layerui::MakeSprite("MyArrow", my, {130, 0, 0}, 22, 22, "arrow_rank", Color::White(), 22);
  i_labelMyDiff = layerui::MakeLabel("MyDiff", my, {170, 0, 0}, 70, 26, 18, 22);
  i_labelMyChange = layerui::MakeLabel("MyChange", my, {150, 0, 0}, 40, 26, 18, 22);
  // The own player's team: on the world and defence-war lists only (the guild lists' own
  // block is the guild's, which has no team).
  i_buttonMyTeam = layerui::MakeButton(
      "MyTeamButton", my, {-150, -2, 0}, 124, 36, Localization::Get("RANK_MY_TEAM"),
      [me] {
        GameObject* o = me.Get();
        auto* p = o ? o->GetComponent<RankListPanel>() : nullptr;
        if (!p) return;
        // The type is read at the tap and not when the button is built, so one button serves both
        // player lists.
        if (p->m_nCurrentType == RankType::RANK_AWAR) p->ShowMyAWarTeamInfo();
        else p->ShowMyTeamInfo();
      },
      nullptr, 23);
  i_objMyGuild = &i_spriteMyRibbon->gameObject();
  // This message lies at the same height as the own block and takes its place when the player has
  // no guild.
  i_objNoGuild = &layerui::MakeLabel("NoGuild", self, {0, 250, 0}, 500, 40, 22, 20, text)->gameObject();
  i_objNoGuild->GetComponent<engine::ui::Label>()->SetText(Localization::Get("RANK_NO_GUILD"));
  i_objNoGuild->SetActive(false);
  i_labelSeason = layerui::MakeLabel("Season", self, {0, 158, 0}, 600, 28, 18, 12, text);

  // The three lists, each in its recycling grid.
  Ref<RankListPanel> panel(this);
  auto makeView = [&](const char* name, Ref<GameObject>& view, UIReuseableGrid*& grid, float top) {
    view = GameObject::Create(name, self);
    // Keeps the lower edge of the three lists at one level whatever their top: 140 gives a height
    // of 570, 95 gives 525, and both end at y -430. The defence-war list starts lower to leave
    // room for its sub-tabs.
    const float h = kListHeight - (140.0f - top);
    grid = UIReuseableGrid::MakeInScrollView(*view.Get(), "Scroll", "Grid",
                                             {{0, top - h / 2, 0},
                                              static_cast<float>(RankCellBase::kWidth),
                                              h,
                                              30,
                                              {0, h / 2 - RankCellBase::kHeight / 2.0f, 0},
                                              1,
                                              static_cast<float>(RankCellBase::kWidth),
                                              static_cast<float>(RankCellBase::kHeight)});
    // Views stay hidden until an answer arrives and ShowViews picks one.
    view->SetActive(false);
  };
  makeView("WorldView", i_objWorldView, i_userGrid, 140);
  makeView("GuildView", i_objGuildView, i_guildGrid, 140);
  makeView("AwarView", i_objAwarView, i_awarGrid, 95);
  layerui::MakeButton("AwarGradeTab", i_objAwarView.Get(), {-120, 122, 0}, 200, 40,
                      Localization::Get("RANK_AWAR_GRADE"), send("OnClickAwarGrade"));
  layerui::MakeButton("AwarTotalTab", i_objAwarView.Get(), {120, 122, 0}, 200, 40, Localization::Get("RANK_AWAR_TOTAL"),
                      send("OnClickAwarTotal"));
  // The marks under the chosen sub-tab.
  const Color mark{1, 0.85f, 0.3f, 1};
  i_objAwarGradeTab =
      &layerui::MakeSprite("AwarGradeOn", i_objAwarView.Get(), {-120, 98, 0}, 200, 5, "tab_on", mark, 31)->gameObject();
  i_objAwarTotalTab = &layerui::MakeSprite("AwarTotalOn", i_objAwarView.Get(), {120, 98, 0}, 200, 5, "tab_on", mark, 31)
                           ->gameObject();

  layerui::MakeButton("RewardButton", self, {-220, -470, 0}, 200, 56, Localization::Get("RANK_REWARD"),
                      send("OnClickReward"));
  layerui::MakeButton("OldRankButton", self, {0, -470, 0}, 200, 56, Localization::Get("OLD_RANKING"),
                      send("OnClickOldRanking"));
  // The help of the shown list ("?"): its type follows the list (SetTabs).
  engine::ui::Button* help = layerui::MakeButton("HelpButton", self, {220, -470, 0}, 56, 56, "?", [] {});
  i_helpButton = help->gameObject().AddComponent<HelpButton>();
  i_helpButton->strHelpType = m_strHelpType;
  help->AddOnClick([me] {
    GameObject* o = me.Get();
    auto* p = o ? o->GetComponent<RankListPanel>() : nullptr;
    if (p && p->i_helpButton) p->i_helpButton->OnClick();
  });
  m_rankOld = RankOld::Make(*self);
  m_rankReward = RankReward::Make(*self);
  m_nSeasonRemainTime = 0;
  m_nCurrentType = RankType::RANK_WORLD;
  i_labelMyLevel->SetText(Format("{0}.", Localization::Get("BASIC_LV")));
}

// The filter is shared state, and the list picker reads its chosen key from it, so the panel
// starts from a reset one.
void RankListPanel::OnEnable() { SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes::DESCENDING); }

// The raid list has no tab of its own and answers with the guild tab.
engine::ui::Sprite* RankListPanel::tabSprite(RankType type) const {
  switch (type) {
    case RankType::RANK_GUILD:
    case RankType::RANK_RAID: return i_tabGuild;
    case RankType::RANK_AWAR: return i_tabAwar;
    default: return i_tabUser;
  }
}

// m_nCurrentType is not reset here, so reopening the same panel asks for the list that was chosen
// last. The reward view is put away first, in case it was left open.
void RankListPanel::OnActive() {
  BeginEntrance();
  m_rankReward->gameObject().SetActive(false);
  Request(m_nCurrentType);
  SetTitle();
}

// Stopping the routines matters beyond the label: a running countdown would send a request when it
// ends, and CO_CloseLater would press back after the panel is already gone.
void RankListPanel::OnClose() {
  StopRoutine(m_seasonRoutine);
  StopAllRoutines();
}

// Closes at most one inner view per call, the reward view before the old ranking, and returns
// whether it closed one.
bool RankListPanel::CloseInnerPopup() {
  if (m_rankReward->IsOpen()) {
    m_rankReward->Hide();
    return true;
  }
  if (m_rankOld->IsOpen()) {
    m_rankOld->Hide();
    return true;
  }
  return false;
}

void RankListPanel::ShowGuildRank() {
  // OnActive asks for the last chosen list, then the tab handler switches to the guild list. If
  // that list was already chosen the handler returns early, and if the guild war is closed it
  // shows a toast and the list from OnActive stays.
  OnActive();
  OnClickGuildTab();
}

void RankListPanel::ShowAwarRank() {
  OnActive();
  OnClickAwarTab();
}

void RankListPanel::SetTitle() { i_labelTitle->SetText(Localization::Get(TypeName(m_nCurrentType))); }

void RankListPanel::Request(RankType type, bool all) {
  // Every request stops the season countdown and the opening routine first.
  StopRoutine(m_seasonRoutine);
  // Kept apart from m_nCurrentType so that ShowErrorCode can tell which list was refused.
  m_nRequested = type;
  ++m_nRequests;
  const char* success = "ShowUserRankList";
  switch (type) {
    case RankType::RANK_GUILD: success = "ShowGuildRankList"; break;
    case RankType::RANK_AWAR:
      success = "ShowAwarRankList";
      // The sub-tab marks are set with the request because ShowAwarRankList serves both variants
      // and is not told which one was asked for.
      i_objAwarGradeTab->SetActive(!all);
      i_objAwarTotalTab->SetActive(all);
      break;
    case RankType::RANK_RAID: success = "ShowRaidRankList"; break;
    default: break;
  }
  // The answer comes back as a call to the named method on this game object, so the method must be
  // registered in Bind.
  CWWWConnect::Instance().Connect(net::ranking::ListText(ListOf(type), all), &gameObject(), success, "ShowErrorCode");
}

// The type changes when the request is sent, not when the answer arrives, so a second tap while
// waiting is ignored. The old rows stay on screen until then.
void RankListPanel::OnClickUserTab() {
  if (m_nCurrentType == RankType::RANK_WORLD) return;
  Click();
  m_nCurrentType = RankType::RANK_WORLD;
  SetTitle();
  Request(m_nCurrentType);
}

void RankListPanel::OnClickGuildTab() {
  // Tested before anything else, so a closed mode gives the toast with no click sound and leaves
  // the chosen list as it was.
  if (!GuildWarOpen()) {
    Toast("ERROR_NOT_READY");
    return;
  }
  if (m_nCurrentType == RankType::RANK_GUILD) return;
  Click();
  m_nCurrentType = RankType::RANK_GUILD;
  SetTitle();
  Request(m_nCurrentType);
}

void RankListPanel::OnClickAwarTab() {
  if (!CUtils::IsAWarOpen()) {
    Toast("ERROR_NOT_READY");
    return;
  }
  if (m_nCurrentType == RankType::RANK_AWAR) return;
  Click();
  m_nCurrentType = RankType::RANK_AWAR;
  SetTitle();
  // The tab opens the grade variant; the total is reached through the sub-tab.
  Request(m_nCurrentType, false);
}

// There is no test for the list already shown, as in the main tabs: both sub-tabs have the type
// RANK_AWAR, so such a test would block switching from total back to grade.
void RankListPanel::OnClickAwarGrade() {
  Click();
  if (!CUtils::IsAWarOpen()) {
    Toast("ERROR_NOT_READY");
    return;
  }
  m_nCurrentType = RankType::RANK_AWAR;
  Request(m_nCurrentType, false);
}

void RankListPanel::OnClickAwarTotal() {
  Click();
  if (!CUtils::IsAWarOpen()) {
    Toast("ERROR_NOT_READY");
    return;
  }
  m_nCurrentType = RankType::RANK_AWAR;
  Request(m_nCurrentType, true);
}

void RankListPanel::OnClickRankPopup() {
  Click();
  // The world and raid lists are offered at any time, the other two while their mode is open.
  // Since the raid has no tab, this picker is how the player gets to it.
  std::vector<std::string> keys = {"RANK_WORLD"};
  if (GuildWarOpen()) keys.emplace_back("RANK_GUILD");
  if (CUtils::IsAWarOpen()) keys.emplace_back("RANK_AWAR");
  keys.emplace_back("RANK_RAID");
  Ref<RankListPanel> me(this);
  PopupUI::Instance().ShowSortPopupNoFilter(&gameObject(), Localization::Get("RANK_SELECT_TITLE"),
                                            TypeName(m_nCurrentType), keys, [me] {
                                              // The callback can come after the panel is gone or
                                              // without a chosen key, so both are tested.
                                              const auto& key = SharedSortFilter::Filter().sortingKey;
                                              if (RankListPanel* p = me.Get(); p && key)
                                                p->OnChangeRankValue(*key, false);
                                            });
}

// Without force, choosing the current list again sends nothing. ShowErrorCode passes true because
// it has already set the type to RANK_WORLD, and the plain test would then swallow its fallback
// request.
void RankListPanel::OnChangeRankValue(const std::string& key, bool force) {
  if (!force && key == TypeName(m_nCurrentType)) return;
  for (RankType t : {RankType::RANK_WORLD, RankType::RANK_GUILD, RankType::RANK_AWAR, RankType::RANK_RAID})
    if (key == TypeName(t)) {
      m_nCurrentType = t;
      Request(t);
      SetTitle();
      return;
    }
  // An unknown key leaves the list, the title and the type as they were.
  engine::log::Warning(kArea, "no ranking list " + key);
}

void RankListPanel::OnClickReward() {
  Click();
  switch (m_nCurrentType) {
    case RankType::RANK_WORLD: m_rankReward->Show(); break;
    case RankType::RANK_GUILD:
      PopupUI::Instance().ShowHelpPopup(Localization::Get("RANK_GUILD"), Localization::Get("RANK_GUILD_REWARD_DESC"));
      break;
    case RankType::RANK_RAID: PopupUI::Instance().ShowRaidRewardPopup(-1, -1); break;
    case RankType::RANK_AWAR: engine::log::Info(kArea, "the defence-war list has no reward view here"); break;
  }
}

void RankListPanel::OnClickOldRanking() {
  Click();
  // This list stops before the request, so no old-ranking answer is asked for on its behalf.
  if (m_nCurrentType == RankType::RANK_AWAR) {
    engine::log::Info(kArea, "the defence-war list keeps no past season");
    return;
  }
  CWWWConnect::Instance().Connect(net::ranking::OldListText(ListOf(m_nCurrentType), m_nGuildId), &gameObject(),
                                  "ShowOldRankList", "");
}

void RankListPanel::ShowMyTeamInfo() {
  Click();
  LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile({.userId = CUserData::Instance().userInfoData.nUserId});
}

// The grade and points come from the last defence-war answer, which ShowAwarRankList stored, so
// opening the profile needs no new request for them.
void RankListPanel::ShowMyAWarTeamInfo() {
  Click();
  LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile({.userId = CUserData::Instance().userInfoData.nUserId,
                                                               .awar = true,
                                                               .awarGrade = m_nMyAwarGrade,
                                                               .awarPoints = m_nMyAwarPoint});
}

// CO_CloseLater ends here as well, so an automatic close sounds and acts like the button.
void RankListPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ClosePanel();
}

// --- Answers ---

void RankListPanel::SetTabs(RankType shown) {
  // Compares sprites rather than types. For the raid list tabSprite gives the guild tab, so that
  // one turns gold, although the raid is not in the loop.
  for (RankType t : {RankType::RANK_WORLD, RankType::RANK_GUILD, RankType::RANK_AWAR})
    if (engine::ui::Sprite* s = tabSprite(t)) s->SetSpriteName(tabSprite(shown) == s ? kGoldTab : kGrayTab);
  m_strHelpType = TypeName(shown);
  if (i_helpButton) i_helpButton->strHelpType = m_strHelpType;
}

// Sets every part of the own block that differs between lists, so nothing is left over from the
// list shown before. The answer handlers must call it before they fill the block, because it hides
// the change marks and the no-guild message, which they may switch on again.
void RankListPanel::ShowViews(RankType shown) {
  i_objWorldView->SetActive(shown == RankType::RANK_WORLD);
  i_objGuildView->SetActive(shown == RankType::RANK_GUILD || shown == RankType::RANK_RAID);
  i_objAwarView->SetActive(shown == RankType::RANK_AWAR);
  i_objNoGuild->SetActive(false);
  i_objMyUser->SetActive(true);
  // The raid has no statistics line, so its label is hidden although the rest of the guild layout
  // is used.
  i_labelMyStat->gameObject().SetActive(shown == RankType::RANK_WORLD || shown == RankType::RANK_GUILD);
  i_labelAwarGrade->gameObject().SetActive(shown == RankType::RANK_AWAR);
  i_spriteAwarGrade->gameObject().SetActive(shown == RankType::RANK_AWAR);
  i_labelMyLevel->gameObject().SetActive(shown == RankType::RANK_WORLD);
  const bool guild = shown == RankType::RANK_GUILD || shown == RankType::RANK_RAID;
  i_spriteMyRibbon->gameObject().SetActive(guild);
  // Hiding is enough here: the player lists bring the hero back through ShowOwnHero.
  if (guild) m_myHero.Hide();
  i_buttonMyTeam->gameObject().SetActive(!guild);
  // The marks start hidden for every list; the guild and raid handler turns them on through
  // SetChangeRank, the others leave them off.
  i_labelMyChange->gameObject().SetActive(false);
  i_labelMyDiff->gameObject().SetActive(false);
  i_spriteMyArrow->gameObject().SetActive(false);
}

// RankRowRules decides whether a percentage applies and gives no value when it does not, which
// hides the label. The callers pass different thresholds: 50 for the world list, 10 for guild and
// raid, -1 for the defence war.
void RankListPanel::SetPercent(std::int64_t score, int rank, int count, int threshold) {
  const auto percent = RankRowRules::Percentage(score, rank, count, threshold);
  i_labelMyPercent->gameObject().SetActive(percent.has_value());
  if (percent) i_labelMyPercent->SetText(Format("{0}{1}%", Localization::Get("RANK_POSITION"), *percent));
}

void RankListPanel::SetMyRank(int rank) {
  // Rank 0 stands for an entry without a score and shows a text instead of "0".
  i_labelMyRank->SetText(rank == 0 ? Localization::Get("OLD_RANKING_NO_SCORE") : std::to_string(rank));
  i_spriteMyBadge->SetSpriteName(RankRowRules::Badge(rank));
}

void RankListPanel::ShowOwnHero(RankHeroBlock& block) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  // The player may have no hero with the representative id; the block then gets a default
  // RankHero.
  const MyHeroInfo* mine = u.heroList.Find(u.nRepresentativeHeroId);
  RankHero hero;
  if (mine) {
    // Some fields change name on the way: nType becomes the skin id and nSubStat1 the potential.
    hero.nHeroId = mine->nHeroId, hero.nExp = mine->nExp, hero.nFusion = mine->nFusionCount;
    hero.nSkin = mine->nSkinCount, hero.nSkinId = mine->nType, hero.nPotential = mine->nSubStat1;
    hero.row = RankHeroText::Design(mine->nHeroId);
  }
  block.Show(hero);
}

// Called by each list handler after the list is up, so an answer that could not be read does not
// count. The save is sent when CheckQuest reports true and a lobby manager exists.
void RankListPanel::CountQuest() {
  if (CUtils::CheckQuest(static_cast<int>(QuestType::RANKING_CHECK), 1, 0, 0))
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveQuest(&gameObject(), "", "", "");
}

namespace {

// The grid's rows as indices into the panel's list.
std::vector<engine::Value> Indices(std::size_t n) {
  // Three rows give 0, 1, 2. The grid passes these to the cells, which fetch the record
  // themselves, so no record is packed into a Value.
  std::vector<engine::Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}

template <class T>
const T* At(const std::vector<T>& rows, int i) {
  // A recycled cell can ask for an index the current list no longer has, and a bad value arrives
  // as -1; both give null and so a blank row. The pointer holds until the vector is next refilled.
  return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(i)] : nullptr;
}

void ResetScroll(UIReuseableGrid* grid) {
  // Without this a new list would open at the scroll position of the one before.
  if (auto* s = grid->gameObject().GetComponentInParent<engine::ui::ScrollView>()) s->ResetPosition();
}

}  // namespace

void RankListPanel::ShowUserRankList(const std::string& answer) {
  const auto a = net::ranking::ReadList(answer);
  if (!a) {
    // The rows shown stay: an unreadable list changes nothing.
    engine::log::Warning(kArea, "the world ranking could not be read: " + a.error());
    return;
  }
  // The old rows are dropped only after the answer was read, and the new ones must be in place
  // before SetDataList, since cells look them up by index.
  m_userRows.clear();
  m_userRows.reserve(a->rows.size());
  for (const auto& r : a->rows) {
    UserRankInfo info;
    info.nRank = r.nRank;
    info.nUserId = r.nId;
    info.nScore = static_cast<int>(r.nScore);
    info.strUserName = r.strName;
    info.nUserLv = r.nLevel;
    info.strUserHeroData = r.strHeroData;
    info.nStagePoint = r.point.nStagePoint;
    info.nInfinityPoint = r.point.nInfinityPoint;
    info.nBattlePoint = r.point.nBattlePoint;
    info.nMissionPoint = r.point.nMissionPoint;
    m_userRows.push_back(std::move(info));
  }
  SetTabs(RankType::RANK_WORLD);
  ShowViews(RankType::RANK_WORLD);
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Name and level come from the local player data; score, rank and points come from the answer's
  // own entry.
  i_labelMyName->SetText(u.strName);
  i_labelMyLevel->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), u.nLevel));
  i_labelMyScore->SetText(Format("{0:N0}", a->own.nScore));
  SetPercent(a->own.nScore, a->own.nRank, a->nTotalCount, 50);
  SetMyRank(a->own.nRank);
  const auto& p = a->own.point;
  i_labelMyStat->SetText(Format(Localization::Get("RANK_STAT_DESC"), p.nStagePoint, p.nInfinityPoint, p.nBattlePoint,
                                p.nMissionPoint));
  ShowOwnHero(m_myHero);
  Ref<RankListPanel> me(this);
  i_userGrid->SetDataList(
      [me](GameObject& parent) {
        RankUserButton* cell = RankUserButton::Make(parent);
        // The lookup goes through the weak reference at call time, so a cell that outlives the
        // panel gets null, and a refilled vector is picked up without making new cells. The method
        // name given to SetDataList must be one that the cell class binds.
        cell->rows = [me](int i) { return me.Get() ? At(me.Get()->m_userRows, i) : nullptr; };
        return &cell->gameObject();
      },
      Indices(m_userRows.size()), "SetRankUserInfo", true);
  ResetScroll(i_userGrid);
  CountQuest();
}

void RankListPanel::ShowGuildRankList(const std::string& answer) { ShowGuildLikeList(answer, false); }
void RankListPanel::ShowRaidRankList(const std::string& answer) { ShowGuildLikeList(answer, true); }

// Shared by the guild and raid answers, which have the same form. The raid flag drops the match
// texts, widens the score and picks the tab, title type and log text.
void RankListPanel::ShowGuildLikeList(const std::string& answer, bool raid) {
  const auto a = net::ranking::ReadList(answer);
  if (!a) {
    engine::log::Warning(kArea,
                         std::string(raid ? "the raid" : "the guild") + " ranking could not be read: " + a.error());
    return;
  }
  // Used as seconds left, not as a clock time: the countdown subtracts elapsed seconds from it.
  // The label is emptied next, so with 0 left no countdown starts and the line stays blank.
  m_nSeasonRemainTime = a->nEndTime;
  i_labelSeason->SetText("");
  // The world token lives in the request layer's memory only.
  if (!a->token.empty()) CWWWConnect::Instance().m_strWorldToken = a->token;
  m_guildRows.clear();
  m_guildRows.reserve(a->rows.size());
  for (const auto& r : a->rows) {
    RankGuildButton::Row row;
    row.info.nRank = r.nRank;
    row.info.nOldRank = r.nOldRank;
    row.info.nGuildId = r.nId;
    row.info.nScore = r.nScore;
    row.info.strGuildName = r.strName;
    row.info.nSymbol = r.nSymbol;
    row.info.nServerId = r.nWorld;
    // The first number is the matches played, added up from the three results: 5 wins, 3 losses
    // and 2 draws give 10. Raid rows keep an empty text.
    if (!raid)
      row.text = Format(Localization::Get("GUILD_WAR_MATCH_INFO"), r.point.nWin + r.point.nLose + r.point.nDraw,
                        r.point.nWin, r.point.nLose, r.point.nDraw);
    m_guildRows.push_back(std::move(row));
  }
  const RankType shown = raid ? RankType::RANK_RAID : RankType::RANK_GUILD;
  SetTabs(shown);
  ShowViews(shown);
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Guild id 0 means the player has no guild, and the answer's own entry is then not used.
  if (u.nGuildId != 0) {
    // Kept for OnClickOldRanking, which sends it with the request for the past season.
    m_nGuildId = u.nGuildId;
    i_labelMyName->SetText(a->own.strName);
    i_spriteMyRibbon->SetSpriteName(Format("guild_ribbon_{0}", a->own.nSymbol));
    i_labelMyScore->SetText(Format("{0:N0}", a->own.nScore));
    // The two lists share this label, so the width is set both ways: 400 for the raid, 187 for the
    // guild war.
    i_labelMyScore->SetSize(raid ? 400 : 187, 30);
    // Runs after ShowViews, which hides these three widgets. The last argument of Change is true
    // for the own entry and false in the list rows.
    RankGuildButton::SetChangeRank(RankRowRules::Change(a->own.nOldRank, a->own.nRank, true), i_labelMyChange,
                                   i_labelMyDiff, i_spriteMyArrow);
    SetPercent(a->own.nScore, a->own.nRank, a->nTotalCount, 10);
    SetMyRank(a->own.nRank);
    const auto& p = a->own.point;
    i_labelMyStat->SetText(raid ? ""
                                : Format(Localization::Get("GUILD_WAR_RANK_MATCH_INFO"), p.nWin, p.nLose, p.nDraw));
  } else {
    i_objMyUser->SetActive(false);
    i_objNoGuild->SetActive(true);
    i_labelMyPercent->gameObject().SetActive(false);
  }
  Ref<RankListPanel> me(this);
  i_guildGrid->SetDataList(
      [me](GameObject& parent) {
        RankGuildButton* cell = RankGuildButton::Make(parent);
        cell->rows = [me](int i) { return me.Get() ? At(me.Get()->m_guildRows, i) : nullptr; };
        return &cell->gameObject();
      },
      Indices(m_guildRows.size()), "SetRankGuildInfo", true);
  ResetScroll(i_guildGrid);
  CountQuest();
  // Started last, when the guild view is already switched on and the remaining time is stored.
  StartSeasonCountdown();
}

// Builds the row order on the client: each record is paired with a text key made from rank, grade
// and user id, the pairs are sorted, and the keys are thrown away.
std::vector<AwarRankInfo> RankListPanel::AwarRows(const net::ranking::ListAnswer& a) {
  // The rows with their sort keys, sorted by key as text.
  std::vector<std::pair<std::string, AwarRankInfo>> keyed;
  keyed.reserve(a.rows.size());
  for (const auto& r : a.rows) {
    AwarRankInfo info;
    info.nRank = r.nRank;
    info.nUserId = r.nId;
    info.nWorldId = r.nWorld;
    info.nScore = static_cast<int>(r.nScore);
    info.strUserName = r.strName;
    info.nUserLv = r.nLevel;
    info.strUserHeroData = r.strHeroData;
    info.nGrade = r.nGrade;
    // Using info twice in one call is fine: std::move is just a cast, and the record is moved
    // inside emplace_back, after the key has been computed from it.
    keyed.emplace_back(RankRowRules::AwarSortKey(info.nRank, info.nGrade, info.nUserId), std::move(info));
  }
  // Keys compare as text, where "10" comes before "9", so the order rests on how AwarSortKey
  // writes its numbers. Comparing x.first alone keeps the record out of it, and the stable sort
  // leaves rows with equal keys in the answer's order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<AwarRankInfo> out;
  out.reserve(keyed.size());
  for (auto& [key, info] : keyed) out.push_back(std::move(info));
  return out;
}

void RankListPanel::ShowAwarRankList(const std::string& answer) {
  const auto a = net::ranking::ReadList(answer);
  if (!a) {
    engine::log::Warning(kArea, "the defence-war ranking could not be read: " + a.error());
    return;
  }
  // An answer without a token leaves the stored one in place.
  if (!a->token.empty()) CWWWConnect::Instance().m_strWorldToken = a->token;
  m_awarRows = AwarRows(*a);
  SetTabs(RankType::RANK_AWAR);
  ShowViews(RankType::RANK_AWAR);
  const UserInfo& u = CUserData::Instance().userInfoData;
  // The level is written in front of the name because ShowViews hides the separate level label on
  // this list.
  i_labelMyName->SetText(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), u.nLevel, u.strName));
  i_labelMyScore->SetText(Format("{0:N0}", a->own.nScore));
  // Stored together with the grade below for ShowMyAWarTeamInfo.
  m_nMyAwarPoint = static_cast<int>(a->own.nScore);
  SetPercent(a->own.nScore, a->own.nRank, a->nTotalCount, -1);
  SetMyRank(a->own.nRank);
  i_spriteAwarGrade->SetSpriteName(CUtils::GetAWarGradeIcon(a->own.nGrade));
  CUtils::ResizeSprite(*i_spriteAwarGrade, 48, false);
  // Two lookups: grade 3 gives the key "AWAR_GRADE_3", whose text is then put into the
  // "AWAR_RANK_GRADE" sentence.
  i_labelAwarGrade->SetText(Format(Localization::Get("AWAR_RANK_GRADE"),
                                   Localization::Get(Format("AWAR_GRADE_{0}", a->own.nGrade))));
  m_nMyAwarGrade = a->own.nGrade;
  ShowOwnHero(m_myHero);
  Ref<RankListPanel> me(this);
  i_awarGrid->SetDataList(
      [me](GameObject& parent) {
        RankAwarButton* cell = RankAwarButton::Make(parent);
        cell->rows = [me](int i) { return me.Get() ? At(me.Get()->m_awarRows, i) : nullptr; };
        return &cell->gameObject();
      },
      Indices(m_awarRows.size()), "SetRankAwarInfo", true);
  ResetScroll(i_awarGrid);
  CountQuest();
}

// Shows the reason, which doubles as a localization key, and brings the panel back to a list that
// can be shown. Without a reason it shows the general error and stops there, with no fallback and
// no closing.
void RankListPanel::ShowErrorCode(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (reason.empty()) {
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  Toast(reason);
  // A failed list falls back to the world list once; a failing world list is not asked again.
  const RankType failed = m_nRequested;
  m_nCurrentType = RankType::RANK_WORLD;
  // The refused type was copied beforehand because this call goes through Request, which
  // overwrites m_nRequested. A refused guild list thus leads to one world request; if that is
  // refused too, the test fails and the chain ends.
  if (failed != RankType::RANK_WORLD) OnChangeRankValue("RANK_WORLD", true);
  else engine::log::Info(kArea, "the world ranking was refused: " + reason);
  CLobbyUIManager* m = CLobbyUIManager::Find();
  if (m && m->IsPanelSwitch()) {
    // The flag is cleared before the delayed close starts, so a second refusal, such as that of
    // the fallback list, does not start another one.
    m->IsPanelSwitch(false);
    StartRoutine(CO_CloseLater());
  }
}

// Waits one second and then goes back. If the panel is closed sooner, OnClose stops the wait.
engine::Routine RankListPanel::CO_CloseLater() {
  co_await engine::WaitSeconds{1.0f};
  OnClickBack();
}

void RankListPanel::ShowOldRankList(const std::string& answer) {
  const auto a = net::ranking::ReadOldList(answer);
  if (!a) {
    engine::log::Warning(kArea, "the past season could not be read: " + a.error());
    return;
  }
  // A past season without rows gives a toast, and the old-ranking view is not opened.
  if (a->rows.empty()) {
    Toast("ERROR_NOT_READY");
    return;
  }
  // The view is switched on and prepared before one of the SetInfo calls fills it.
  m_rankOld->gameObject().SetActive(true);
  m_rankOld->OnActive();
  // Goes by the list chosen now, not the one chosen when the request was sent.
  switch (m_nCurrentType) {
    case RankType::RANK_WORLD: m_rankOld->SetInfoWorld(*a); break;
    case RankType::RANK_GUILD: m_rankOld->SetInfoGuild(*a); break;
    case RankType::RANK_RAID: m_rankOld->SetInfoRaid(*a); break;
    // The defence-war list sends no such request, but the player can switch to it while an answer
    // is on its way; the view just opened is then closed again.
    case RankType::RANK_AWAR: m_rankOld->gameObject().SetActive(false); break;
  }
}

// --- Season countdown and opening ---

void RankListPanel::StartSeasonCountdown() {
  // Stopping the old routine first keeps a single countdown writing the label.
  StopRoutine(m_seasonRoutine);
  if (m_nSeasonRemainTime > 0) m_seasonRoutine = StartRoutine(UpdateSeasonRemainTime());
}

engine::Routine RankListPanel::UpdateSeasonRemainTime() {
  // Gives the view one frame to become active; it does not wait longer than that.
  if (!i_objGuildView->activeInHierarchy()) co_await engine::NextFrame();
  const int start = m_nSeasonRemainTime;
  const float since = engine::Time::realtimeSinceStartup();
  for (;;) {
    if (m_nSeasonRemainTime < 1) {
      Request(RankType::RANK_GUILD);
      co_return;
    }
    // Worked out from the start value and the real time passed, not by taking off one per turn, so
    // late wake-ups do not add up. With 90 at the start and 2.6 seconds gone, the cast drops the
    // fraction and 88 are left.
    m_nSeasonRemainTime = start - static_cast<int>(engine::Time::realtimeSinceStartup() - since);
    i_labelSeason->SetText(Format(Localization::Get("GUILD_WAR_SEASON_INFO"),
                                  Trim(CTimerManager::GetVeryShortTimeString(m_nSeasonRemainTime))));
    // Goes straight to the test at the top, so the end is handled at once instead of after another
    // second with zero on the label.
    if (m_nSeasonRemainTime < 1) continue;
    co_await engine::WaitRealSeconds{1.0f};
  }
}

// Offers the ranking tutorial once, when the panel has finished coming in.
void RankListPanel::OnEntranceFinished() {
  if (CUtils::IsDoneTutorial(kTutorialStep)) return;
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // Leaving here does not mark the step as done, so it gets another chance at a later entrance.
  if (tutorial.IsShowing()) return;
  tutorial.ShowTutorial(kTutorialPage);
  // The step is marked when the tutorial starts, not when it ends, so breaking it off does not
  // bring it back. SaveTutorial comes after, so that the lobby saves with the mark set.
  CUserData::Instance().SetTutorialDone(kTutorialStep);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveTutorial();
}

}  // namespace modes
