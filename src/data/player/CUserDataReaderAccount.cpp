// The "user_data" reader's account sections: missing containers, account and stamina keys
// with the tutorial backup, quests, guild and tokens, and the relay and beginner offers.
#include <algorithm>
#include <cmath>

#include "data/player/CUserDataReaderSections.h"
#include "data/player/TutorialBackup.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerShield.h"
#include "engine/ui/ColorMarks.h"

namespace user_data_reader {

// 1. Containers the account may lack are created empty.
void Reader::MissingContainers() {
  // Only an empty team is filled, with n zeros. A team that already holds slots keeps both its
  // contents and its length, so running this again changes nothing.
  auto size = [](std::vector<int>& team, std::size_t n) {
    if (team.empty()) team.assign(n, 0);
  };
  UserInfo& u = I();
  size(u.nHeroArenaTeamList, 6);
  size(u.nHeroArenaTeamList_2, 6);
  size(u.nHeroArenaTeamList_3, 6);
  size(u.nHeroPVPTeamList, 5);
  size(u.nHeroPVPTeamList_2, 6);
  size(u.nHeroPVPTeamList_3, 6);
  size(u.nHeroInfinityTeamList, 5);
  size(u.nHeroGuildWarTeamList, 5);
  size(u.nHeroGuildWarTeamList_2, 5);
  size(u.nHeroGuildWarTeamList_3, 5);
  size(u.nHeroLostTeamList, 5);
  size(u.nHeroMazeTeamList, 5);
  size(u.nHeroAWarTeamList, 15);
  size(u.nHeroSkyArenaTeamList, 9);
  size(u.nHeroFMatchTeamList, 5);
  size(u.nHeroSancTeamList, 5);
  size(u.nHeroSancTeamList_2, 5);
  size(u.nHeroSancTeamList_3, 5);
  // The story counter is reset together with the first flag string, so an account without tutorial
  // flags also starts at story 0. The second string is filled on its own and leaves the counter
  // alone.
  if (u.strTutorialDone.empty()) {
    u.strTutorialDone = std::string(50, '0');
    u.nStoryDone = 0;
  }
  if (u.strTutorialDone2.empty()) u.strTutorialDone2 = std::string(50, '0');
}

// 2. Account, clock and stamina keys, then the tutorial backup.
void Reader::AccountKeys() {
  UserInfo& u = I();
  if (Present("USER_ID")) {
    const std::int64_t id = Long(V("USER_ID"));
    // The offerwall and push services hear of the id only when it differs from the stored one, so
    // the comparison has to come before the assignment below.
    if (id != u.nUserId) {
      const std::string text = Text(V("USER_ID"));
      Call(services_.setOfferwallUserId, text);
      Call(services_.setPushTag, std::string("uid"), text);
      u.nUserId = id;
    }
  }
  if (Present("NOW")) SetTimeGap();
  if (Present("NAME")) {
    const std::string name = Text(V("NAME"));
    // "COLOR" counts only alongside "NAME". A name without a color resets the stored color to 0,
    // and the unmarked text is kept in strRealName either way.
    if (Present("COLOR")) {
      u.nColor = Int(V("COLOR"));
      u.strName = CUtils::GetColoredName(name, u.nColor);
    } else {
      // The shown name: marks the player typed into it show as typed.
      u.strName = engine::ui::ColorMarks::Escape(name);
      u.nColor = 0;
    }
    u.strRealName = name;
  }
  if (Present("EXP")) u.nExp = Int(V("EXP"));
  if (Present("LEVEL")) {
    const int level = Int(V("LEVEL"));
    // The change is worked out before nLevel is overwritten, because both calls below depend on
    // it.
    const bool changed = level != u.nLevel;
    if (changed) Call(services_.setOfferwallUserLevel, level);
    u.nLevel = level;
    // The event goes out only when a changed level is exactly 5: going from 4 to 5 sends it, a
    // repeated 5 does not, and a jump from 4 to 6 sends nothing.
    if (changed && level == 5) Call(services_.sendAttributionEvent, std::string("LEVEL_UP"), std::string());
  }
  if (Present("COINS")) u.nCoins = Long(V("COINS"));
  if (Present("GEMS")) u.nGems = Int(V("GEMS"));
  if (Present("PURCHASE_COINS")) u.nPaidCoins = Int(V("PURCHASE_COINS"));
  if (Present("PURCHASE_GEMS")) u.nPaidGems = Int(V("PURCHASE_GEMS"));
  if (Present("COST")) u.nCost = Int(V("COST"));
  if (Present("MANA")) u.nMana = Int(V("MANA"));
  if (Present("MAX_STAMINA")) u.nMaxStamina = Int(V("MAX_STAMINA"));
  if (Present("FRIEND_COUNT")) u.nFriendCount = Int(V("FRIEND_COUNT"));
  // This key only opens the block; its value is not read.
  if (Present("REFRESH_STAMINA")) StaminaBlock();
  if (Present("MAX_INVEN")) u.nMaxInven = Int(V("MAX_INVEN"));
  if (Present("SHIELD_END")) PlayerShield::Current().nShieldEnd = Long(V("SHIELD_END"));
  if (Present("SHIELD_TYPE")) PlayerShield::Current().nShieldType = Int(V("SHIELD_TYPE"));
  if (Present("MAX_WEAPON")) u.nMaxWeapon = Int(V("MAX_WEAPON"));
  if (Present("FRIENDSHIP_POINT")) u.nFriendshipPoint = Int(V("FRIENDSHIP_POINT"));
  if (Present("CURRENT_FRIENDS_COUNT")) {
    u.nCurrentFriendsCount = Int(V("CURRENT_FRIENDS_COUNT"));
    Call(services_.setOfferwallFriendCount, u.nCurrentFriendsCount);
  }
  if (Present("NEW_MESSAGE")) u.nNewMessageCount = Int(V("NEW_MESSAGE"));
  if (Present("MISSION_COUNT")) u.nMissionClearCount = Int(V("MISSION_COUNT"));
  if (Present("HELPER_COUNT")) u.nHelperCount = Int(V("HELPER_COUNT"));
  if (Present("HELPER_POINTS")) u.nHelperPoints = Int(V("HELPER_POINTS"));
  if (Present("LEADER")) u.nRepresentativeHeroId = Int(V("LEADER"));
  if (Present("backupData")) TutorialBackup(Text(V("backupData")));
}

// Stores the server clock minus the device clock in whole seconds, cut toward zero: 1000 against
// 990.4 gives 9, and 1000 against 1000.5 gives 0 rather than -1. The caller must have checked that
// "NOW" is present.
void Reader::SetTimeGap() {
  const double now = static_cast<double>(Int(V("NOW")));
  I().nTimeGap = static_cast<std::int64_t>(std::trunc(now - DeviceUtcNow()));
}

// Works in stages: the current stamina stands alone, the set time is stored next, and the charge
// timer is queued only if "STAMINA_SETTIME" and "NOW" both came. An absent "COOL_TIME" is passed
// on as 0.
void Reader::StaminaBlock() {
  UserInfo& u = I();
  if (Present("CURRENT_STAMINA")) u.nCurrentStamina = Int(V("CURRENT_STAMINA"));
  if (!Present("STAMINA_SETTIME")) return;
  u.nStaminaSetTime = Int(V("STAMINA_SETTIME"));
  if (!Present("NOW")) return;
  const int cool = Present("COOL_TIME") ? Int(V("COOL_TIME")) : 0;
  const int now = Int(V("NOW"));
  const int dest = u.nStaminaSetTime;
  const int maxStamina = u.nMaxStamina;
  // The timer is set up when the queued calls run, not here. The values are captured by copy, so
  // later changes to the user record do not reach it.
  st_.calls.push_back([now, dest, maxStamina, cool] {
    CTimerManager::Instance().SetupStaminaChargeTimer(now, dest, maxStamina, cool);
  });
  SetTimeGap();
}

// Replaces both flag strings and the story counter as one set. Fail() must not return here, since
// the decoded value is dereferenced straight after.
void Reader::TutorialBackup(const std::string& text) {
  const std::optional<TutorialProgress> p = DecodeTutorialBackup(text);
  if (!p) Fail("\"backupData\" has no \"_\"");
  UserInfo& u = I();
  u.strTutorialDone = p->strTutorialDone;
  u.nStoryDone = p->nStoryDone;
  u.strTutorialDone2 = p->strTutorialDone2;
}

// 3. Quests and the tutorial flag.
std::shared_ptr<QuestInfo> Reader::QuestRow(const std::string& id) const {
  if (!id.empty() && (id[0] == 'M' || id[0] == 'S')) {
    auto& table = id[0] == 'M' ? tables_.dicMainQuestData : tables_.dicSubQuestData;
    auto* row = table.Find(id);
    if (!row) Fail("quest \"" + id + "\" is not in its table");
    return *row;
  }
  auto row = std::make_shared<QuestInfo>();
  if (!id.empty() && (id[0] == 'T' || id[0] == 'L')) row->strId = id;
  return row;
}

void Reader::Quests() {
  const json& list = V("questList");
  if (!Present("questList") || !list.is_array()) return;
  UserInfo& u = I();
  // The list is replaced as a whole, so quests missing from the answer disappear. An answer
  // without a proper list returns earlier and leaves both the quests and the tutorial flag
  // untouched.
  u.questList.clear();
  for (const json& e : list) {
    UserQuest q;
    q.questInfo = QuestRow(TextOf(e, "QUEST_ID"));
    const int goal = q.questInfo->nMissionGoal;
    // Progress is held between -999 and the goal. With a goal of 5, data 7 becomes 5 and reads as
    // COMPLETE, while 3 reads as PROGRESS. The values -2 and -1 are states rather than amounts and
    // are tested first.
    q.nData = std::min(std::max(IntOf(e, "QUEST_DATA"), -999), goal);
    if (q.nData == -2) {
      q.nStatus = QuestStatus::PENDING;
    } else if (q.nData == -1) {
      q.nStatus = QuestStatus::NEW;
    } else {
      q.nStatus = q.nData < goal ? QuestStatus::PROGRESS : QuestStatus::COMPLETE;
    }
    u.questList.push_back(std::move(q));
  }
  // The pointer aims into questList, so the list must not change while it is in use. If several
  // main quests are listed, the last one decides.
  const UserQuest* main = nullptr;
  for (const auto& q : u.questList) {
    if (q.questInfo && StartsWith(q.questInfo->strId, "M")) main = &q;
  }
  // A main quest of the tutorial type sets the flag whatever "STATUS" says. In every other case a
  // "STATUS" of 0 sets it, and a missing "STATUS" clears it.
  if (main && main->questInfo->nQuestType == QuestType::TUTORIAL) {
    u.isTutorial = true;
  } else {
    // Without a main quest the flag follows "STATUS" alone.
    u.isTutorial = Present("STATUS") && Int(V("STATUS")) == 0;
  }
}

// 8. Guild and tokens.
void Reader::GuildAndTokens() {
  UserInfo& u = I();
  if (Present("GUILD_ID")) {
    const std::int64_t id = Long(V("GUILD_ID"));
    // As with the user id, the push tag is sent only on a change, so the old id must still be
    // stored when this test runs.
    if (id != u.nGuildId) {
      Call(services_.setPushTag, std::string("guild"), Text(V("GUILD_ID")));
      u.nGuildId = id;
    }
  }
  if (Present("RANK")) u.nGuildRank = Int(V("RANK"));
  if (Present("LOGIN_TOKEN")) u.strLoginToken = Text(V("LOGIN_TOKEN"));
  if (Present("PROCESS_TOKEN")) u.strProcessToken = Text(V("PROCESS_TOKEN"));
}

// 9. Relay and beginner offers.
void Reader::RelayAndBeginner() {
  UserInfo& u = I();
  // Both offers count from this one reading of the device clock, so their remaining seconds are
  // turned into end times on the same base.
  const auto now = engine::DateTime::FromUnixSeconds(DeviceUtcNow());
  if (Present("relay_event")) {
    u.strEventRelayPackage = Text(V("relay_event"));
    // An empty package name ends the offer at the present moment. Otherwise a "relay_time" of 3600
    // puts the end one hour from now.
    u.dateEventRelayTime = u.strEventRelayPackage.empty() ? now : now.AddWholeSeconds(Int(V("relay_time")));
  }
  if (Present("BEGINNER_STATUS")) {
    u.nEventBeginner = Int(V("BEGINNER_STATUS"));
    // "BEGINNER_TIME" is read only for status 1; with any other status the earlier end date stays
    // in place.
    if (u.nEventBeginner == 1) u.dateEventBeginner = now.AddWholeSeconds(Int(V("BEGINNER_TIME")));
  }
}

}  // namespace user_data_reader
