/*
 * Turns the text of a war-log answer into battle rows and member totals and shows them on two tabs
 * of a popup. SetInfo reads the answer, Tally merges and counts it without touching the popup, and
 * Draw copies the two resulting lists into cells that Awake built once; entries beyond the number
 * of cells are not drawn. The buttons send messages by name to the handlers bound in Bind. A lobby
 * route reaches the same log through a helper component that waits for the result view.
 */
#include "guild/war/GuildWarLogPopup.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/war/GuildWarContributionDetail.h"
#include "guild/war/GuildWarHistoryLog.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarResult.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

const Color kGuildWarLogPopupText = Color::FromBytes(0xe8, 0xec, 0xf4);

// The member's leader from "hero_exp_fusion_skin_type[_potential]".
HeroInfo LeaderOf(const std::string& text) {
  const std::vector<std::string> p = tavrik::CommonExtension::Split(text, '_');
  // Absent fields count as 0, so a short text still yields a hero: "101_5000_2" gives hero 101
  // with experience 5000, fusion 2, and skin and type 0.
  auto part = [&p](std::size_t i) { return i < p.size() ? CUtils::ParseInt(p[i]) : 0; };
  const int heroId = part(0);
  // The text carries no skill levels, so both are passed as 1, and the level is worked out from
  // the experience.
  HeroInfo h = CGameManager::Instance().GenerateHeroInfoData(heroId, CUtils::GetHeroLevelByExp(heroId, part(1)),
                                                             part(2), part(3), part(4), 1, 1, true, 0, 0, 0, 0, 0, "",
                                                             0);
  if (p.size() > 5) h.nSubStat1 = part(5);
  return h;
}

// Waits on the lobby for the guild-war panel's result view, then opens the war's log once.
class WarLogRouteStep : public engine::Component {
  ENGINE_COMPONENT(WarLogRouteStep, engine::Component)
 public:
  static void Bind(engine::ClassBinder<WarLogRouteStep>&) {}

 protected:
  // Each early return means trying again at the next update: no lobby yet, a panel switch still
  // running, or the result not shown. Once the result is shown the component destroys itself,
  // whether or not the cast succeeds, so the log is opened at most once.
  void Update() override {
    CLobbyUIManager* lobby = CLobbyUIManager::Find();
    if (!lobby || lobby->IsPanelSwitch()) return;
    GameObject* o = lobby->Panel(LobbyMenu::GUILD_WAR_INFO);
    GuildWarInfoPanel* panel = o ? o->GetComponent<GuildWarInfoPanel>() : nullptr;
    if (!panel || !panel->resultShown()) return;
    if (auto* result = dynamic_cast<GuildWarResult*>(panel->result())) result->OnClickLog();
    GameObject::Destroy(this);
  }
};

}  // namespace

// The route cannot open the log in the same call, since the result view has to be shown first; it
// leaves a WarLogRouteStep on the lobby object to finish the job.
void GuildWarLogPopup::RegisterRoute() {
  LobbyRoutes::Register("war:log", [](GameObject& ui) {
    // As a returning player sees it: the panel's first-visit picture tutorial already seen.
    CUserData::Instance().SetTutorialDone(GuildWarInfoPanel::kTutorialStep);
    if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>()) m->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
    ui.AddComponent<WarLogRouteStep>();
  });
}

// These names must match the ones Awake passes to send, or the buttons reach no handler.
void GuildWarLogPopup::Bind(ClassBinder<GuildWarLogPopup>& b) {
  b.Method("OnClickBattleRecord", &GuildWarLogPopup::OnClickBattleRecord);
  b.Method("OnClickContribution", &GuildWarLogPopup::OnClickContribution);
  b.Method("OnClickClose", &GuildWarLogPopup::OnClickClose);
}

// Gives the same popup as the other overload; the panel is neither stored nor consulted.
GuildWarLogPopup* GuildWarLogPopup::Make(GameObject& parent, GuildWarInfoPanel&) { return Make(parent); }

GuildWarLogPopup* GuildWarLogPopup::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("GuildWarLogPopup", &parent);
  return root->AddComponent<GuildWarLogPopup>();
}

