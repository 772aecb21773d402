/*
 * Requests raid records from the server, keeps the parsed rows and draws them into a fixed set of
 * cells. GetServerData opens the popup's data and rebuilds the level strip; later tab and level
 * choices go through ChangeServerData. The answers come back by method name to SetLogInfo, SetInfo
 * or SetContInfo, which differ only in the parts they let ReadGuildAndLog take over before Draw
 * runs. The level and week tabs share one ranking list, so switching to either of them asks the
 * server again, while the battle tab redraws from the rows it holds.
 */
#include "guild/raid/RaidLogPopup.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/raid/RaidLevelButton.h"
#include "guild/raid/RaidLog.h"
#include "guild/war/GuildWarHistoryLog.h"
#include "heroes/ranking/RankRaidUserButton.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"
#include "net/commands/RankingCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
const Color kRaidLogPopupText = Color::FromBytes(0xe8, 0xec, 0xf4);
constexpr float kStripSpacing = 123.0f;

// Gives the number only for text made wholly of digits; empty text and text with any other
// character give 0.
int ColorId(const std::string& c) {
  return !c.empty() && std::all_of(c.begin(), c.end(), [](char ch) { return ch >= '0' && ch <= '9'; })
             ? CUtils::ParseInt(c)
             : 0;
}
// Picks between the two forms of GetColoredName: "3" goes in as the number 3, empty text and "0"
// as the number 0, and text with letters is passed on as it is.
std::string Colored(const std::string& name, const std::string& color) {
  return ColorId(color) != 0 || color.empty() || color == "0" ? CUtils::GetColoredName(name, ColorId(color))
                                                              : CUtils::GetColoredName(name, color);
}
}  // namespace

// These names are the strings given to send in Awake and to Connect as answer methods, so a
// renamed method must be changed in both places.
void RaidLogPopup::Bind(ClassBinder<RaidLogPopup>& b) {
  b.Method("SetLogInfo", &RaidLogPopup::SetLogInfo);
  b.Method("SetInfo", &RaidLogPopup::SetInfo);
  b.Method("SetContInfo", &RaidLogPopup::SetContInfo);
  b.Method("OnClickBattleLog", &RaidLogPopup::OnClickBattleLog);
  b.Method("OnClickRankLog", &RaidLogPopup::OnClickRankLog);
  b.Method("OnClickWeekRankLog", &RaidLogPopup::OnClickWeekRankLog);
  b.Method("OnClickClose", &RaidLogPopup::OnClickClose);
}

RaidLogPopup* RaidLogPopup::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("RaidLogPopup", &parent);
  return root->AddComponent<RaidLogPopup>();
}

// The result is subtracted from each button's x, with 123 units to a level. With ten levels,
// choosing 4 gives 4 * 123 - 114 = 378, which puts level 4 at the left end, x = -249. From level 8
// on the offset stays at 7 * 123 - 109 = 752, so the strip doesn't run on past its last levels.
// Level 1 gives 9, the same as a short strip.
int RaidLogPopup::StripOffset(int levels, int chosen) {
  if (levels < 4) return 9;
  if (chosen > levels - 3) return (levels - 3) * 123 - 109;
  return chosen * 123 - 114;
}

