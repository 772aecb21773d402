/*
 * Shows the guild's running quest in the lobby and leads the player to the mode that advances it.
 * Make builds the widgets once; CheckGuildMission then hides the body and requests the quest, and
 * the answer arrives in SetData, which counts the participants and passes the result to
 * SetQuestData to fill and show the view. The member list and quest kind kept from that answer
 * serve the two buttons: ShowMembersInfo opens the list, MoveToQuest looks the kind up in a rule
 * table. A completed quest swaps the progress bars and the go-to button for a reset time and two
 * alternating texts.
 */
#include "guild/quests/GuildQuestInfo.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITween.h"
#include "guild/GuildRecords.h"
#include "guild/members/GuildQuestJoinMemberPopup.h"
#include "guild/quests/GuildQuestBars.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr const char* kGuildQuestInfoArea = "guild";
constexpr int kDepth = 44;  // above the lobby popup's frame
constexpr float kNextFade = 1.6f;

// Labels sit at kDepth + 2 so that they draw over a bar's track (kDepth) and its fill (kDepth +
// 1).
engine::ui::Label* MakeText(const char* name, GameObject* parent, engine::Vec3 pos, int w, int h, int size) {
  engine::ui::Label* l = layerui::MakeLabel(name, parent, pos, w, h, size, kDepth + 2);
  l->SetOverflow(engine::ui::Overflow::ShrinkContent);
  return l;
}

engine::ui::ProgressBar* MakeBar(const char* name, GameObject* parent, engine::Vec3 pos, int w, int h, Color fill) {
  engine::ui::Sprite* track = layerui::MakeSprite(name, parent, pos, w, h, "bar_track",
                                                  Color::FromBytes(0x20, 0x24, 0x30), kDepth);
  auto* bar = track->gameObject().AddComponent<engine::ui::ProgressBar>();
  // The fill hangs on the track's left edge with a left pivot, so it grows to the right: a bar 370
  // wide places it at x = -185.
  engine::ui::Sprite* f = layerui::MakeSprite("Fill", &track->gameObject(), {-w * 0.5f, 0, 0}, w, h, "bar_fill", fill,
                                              kDepth + 1);
  f->SetPivot(engine::ui::Pivot::Left);
  bar->SetForeground(f, w);
  bar->SetValue(0.0f);
  return bar;
}

// One row of the go-to table: the checks before leaving, and where to.
struct MoveRule {
  int level = 0;            // the player level the mode needs; 0 none
  bool arenaEvent = false;  // an active arena opening event is needed
  bool mazeOpen = false;    // the maze must be open ("MAZE_OPEN" not 0)
  bool sound = true;        // the world-map sound
  bool close = true;        // the common popup closes
  bool worldChat = false;   // the world chat opens in place of a panel
  LobbyMenu menu = LobbyMenu::MAIN;
};

// The braces fill MoveRule by position, so a field added or moved there changes every row here. A
// kind without a row gives no rule, and MoveToQuest then does nothing.
std::optional<MoveRule> RuleOf(GuildQuestType type) {
  using T = GuildQuestType;
  switch (type) {
    case T::GMISSION_INFINITY_START:
    case T::GMISSION_INFINITY_CLEAR: return MoveRule{8, false, false, true, true, false, LobbyMenu::INFINITY_INFO};
    case T::GMISSION_COLOSSEUM_START:
    case T::GMISSION_COLOSSEUM_WIN:
    case T::GMISSION_GET_SOULSTONE: return MoveRule{6, false, false, true, true, false, LobbyMenu::PVP_INFO};
    case T::GMISSION_SPECIAL_START: return MoveRule{0, false, false, false, true, false, LobbyMenu::SPECIAL_STAGE};
    // With worldChat set the menu is not used; MAIN only fills the position.
    case T::GMISSION_NEW_MEMBER: return MoveRule{0, false, false, false, true, true, LobbyMenu::MAIN};
    case T::GMISSION_ARENA_CLEAR:
    case T::GMISSION_ARENA_WIN: return MoveRule{20, true, false, true, true, false, LobbyMenu::ARENA_INFO};
    case T::GMISSION_MAZE_WIN:
    case T::GMISSION_MAZE_REWARD: return MoveRule{30, false, true, true, false, false, LobbyMenu::MAZE_INFO};
    case T::GMISSION_STAGE_CLEAR:
    case T::GMISSION_GET_COIN:
    case T::GMISSION_WITH_HELPER: return MoveRule{0, false, false, true, true, false, LobbyMenu::DUNGEON};
  }
  return std::nullopt;
}