void GuildWarLogPopup::Awake() {
  GameObject* root = &gameObject();
  auto send = layerui::MessageSender(*root);
  // Touchable, so that the shade takes the taps meant for what lies behind the popup.
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 58)->SetTouchable(true);
  layerui::MakeSprite("Frame", root, {0, -10, 0}, 660, 900, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 60);
  layerui::MakeLabel("Title", root, {0, 400, 0}, 560, 44, 28, 61, kGuildWarLogPopupText)
      ->SetText(Localization::Get("GUILD_WAR_LOG"));
  layerui::MakeButton("BattleTabButton", root, {-150, 335, 0}, 280, 56, Localization::Get("GUILD_WAR_LOG_TAB_BATTLE"),
                      send("OnClickBattleRecord"), nullptr, 62);
  layerui::MakeButton("MemberTabButton", root, {150, 335, 0}, 280, 56, Localization::Get("GUILD_WAR_LOG_TAB_MEMBER"),
                      send("OnClickContribution"), nullptr, 62);
  i_objBattleTab = GameObject::Create("BattleTab", root);
  // The cells are 76 apart, at y = 260, 184, 108 and so on, which leaves a gap of 6 between rows
  // of height 70.
  for (int i = 0; i < kBattleCells; ++i) {
    GuildWarLogDetail* cell = GuildWarLogDetail::Make(*i_objBattleTab, "Battle" + std::to_string(i));
    cell->gameObject().transform().SetLocalPosition({0, 260.0f - 76.0f * i, 0});
    m_battleCells.push_back(cell);
  }
  i_objMemberTab = GameObject::Create("MemberTab", root);
  for (int i = 0; i < kMemberCells; ++i) {
    GuildWarContributionDetail* cell = GuildWarContributionDetail::Make(*i_objMemberTab, "Member" + std::to_string(i));
    cell->gameObject().transform().SetLocalPosition({0, 240.0f - 136.0f * i, 0});
    m_memberCells.push_back(cell);
  }
  i_objEmpty = GameObject::Create("Empty", root);
  layerui::MakeLabel("EmptyText", i_objEmpty, {0, 0, 0}, 500, 40, 22, 63, kGuildWarLogPopupText)
      ->SetText(Localization::Get("GUILD_WAR_LOG_EMPTY"));
  i_objEmpty->SetActive(false);
  layerui::MakeButton("LogCloseButton", root, {0, -400, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
                      send("OnClickClose"), nullptr, 62);
  // Both lists are still empty at this point, so this hides all the cells until SetInfo brings
  // data.
  Draw();
}

// Makes the popup open on the battle tab; Awake leaves both tabs active, so one has to be hidden
// here. The check covers an enable that comes before Awake has created the tabs.
void GuildWarLogPopup::OnEnable() {
  if (!i_objBattleTab) return;
  i_objBattleTab->SetActive(true);
  i_objMemberTab->SetActive(false);
}

bool GuildWarLogPopup::battleTabShown() const { return i_objBattleTab->activeSelf(); }
bool GuildWarLogPopup::memberTabShown() const { return i_objMemberTab->activeSelf(); }
bool GuildWarLogPopup::emptyShown() const { return i_objEmpty->activeSelf(); }
GuildWarLogDetail* GuildWarLogPopup::battleCell(int i) const {
  return i >= 0 && i < static_cast<int>(m_battleCells.size()) ? m_battleCells[static_cast<std::size_t>(i)] : nullptr;
}

// The name is that of the member the entry belongs to. The defence texts take the enemy first,
// because there the enemy is the attacker. A status outside these four gives an empty text.
std::string GuildWarLogPopup::GetBattleLogDesc(const std::string& name, const std::string& enemy, int status) {
  switch (status) {
    case 1: return Format(Localization::Get("GUILD_WAR_LOG_ATTACK_WIN"), name, enemy);
    case -1: return Format(Localization::Get("GUILD_WAR_LOG_ATTACK_LOSE"), name, enemy);
    case 2: return Format(Localization::Get("GUILD_WAR_LOG_DEFENSE_WIN"), enemy, name);
    case -2: return Format(Localization::Get("GUILD_WAR_LOG_DEFENSE_LOSE"), enemy, name);
    default: return {};
  }
}