void RaidLogPopup::Awake() {
  GameObject* root = &gameObject();
  auto send = layerui::MessageSender(*root);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 34)->SetTouchable(true);
  layerui::MakeSprite("Frame", root, {0, -20, 0}, 660, 940, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 35);
  i_objGuild = GameObject::Create("Guild", root);
  i_spriteRibbon = layerui::MakeSprite("Ribbon", i_objGuild, {-250, 390, 0}, 70, 70, "guild_ribbon_0", Color::White(),
                                       36);
  i_labelGuild = layerui::MakeLabel("GuildName", i_objGuild, {-40, 405, 0}, 340, 34, 22, 36, kRaidLogPopupText);
  i_labelPoint = layerui::MakeLabel("GuildPoint", i_objGuild, {-40, 370, 0}, 340, 30, 18, 36, kRaidLogPopupText);
  i_labelRank = layerui::MakeLabel("GuildRank", i_objGuild, {220, 390, 0}, 160, 30, 18, 36, kRaidLogPopupText);
  const char* tabKeys[3] = {"RAID_LOG_TAB_BATTLE", "RAID_LOG_TAB_LEVEL", "RAID_LOG_TAB_WEEK"};
  const char* tabMethods[3] = {"OnClickBattleLog", "OnClickRankLog", "OnClickWeekRankLog"};
  const char* tabNames[3] = {"BattleLogTab", "LevelRankTab", "WeekRankTab"};
  for (int i = 0; i < 3; ++i)
    layerui::MakeButton(tabNames[i], root, {-210.0f + 210.0f * i, 315, 0}, 200, 56, Localization::Get(tabKeys[i]),
                        send(tabMethods[i]), nullptr, 37);
  i_objStrip = GameObject::Create("LevelStrip", root);
  // The order follows the values of LogType, since Draw and tabShown use the type as an index
  // here.
  for (int i = 0; i < 3; ++i) {
    i_objTabs[i] = GameObject::Create(i == 0 ? "BattleLog" : i == 1 ? "LevelRank" : "WeekRank", root);
  }
  for (int i = 0; i < kLogCells; ++i) {
    RaidLog* cell = RaidLog::Make(*i_objTabs[0], "Log" + std::to_string(i), 36);
    cell->gameObject().transform().SetLocalPosition({0, 230.0f - 100.0f * i, 0});
    m_logCells.push_back(cell);
  }
  // Set t belongs to tab t + 1, because tab 0 holds the battle rows. The level ranking starts
  // lower, at 130 instead of 230, to leave room for the strip at 255.
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < kRankCells; ++i) {
      RankRaidUserButton* cell = RankRaidUserButton::Make(*i_objTabs[t + 1]);
      cell->gameObject().transform().SetLocalPosition({0, (t == 0 ? 130.0f : 230.0f) - 110.0f * i, 0});
      m_rankCells[t].push_back(cell);
    }
  i_objEmpty = GameObject::Create("Empty", root);
  layerui::MakeLabel("EmptyText", i_objEmpty, {0, 0, 0}, 500, 40, 22, 37, kRaidLogPopupText)
      ->SetText(Localization::Get("RAID_LOG_EMPTY"));
  layerui::MakeButton("RaidLogCloseButton", root, {0, -430, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
                      send("OnClickClose"), nullptr, 37);
  // Puts the new parts into their starting state, which the guard in OnEnable prevents while they
  // don't exist yet.
  OnEnable();
}

// Hides the guild block, the tabs and the empty text, so nothing from an earlier opening is seen
// before an answer is drawn. The lists themselves are kept.
void RaidLogPopup::OnEnable() {
  if (!i_objGuild) return;
  i_objGuild->SetActive(false);
  for (GameObject* t : i_objTabs) t->SetActive(false);
  i_objEmpty->SetActive(false);
  m_logType = LogType::BATTLE_LOG;
}

bool RaidLogPopup::emptyShown() const { return i_objEmpty->activeSelf(); }
bool RaidLogPopup::tabShown(LogType t) const { return i_objTabs[static_cast<int>(t)]->activeSelf(); }