bool ArenaOpen() {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::ARENA_OPEN && CUtils::IsEventActiveByEventInfo(e)) return true;
  return false;
}

// A missing key reads as 0, which for "MAZE_OPEN" means closed and for "ARENA_OPEN_TIME" means
// midnight UTC.
int Setting(const char* key) {
  const int* v = CGameManager::Instance().GameData().dicZLSetting.Find(key);
  return v ? *v : 0;
}

// Today's arena opening hour, in the device's zone.
std::string ArenaHourText() {
  return ResetTimeText(Setting("ARENA_OPEN_TIME"), CUtils::GetServerTime(), engine::WallClock::LocalOffsetSeconds());
}

}  // namespace

void GuildQuestInfo::Bind(engine::ClassBinder<GuildQuestInfo>& b) {
  b.Method("CheckGuildMission", &GuildQuestInfo::CheckGuildMission);
  // CheckGuildMission passes this method to the request by its text name, so the two strings must
  // stay equal.
  b.Method("SetData", &GuildQuestInfo::SetData);
  b.Method("ShowMembersInfo", &GuildQuestInfo::ShowMembersInfo);
  b.Method("MoveToQuest", &GuildQuestInfo::MoveToQuest);
}

// Builds the whole view under `parent` without requesting any data; the texts and bars that depend
// on a quest are filled later by SetQuestData.
GuildQuestInfo* GuildQuestInfo::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("GuildQuestInfo", &parent);
  auto* v = o->AddComponent<GuildQuestInfo>();
  GameObject* body = GameObject::Create("Body", o);
  v->i_objBody = body;
  v->i_labelTitle = MakeText("Title", body, {0, 220, 0}, 480, 40, 26);

  // The rewards: completion, participation and the top contributors' gems.
  MakeText("NormalTitle", body, {-200, 176, 0}, 170, 28, 18)->SetText(Localization::Get("GUILD_QUEST_REWARD_NORMAL"));
  MakeText("PlayTitle", body, {-40, 176, 0}, 150, 28, 18)->SetText(Localization::Get("GUILD_QUEST_REWARD_PLAY"));
  v->m_rewardNormal = GuildQuestReward::Make("NormalReward", body, {-200, 105, 0}, kDepth);
  v->m_rewardPlay = GuildQuestReward::Make("PlayReward", body, {-40, 105, 0}, kDepth);
  v->i_labelTopTitle = MakeText("TopTitle", body, {165, 176, 0}, 250, 28, 18);
  v->i_spriteTopIcon = layerui::MakeSprite("TopIcon", body, {165, 118, 0}, 56, 56, "00_gem_icon", Color::White(),
                                           kDepth + 1);
  v->i_labelTopValue = MakeText("TopValue", body, {165, 72, 0}, 250, 28, 20);

  // The progress: the guild's points, the player's, the members who took part.
  v->i_objProgress = GameObject::Create("Progress", body);
  struct Row {
    const char* name;
    const char* key;
    float y;
    Color fill;
  };
  const Row rows[] = {{"QuestBar", "GUILD_QUEST_PROGRESS_GUILD", 10, Color::FromBytes(0x3c, 0xa0, 0x5a)},
                      {"MyBar", "GUILD_QUEST_PROGRESS_MY", -45, Color::FromBytes(0x3c, 0x78, 0xd2)},
                      {"MemberBar", "GUILD_QUEST_PROGRESS_MEMBER", -100, Color::FromBytes(0xd2, 0x96, 0x3c)}};
  // These two arrays run parallel to `rows`: index 0 is the guild's bar, 1 the player's, 2 the
  // members'. They hold the addresses of the fields, so the loop stores each new widget straight
  // into the view.
  engine::ui::ProgressBar** bars[] = {&v->i_barQuest, &v->i_barMy, &v->i_barMember};
  engine::ui::Label** labels[] = {&v->i_labelQuest, &v->i_labelMy, &v->i_labelMember};
  for (int i = 0; i < 3; ++i) {
    MakeText((std::string(rows[i].name) + "Title").c_str(), v->i_objProgress, {-205, rows[i].y, 0}, 150, 30, 18)
        ->SetText(Localization::Get(rows[i].key));
    *bars[i] = MakeBar(rows[i].name, v->i_objProgress, {70, rows[i].y, 0}, 370, 34, rows[i].fill);
    *labels[i] = MakeText((std::string(rows[i].name) + "Label").c_str(), v->i_objProgress, {70, rows[i].y, 0}, 360, 30,
                          18);
  }

  // The buttons.
  v->i_objMove = &layerui::MakeButton(
                      "QuestMoveButton", body, {-110, -190, 0}, 190, 56, Localization::Get("GUILD_QUEST_BUTTON_MOVE"),
                      [v] { v->MoveToQuest(); }, nullptr, kDepth + 2)
                      ->gameObject();
  // No pointer to this button is kept: SetComplete never hides it, so the member list can be
  // opened in the completed state too.
  layerui::MakeButton(
      "QuestMembersButton", body, {110, -190, 0}, 190, 56, Localization::Get("GUILD_QUEST_BUTTON_MEMBERS"),
      [v] { v->ShowMembersInfo(); }, nullptr, kDepth + 2);

  // The completed state: its mark, description, the reset time and the two next-quest texts.
  v->i_objComplete = GameObject::Create("Complete", body);
  layerui::MakeSprite("CompleteIcon", v->i_objComplete, {-230, -40, 0}, 70, 70, "guild_quest_complete",
                      Color::FromBytes(0xe6, 0xb4, 0x32), kDepth + 1);
  MakeText("CompleteDesc", v->i_objComplete, {40, -10, 0}, 440, 34, 22)
      ->SetText(Localization::Get("GUILD_QUEST_COMPLETE_DESC"));
  v->i_labelReset = MakeText("ResetTime", v->i_objComplete, {40, -55, 0}, 440, 30, 20);
  // Both texts take the same position, so only one may be visible at a time. They start
  // transparent with their fades switched off, until SetComplete starts the first one.
  for (int i = 0; i < 2; ++i) {
    engine::ui::Label* l = MakeText(i == 0 ? "Next1" : "Next2", v->i_objComplete, {40, -100, 0}, 440, 30, 18);
    l->SetText(Localization::Get(i == 0 ? "GUILD_QUEST_NEXT_DESC_1" : "GUILD_QUEST_NEXT_DESC_2"));
    l->SetAlpha(0.0f);
    auto* fade = l->gameObject().AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = kNextFade;
    fade->SetEnabled(false);
    v->i_labelNext[i] = l;
    v->i_tweenNext[i] = fade;
  }
  for (int i = 0; i < 2; ++i) {
    // When one text has faded in, it goes out and the other starts from its beginning.
    v->i_tweenNext[i]->AddOnFinished([v, i] { v->PlayNext(1 - i); });
  }
  v->i_objComplete->SetActive(false);
  return v;
}