// Works in stages that depend on their order: list the members, merge the battle entries, reduce
// each merged status to a value from -2 to 2, then build the rows and add up each member's totals.
GuildWarLogTally GuildWarLogPopup::Tally(const net::guildwar::LogAnswer& a) {
  GuildWarLogTally t;
  for (const auto& m : a.members) {
    GuildWarMemberLogInfo info;
    info.nUserId = m.userId;
    info.nLevel = m.level;
    info.nRank = m.rank;
    info.nAttackCount = m.enterCount;
    // Starts at the full three crowns; each lost defence record takes one away further down.
    info.nDefenseCrown = 3;
    info.heroInfo = LeaderOf(m.leader);
    t.members.push_back(std::move(info));
  }
  // With a lower revision no battle is counted, so no member becomes active and both lists come
  // back empty.
  if (a.revision >= 1) {
    // Entries of one member against one opponent in one group and of one kind are one record.
    std::map<std::string, std::size_t> seen;
    for (const auto& b : a.battles) {
      const std::string key = b.userId + "_" + b.battleUser + "_" + b.groupId + "_" +
                              std::to_string(std::abs(b.status));
      if (const auto it = seen.find(key); it != seen.end()) {
        // Only crowns and status are summed; names and end time stay those of the first entry. Two
        // attack entries with status 1 and crowns 2 and 1 become one record with nCrown 3 and
        // nStatus 2.
        t.records[it->second].nCrown += b.crown;
        t.records[it->second].nStatus += b.status;
        continue;
      }
      GuildWarBattleLogInfo r;
      r.nUserId = CUtils::ParseLong(b.userId);
      r.nCrown = b.crown;
      // Players' names, shown as typed.
      r.strName = engine::ui::ColorMarks::EscapeName(b.name);
      r.strEnemyName = engine::ui::ColorMarks::EscapeName(b.enemyName);
      // Clamped before the cast because the record holds an int: a negative time becomes 0 and a
      // huge one stops at INT32_MAX instead of wrapping.
      r.nETime = static_cast<int>(std::clamp<std::int64_t>(b.endTime, 0, INT32_MAX));
      r.nStatus = b.status;
      r.nLogType = std::abs(b.status);
      // Stored before the push, so the size is the index the new record is about to get. An index
      // stays valid when the vector grows, which a pointer would not.
      seen.emplace(key, t.records.size());
      t.records.push_back(std::move(r));
    }
    for (auto& r : t.records) {
      // Brings the summed status back to one of the values the code below switches on: a sum of 2
      // with nLogType 1 becomes 1, and a sum of -6 with nLogType 2 becomes -2.
      const int sign = r.nStatus > 0 ? 1 : r.nStatus < 0 ? -1 : 0;
      r.nStatus = r.nLogType == 1 ? sign : sign * 2;
    }
    for (const auto& r : t.records) {
      // A record whose sum is 0 gets no row in the battle list, but below it still counts as a
      // temporary attack and makes its member active.
      if (r.nStatus != 0)
        t.rows.push_back({GetBattleLogDesc(r.strName, r.strEnemyName, r.nStatus), r.nETime, r.nCrown, r.nStatus});
      for (auto& m : t.members) {
        if (m.nUserId != r.nUserId) continue;
        // The answer's member entries give no name above, so it is taken from the battle record.
        m.strName = r.strName;
        switch (r.nStatus) {
          case 0: ++m.nTempAttackCount; break;
          case 1:
            ++m.nAttackWin;
            m.nAttackCrown += r.nCrown;
            break;
          case -1: ++m.nAttackLose; break;
          case 2: ++m.nDefenseWin; break;
          case -2:
            ++m.nDefenseLose;
            // A fourth lost defence record would push the count below 0; it is held at 0 and
            // logged.
            if (--m.nDefenseCrown < 0) {
              m.nDefenseCrown = 0;
              log::Error("guildwar", "Error Guild Log");
            }
            break;
          default: break;
        }
        m.isActive = true;
      }
    }
    // Newest first: the ten-digit text of the time left to the last second, ascending.
    std::stable_sort(t.rows.begin(), t.rows.end(), [](const GuildWarLogRow& x, const GuildWarLogRow& y) {
      // The sort is stable, so rows with equal keys keep their order from the answer.
      return GuildWarHistoryLog::SortKey(x.endTime) < GuildWarHistoryLog::SortKey(y.endTime);
    });
  }
  // Drops the members without a battle record, who would otherwise fill cells with nothing but
  // zeros and full defence crowns.
  std::erase_if(t.members, [](const GuildWarMemberLogInfo& m) { return !m.isActive; });
  return t;
}

void GuildWarLogPopup::SetInfo(const std::string& answer) {
  // Comes before the answer is read, so the popup is shown even if reading fails.
  gameObject().SetActive(true);
  const auto a = net::guildwar::ReadLog(answer);
  if (!a) {
    // No rows are drawn from an unreadable answer; the last view stays.
    log::Warning("guildwar", "the war log answer cannot be read: " + a.error());
    return;
  }
  GuildWarLogTally t = Tally(*a);
  m_listBattleLog = std::move(t.rows);
  m_listGuildMemberLog = std::move(t.members);
  // Reads both lists, so they have to be replaced first.
  Draw();
  // Follows the battle entries as sent, not the merged rows.
  i_objEmpty->SetActive(a->battles.empty());
}

void GuildWarLogPopup::Draw() {
  for (std::size_t i = 0; i < m_battleCells.size(); ++i) {
    // Cell i shows entry i: with three rows, cells 0 to 2 are filled and the rest hidden, which
    // also clears what a longer list left behind.
    const bool has = i < m_listBattleLog.size();
    m_battleCells[i]->gameObject().SetActive(has);
    if (has) m_battleCells[i]->SetInfo(m_listBattleLog[i]);
  }
  for (std::size_t i = 0; i < m_memberCells.size(); ++i) {
    const bool has = i < m_listGuildMemberLog.size();
    m_memberCells[i]->gameObject().SetActive(has);
    if (has) m_memberCells[i]->SetInfo(m_listGuildMemberLog[i]);
  }
}

void GuildWarLogPopup::OnClickBattleRecord() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // SwitchTab is a plain toggle, so without this check a click on the tab already open would leave
  // it.
  if (!i_objBattleTab->activeSelf()) SwitchTab();
}

void GuildWarLogPopup::OnClickContribution() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!i_objMemberTab->activeSelf()) SwitchTab();
}

// Derives both states from the battle tab alone, so exactly one tab is active afterwards.
void GuildWarLogPopup::SwitchTab() {
  const bool battle = !i_objBattleTab->activeSelf();
  i_objBattleTab->SetActive(battle);
  i_objMemberTab->SetActive(!battle);
}

// Hides the popup without destroying it; cells and lists remain, and SetInfo can show it again.
void GuildWarLogPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

}  // namespace guild