// Starts on the highest level: the given level is both the number of buttons and the first choice.
// A level of 0 leaves the strip without buttons.
void RaidLogPopup::GetServerData(int level, bool isPrevSeason) {
  m_nOpenLevel = m_nCurLevel = level;
  m_bIsPrevSeason = isPrevSeason;
  // The vector holds plain pointers, so the objects are destroyed through it before it is cleared.
  for (RaidLevelButton* b : m_levelButtons) GameObject::Destroy(&b->gameObject());
  m_levelButtons.clear();
  // The button callbacks hold this reference and test it at each call. Without a popup the chosen
  // level reads as 0, which matches no button, as levels start at 1.
  Ref<RaidLogPopup> self(this);
  for (int lv = 1; lv <= level; ++lv) {
    RaidLevelButton* b = RaidLevelButton::Make(
        *i_objStrip, lv, [self] { return self.Get() ? self.Get()->m_nCurLevel : 0; },
        [self](int picked) {
          if (RaidLogPopup* p = self.Get()) p->OnClickLevelSelect(picked);
        });
    m_levelButtons.push_back(b);
  }
  m_nStripOffset = StripOffset(level, m_nCurLevel);
  // The strip scrolls the chosen level into view; cells outside the popup's width are hidden.
  for (std::size_t i = 0; i < m_levelButtons.size(); ++i) {
    // With ten levels and offset 752, level 7 has i = 6 and lands at -752 + 738 - 240 = -254,
    // which is shown; level 6 lands at -377 and is hidden.
    const float x = -m_nStripOffset + kStripSpacing * static_cast<float>(i) - 240.0f;
    m_levelButtons[i]->gameObject().transform().SetLocalPosition({x, 255, 0});
    m_levelButtons[i]->gameObject().SetActive(x >= -300.0f && x <= 300.0f);
  }
  // The finished season's answer is read for both the log and the ranking, the running season's
  // first answer for the log alone.
  const std::string text = isPrevSeason ? net::raidmaze::RaidEndText(level) : net::raidmaze::RaidLogText();
  CWWWConnect::Instance().Connect(text, &gameObject(), isPrevSeason ? "SetInfo" : "SetLogInfo", "ErrorGetData");
}

// Level 0 asks for the week's ranking and leaves the current level alone, so returning to the
// level tab finds the earlier choice.
void RaidLogPopup::ChangeServerData(int level) {
  if (level != 0) m_nCurLevel = level;
  if (m_bIsPrevSeason)
    CWWWConnect::Instance().Connect(net::raidmaze::RaidEndText(level), &gameObject(), "SetInfo", "ErrorGetData");
  else
    CWWWConnect::Instance().Connect(net::raidmaze::RaidContText(level), &gameObject(), "SetContInfo", "ErrorGetData");
}

// The level is stored before the refresh because the buttons read it back through their callback.
void RaidLogPopup::OnClickLevelSelect(int level) {
  m_nCurLevel = level;
  for (RaidLevelButton* b : m_levelButtons) b->Refresh();
  ChangeServerData(level);
}

// Needs no request: the battle rows stay in their own list while rankings are loaded.
void RaidLogPopup::OnClickBattleLog() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_logType = LogType::BATTLE_LOG;
  Draw();
}

// Only the type changes at once. The page itself switches when the answer reaches Draw, so the old
// tab stays visible until then.
void RaidLogPopup::OnClickRankLog() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_logType = LogType::LEVEL_LOG;
  OnClickLevelSelect(m_nCurLevel);
}

void RaidLogPopup::OnClickWeekRankLog() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_logType = LogType::WEEK_LOG;
  ChangeServerData(0);
}

// Hides the popup without destroying it; its rows and buttons remain until the next GetServerData.
void RaidLogPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