// Rewinding the finished fade makes its text transparent again before the other one starts. As
// each fade's end calls this with the other index (0 ends, 1 plays, 1 ends, 0 plays), the two
// texts alternate without a timer.
void GuildQuestInfo::PlayNext(int which) {
  i_tweenNext[1 - which]->ResetToBeginning();
  i_tweenNext[which]->ResetToBeginning();
  i_tweenNext[which]->PlayForward();
}

void GuildQuestInfo::CheckGuildMission() {
  // Hidden before the request, so an earlier quest is not on screen while the answer is awaited;
  // only SetQuestData shows the body again.
  i_objBody->SetActive(false);
  CWWWConnect::Instance().Connect(net::guild::QuestOpenText(), &gameObject(), "SetData", "");
}

void GuildQuestInfo::SetData(const std::string& answer) {
  auto read = net::guild::ReadQuestOpen(answer);
  // An unreadable answer returns before any field is changed, so the member list and the quest
  // kind keep their earlier values.
  if (!read) {
    engine::log::Warning(kGuildQuestInfoArea, "the guild quest answer: " + read.error() + "; the last view stays");
    return;
  }
  const UserInfo& user = CUserData::Instance().userInfoData;
  // Without a quest the goal is 0, but the member records are still built and kept.
  const int goal = read->quest ? read->quest->nGoal : 0;
  std::vector<GuildMemberInfo> members;
  int joinCount = 0, myPoint = 0;
  for (const net::guild::MemberRow& row : read->members) {
    GuildMemberInfo m = MakeGuildMember(row, user.nWorldId, goal);
    // Taking part means having at least one point; the player's own points stay 0 if the player is
    // not in the list.
    if (m.nPoint > 0) ++joinCount;
    if (m.nUserId == user.nUserId) myPoint = m.nPoint;
    members.push_back(std::move(m));
  }
  m_guildMembers = members;
  if (!read->quest) return;  // no quest runs: the body stays hidden
  // A copy, because the player's points and the two member counts are worked out here from the
  // rows: 30 rows of which 12 have points show as 12/30.
  net::guild::QuestObject quest = *read->quest;
  quest.nMyPoint = myPoint;
  quest.nMemberCount = static_cast<int>(read->members.size());
  quest.nJoinCount = joinCount;
  SetQuestData(quest, members);
}