// The flags choose which lists are replaced; the other list keeps its rows. An answer that can't
// be read is logged and returns before anything is touched or drawn.
void RaidLogPopup::ReadGuildAndLog(const std::string& answer, bool withRanking, bool withLog) {
  const auto a = net::raidmaze::ReadRaidLog(answer);
  if (!a) {
    log::Warning("raid", "the raid log cannot be read: " + a.error());
    return;
  }
  if (withLog) {
    i_labelGuild->SetText(Colored(a->guildName, a->guildColor));
    i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", a->guildSymbol));
    i_labelPoint->SetText(a->score != 0 ? Format("{0:#,###}", a->score) : std::string("-"));
    i_labelRank->SetText(a->rank != 0 ? Format(Localization::Get("RANKING"), a->rank) : std::string("-"));
    i_objGuild->SetActive(true);
    m_listBattleLog.clear();
    for (const auto& e : a->logs) {
      const std::string boss = Localization::Get(Format("ENEMY_NAME_{0}", e.defenseNo));
      // The entry carries only the helper's number; the name and hero record are looked up in the
      // answer's helper list. When no helper matches, the row gets "0" as its record, which
      // RaidLog shows as the empty mark, and a text without a helper name.
      const auto h = std::find_if(a->helpers.begin(), a->helpers.end(),
                                  [&e](const auto& x) { return x.first == e.helpNo; });
      if (h != a->helpers.end())
        m_listBattleLog.push_back(
            {h->second.heroText,
             Format(Localization::Get("RAID_BATTLE_LOG"), e.userName, h->second.name, boss, e.point), e.regDate});
      else
        m_listBattleLog.push_back({"0",
                                   Format(Localization::Get("RAID_BATTLE_LOG_NO_HELPER"), e.userName, boss, e.point),
                                   e.regDate});
    }
    // Orders by ascending SortKey and not by the raw date; rows with equal keys keep the order of
    // the answer.
    std::stable_sort(m_listBattleLog.begin(), m_listBattleLog.end(), [](const RaidLogRow& x, const RaidLogRow& y) {
      return GuildWarHistoryLog::SortKey(x.date) < GuildWarHistoryLog::SortKey(y.date);
    });
  }
  if (withRanking) {
    m_listContLog.clear();
    for (const auto& r : a->ranking) {
      RaidUserRankInfo info;
      info.nRank = r.rank;
      info.nUserId = r.id;
      info.nScore = r.point;
      // A ranked member without details is shown with the numbers alone.
      info.strUserName = r.hasDetail ? net::ranking::ShownName(r.name, ColorId(r.color)) : std::string();
      info.nUserLv = r.level;
      info.strUserHeroData = r.hero;
      m_listContLog.push_back(std::move(info));
    }
  }
  Draw();
}

// Sets the type before reading, so this answer brings up the battle tab even if another tab was
// tapped while it was under way. The two methods below keep the tab chosen last.
void RaidLogPopup::SetLogInfo(const std::string& answer) {
  m_logType = LogType::BATTLE_LOG;
  ReadGuildAndLog(answer, false, true);
}
void RaidLogPopup::SetInfo(const std::string& answer) { ReadGuildAndLog(answer, true, true); }
void RaidLogPopup::SetContInfo(const std::string& answer) { ReadGuildAndLog(answer, true, false); }

// Shows the page of the current type and fills its cells from the front of the list. With two
// rows, the first two cells are filled and the others hidden.
void RaidLogPopup::Draw() {
  const int shown = static_cast<int>(m_logType);
  for (int i = 0; i < 3; ++i) i_objTabs[i]->SetActive(i == shown);
  i_objStrip->SetActive(m_logType == LogType::LEVEL_LOG);
  for (RaidLevelButton* b : m_levelButtons) b->Refresh();
  if (m_logType == LogType::BATTLE_LOG) {
    for (std::size_t i = 0; i < m_logCells.size(); ++i) {
      const bool has = i < m_listBattleLog.size();
      m_logCells[i]->gameObject().SetActive(has);
      if (has) m_logCells[i]->SetInfo(m_listBattleLog[i]);
    }
    i_objEmpty->SetActive(m_listBattleLog.empty());
    // Overrides the switch above: an empty battle log hides its whole tab, so tabShown is false
    // for it. An empty ranking leaves its tab active with its cells hidden.
    i_objTabs[0]->SetActive(!m_listBattleLog.empty());
    return;
  }
  // LEVEL_LOG is 1 and uses set 0, WEEK_LOG is 2 and uses set 1. The return above keeps BATTLE_LOG
  // from giving index -1.
  auto& cells = m_rankCells[shown - 1];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool has = i < m_listContLog.size();
    cells[i]->gameObject().SetActive(has);
    if (has) cells[i]->SetRankUser(m_listContLog[i]);
  }
  i_objEmpty->SetActive(m_listContLog.empty());
}

}  // namespace guild