void GuildQuestInfo::SetQuestData(const net::guild::QuestObject& quest, const std::vector<GuildMemberInfo>& members) {
  i_objBody->SetActive(true);
  // The inner Format builds the text key, such as "GUILD_QUEST_TITLE_3" for type 3; the outer one
  // puts the goal into the translated text.
  i_labelTitle->SetText(Format(Localization::Get(Format("GUILD_QUEST_TITLE_{0}", quest.nType)), quest.nGoal));
  i_labelTopTitle->SetText(Format(Localization::Get("GUILD_QUEST_CONTRIBUTE_REWARD_DESC"),
                                  CUtils::GetGuildQuestRewardLimit(quest.nType)));
  SetRewards(quest);
  SetProgress(quest);
  SetComplete(quest.nCount == quest.nGoal);
  m_guildMembers = members;
  // A missing or unknown name leaves m_guildQuestType as it was; while that is empty, MoveToQuest
  // returns at once.
  if (quest.strName) {
    if (auto type = GuildQuestTypeByName(*quest.strName)) m_guildQuestType = type;
    else
      engine::log::Warning(kGuildQuestInfoArea,
                           "a guild quest of an unknown kind \"" + *quest.strName + "\"; the go-to stays");
  }
  if (quest.nQuestId) {
    const int id = *quest.nQuestId;
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    // Compared before the new id is stored below, otherwise no quest would ever count as new. With
    // 41 stored, an answer of 42 is new and the next 42 is not; id 0 never counts as new.
    const bool isNew = id != 0 && id != settings.GetInt(kStoredQuestKey, 0);
    CUserData::Instance().SetGuildQuestInfo(isNew, id);
    settings.SetInt(kStoredQuestKey, id);
    settings.Save();
  }
}

void GuildQuestInfo::SetRewards(const net::guild::QuestObject& quest) {
  m_rewardNormal.Set(quest.strRewardNormal);
  m_rewardPlay.Set(quest.strRewardPlay);
  // Below 1 there are no gems to show, so the icon and the amount go; the title above them stays.
  const bool top = quest.nRewardTop >= 1;
  i_labelTopValue->gameObject().SetActive(top);
  i_spriteTopIcon->gameObject().SetActive(top);
  if (!top) {
    i_labelTopValue->SetText("");
    return;
  }
  i_labelTopValue->SetText(Format(Localization::Get("GUILD_QUEST_CONTRIBUTE_REWARD_VALUE"), quest.nRewardTop));
}

void GuildQuestInfo::SetProgress(const net::guild::QuestObject& q) {
  const std::string countInfo = Localization::Get("QUEST_COUNT_INFO");
  // Guards the division: without members the bar and its label are left untouched. The casts
  // matter too, as 12 / 30 in whole numbers would be 0 instead of 0.4.
  if (q.nMemberCount >= 1) {
    i_barMember->SetValue(static_cast<float>(q.nJoinCount) / static_cast<float>(q.nMemberCount));
    i_labelMember->SetText(Format("{0}/{1}", q.nJoinCount, q.nMemberCount));
  }
  // A goal of 0 still draws both bars (full once any point is made) rather than keeping the
  // figures of an earlier quest.
  i_barQuest->SetValue(ContributionRatio(q.nCount, q.nGoal));
  // PercentText brings no percent sign, so the pattern adds it: 550 of 1000 starts with
  // "55.0%(550/", followed by the goal in the QUEST_COUNT_INFO wording.
  i_labelQuest->SetText(Format("{0}%({1}/{2})", PercentText(q.nCount, q.nGoal), q.nCount, Format(countInfo, q.nGoal)));
  // The player's bar is measured against the guild's goal, not against the points made so far: 50
  // points towards 1000 fill 5%, whatever the others added.
  i_barMy->SetValue(ContributionRatio(q.nMyPoint, q.nGoal));
  i_labelMy->SetText(Format("{0}%({1})", PercentText(q.nMyPoint, q.nGoal), Format(countInfo, q.nMyPoint)));
}

void GuildQuestInfo::SetComplete(bool complete) {
  i_objProgress->SetActive(!complete);
  i_objMove->SetActive(!complete);
  i_objComplete->SetActive(complete);
  if (!complete) return;
  // Worked out once, when the completed state is shown; the text does not change until the next
  // SetComplete(true).
  i_labelReset->SetText(Format(Localization::Get("GUILD_QUEST_RESET_DESC"), ArenaHourText()));
  // Puts the pair back to a known start, since a repeated answer can arrive in the middle of a
  // fade. The second fade is switched off so that only the first runs; from its end on PlayNext
  // keeps them alternating.
  for (engine::ui::Label* l : i_labelNext) l->SetAlpha(0.0f);
  i_tweenNext[1]->SetEnabled(false);
  i_tweenNext[1]->ResetToBeginning();
  i_tweenNext[0]->ResetToBeginning();
  i_tweenNext[0]->PlayForward();
}

void GuildQuestInfo::ShowMembersInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Opens with the members of the last answer that could be read; no new request is sent.
  GuildQuestJoinMemberPopup::Open(m_guildMembers);
}

// Every check comes before the first effect, so a refused move makes no world-map sound, closes
// nothing and does not call onMoved. For a maze quest the maze must be open, then the level must
// reach 30 and the inventory check must pass; after that the sound plays and the maze panel opens,
// without this method hiding the popup.
void GuildQuestInfo::MoveToQuest() {
  if (!m_guildQuestType) return;
  const std::optional<MoveRule> rule = RuleOf(*m_guildQuestType);
  if (!rule) return;
  // Tested before the level, so while the arena is closed a player below level 20 gets the opening
  // hour as well.
  if (rule->arenaEvent && !ArenaOpen()) {
    ToastUI::Instance().Show(Format(Localization::Get("ALERT_ARENA_UNOPENED"), ArenaHourText()));
    return;
  }
  if (rule->mazeOpen && Setting("MAZE_OPEN") == 0) return;
  if (rule->level > 0 && !CUtils::CheckUserLevel(rule->level, true)) return;
  // Applies to every kind of quest, even those whose rule asks for no level or event.
  if (!CUtils::CheckInventory(0)) return;
  if (rule->sound) CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  if (rule->close) PopupUI::Instance().Hide();
  if (rule->worldChat) {
    LobbyHooks::Current().neighbours.ChatUI().Show(1, "", "", false, nullptr, "");
  } else if (CLobbyUIManager* m = CLobbyUIManager::Find()) {
    m->ShowPanel(rule->menu);
  }
  // Optional; it also runs when no lobby manager was found and therefore no panel was opened.
  if (onMoved) onMoved();
}

}  // namespace guild
