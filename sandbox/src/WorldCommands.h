// The world server's commands: the query text of a command ("key=value&key=value", values
// escaped as the client's command escaper does), and the handler table by command path.
// Each handler answers a JSON object with "result" and, when it changed the player,
// "user_data" with the changed keys. Later screens add their commands here (or as canned
// answers in sandbox/data/world/<command path>.json).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct State;    // State.h
struct Account;  // State.h

class Query {
 public:
  // Parses "k=v&k=v" (empty pairs skipped); false on a malformed escape.
  static std::optional<Query> Parse(const std::string& text);
  const std::string* Find(const std::string& key) const;
  const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

// Thrown by a handler for a broken request (a missing or malformed parameter); answered as
// result 0, which the client takes for a broken session.
struct CommandError {
  std::string reason;
  std::string detail;
};

// Thrown by Refuse for a well-formed request the game's rules refuse (too few gems, a busy
// room, a reward not due yet); answered as result 2 with the reason, which the client hands to
// the command's failure method and the session goes on. The account stays as it was.
struct CommandRefusal {
  std::string reason;
  std::string detail;
};
constexpr int kRefusedResult = 2;
// The one way a handler refuses a request by the rules.
[[noreturn]] void Refuse(const std::string& reason, const std::string& detail = "");

// A handler changes its own account freely (the change is found and saved with the answer,
// or undone when the handler throws); one that changes another account or the world's
// notices names it in `state.pending`, after its checks. "Now" is `state.clock.Now()`.
struct CommandContext {
  State& state;      // locked by the caller
  Account& account;  // the signed-in account
  const Query& query;
  // The value of a parameter the command needs; a missing one answers "SERVERERROR_PARAMS".
  const std::string& Require(const std::string& key) const;
};

using CommandHandler = std::function<nlohmann::json(CommandContext&)>;
using CommandTable = std::map<std::string, CommandHandler>;

CommandTable BuiltInCommands();
// The command families kept in files of their own, added to the table by BuiltInCommands:
// world notices and their poll (NoticeCommands.cpp), account naming (AccountCommands.cpp),
// stage results (StageCommands.cpp), the lobby shell (LobbyCommands.cpp).
void AddNoticeCommands(CommandTable& table);
// The guild war: the attack's posts and the information panel's commands (GuildWarCommands.cpp),
// and the sample wars they answer from (sandbox/data/guild_wars.json, read at every start).
void AddGuildWarCommands(CommandTable& table);
void ReadGuildWarSample(const std::filesystem::path& dataDir, State& state, std::vector<std::string>& errors);
// The raid and maze result posts (RaidMazeCommands.cpp), and a raid step's stored boss health.
void AddRaidMazeCommands(CommandTable& table);
std::string RaidDefenseData(const nlohmann::json& userData, int step);
// The end of the account's running raid season (Unix seconds): the one its raid panel showed,
// or, before its first look, the one that look will start.
std::int64_t RaidSeasonEnd(const nlohmann::json& userData, std::int64_t now);
// A new account's beginner period starts at its sign-up, kept under this key (Unix seconds) of its
// player data; it lasts the beginner draw sample's "time" (sandbox/data/world/event.boxes.json).
inline constexpr const char* kBeginnerStart = "BEGINNER_START";
// The seconds left of the account's beginner period at `now`, 0 once it is over; -1 for an account
// that keeps no start (a sample account's own "BEGINNER_TIME" stands as it is written).
std::int64_t BeginnerSecondsLeft(const State& s, const nlohmann::json& userData, std::int64_t now);
// The training start's tables from sandbox/data/tables/ (TrainingCommands.cpp).
void ReadTrainingTables(const std::filesystem::path& dataDir, State& state);
// The experience total of the highest level hero `itemId` reaches: its design row's level, held
// to the rows of the hero level table (TrainingCommands.cpp).
std::int64_t HeroHighestLevelExp(const State& state, int itemId);
void AddAccountCommands(CommandTable& table);
// Stage results (StageCommands.cpp).
void AddStageCommands(CommandTable& table);
// The players of this world who lend the story helpers (StageCommands.cpp): a friend request
// after a battle reaches them as it reaches an account.
bool IsStoryLender(std::int64_t userId);
// The lobby shell: clear list, alarms, push switches, clock and stamina (LobbyCommands.cpp).
void AddLobbyCommands(CommandTable& table);
// The lobby's arrival commands: reward calendars, the touch event and the access reward.
void AddDailyCommands(CommandTable& table);
// The hero commands: the representative hero, the like lock, the forum rating, collection
// rewards, potential steps, skins and the temple summon (HeroCommands.cpp).
void AddHeroCommands(CommandTable& table);
// The potential and skin tables from sandbox/data/tables/ (HeroCommands.cpp).
void ReadHeroTables(const std::filesystem::path& dataDir, State& state);
// The training rooms: list, buy, collect (TrainingCommands.cpp).
void AddTrainingCommands(CommandTable& table);
// The team saves of the TEAM menu and the pre-battle screens (TeamCommands.cpp).
void AddTeamCommands(CommandTable& table);
// Pays one hero's sale (InventoryCommands.cpp), the single sale's and each of a multi-sale's
// rule: coins by its design row at level 1, mileage ("P25") by the game's mileage rows times
// the account's running "SELL_HERO_ADD_ITEM" events for it. The answer lists both in
// "sell_items", with `changed` as its "user_data".
nlohmann::json PayHeroSale(CommandContext& c, const nlohmann::json& hero, nlohmann::json& changed);
// The duel modes' result commands: arena, defence war, Sanc (DuelResultCommands.cpp).
void AddDuelResultCommands(CommandTable& table);
// The arena, event, test arena, Sanc and sky-arena posts as the battles send them
// (ModeCommands.cpp); added after the duel results, whose ladders they use.
void AddModeCommands(CommandTable& table);

// The quest tables' goals and rewards the quest save pays from (LobbyCommands.cpp).
void ReadQuestTables(const std::filesystem::path& dataDir, State& state);
// A new account's first team: the heroes, team 1 of them, its leader and the cost they need;
// an account that holds heroes keeps what it has (LobbyCommands.cpp). A new guest gets it at
// sign-up, so the tutorial's battles after the first one fight with it.
void GiveFirstTeam(nlohmann::json& data, nlohmann::json& changes);
// The tutorial's own start of its two battles (stages 1011 and 1012, no team sent) while the
// account's main tutorial has not ended: it costs no stamina (LobbyCommands.cpp).
bool TutorialBattleStart(const CommandContext& c, int stageId);
// The PvP result and revenge posts, with the replay each live battle leaves (PvpCommands.cpp).
void AddPvpCommands(CommandTable& table);

// The summon: the gacha events and the hero draws, priced and drawn from the sandbox's own rows
// (GachaCommands.cpp), and their tables from sandbox/data/tables/.
void AddGachaCommands(CommandTable& table);
void ReadGachaTables(const std::filesystem::path& dataDir, State& state);
// A draw broadcast ("name@@hero id@@rarity" of the notice types 1, 2 and 16) matches a hero a
// draw gave this account and not yet announced: the account's name, stripped of "@@" and
// colour marks, the hero, its rarity, and for types 2 and 16 the draw's special hero. A match
// is used up; false when there is none.
bool ClaimDrawBroadcast(Account& account, const std::string& message, std::int64_t type);

// The item shop's product lists and purchases, the coin shop and the mini shops, priced from
// the sandbox's own rows (ShopCommands.cpp).
void AddShopCommands(CommandTable& table);
// The shop menu, the gem shop's claims, its package lists and the goblin, hero-choice and
// purchase-bonus offers (ShopMenuCommands.cpp, GemShopCommands.cpp, PackageShopCommands.cpp,
// OfferCommands.cpp).
void AddShopMenuCommands(CommandTable& table);
void AddGemShopCommands(CommandTable& table);
void AddPackageShopCommands(CommandTable& table);
void AddOfferCommands(CommandTable& table);
// The pickup event board (GachaSideCommands.cpp).
void AddGachaSideCommands(CommandTable& table);
// The arena ranking (ArenaRankCommands.cpp).
void AddArenaRankCommands(CommandTable& table);
// The price rows' bonus column the coin packs pay (ShopCommands.cpp).
void ReadShopTables(const std::filesystem::path& dataDir, State& state);

// The league arena: its main answer, league choice and start (ArenaCommands.cpp), the heroes'
// costs and ban attributes it checks starts by, and the video rewards by slot or promotion type
// (PromotionCommands.cpp). The arena's shop list comes from the shop's rows (ShopCommands.cpp).
void AddArenaCommands(CommandTable& table);
void ReadArenaTables(const std::filesystem::path& dataDir, State& state);
void AddPromotionCommands(CommandTable& table);
// The event and test arenas (EventArenaCommands.cpp), the sky arena (SkyArenaCommands.cpp), the
// Sanc ladder (SancCommands.cpp), the guild (GuildCommands.cpp) and the hero quiz
// (QuizCommands.cpp).
void AddEventArenaCommands(CommandTable& table);
void AddSkyArenaCommands(CommandTable& table);
void AddSancCommands(CommandTable& table);
void AddGuildCommands(CommandTable& table);
// Writes the sample guilds of sandbox/data/guilds.json (guilds, members, notices) into a store
// that has never had them, in one transaction (GuildCommands.cpp).
void SeedGuilds(State& state, const std::filesystem::path& dataDir, std::vector<std::string>& errors);
// The guild members' sample statistics and profiles of guilds.json (GuildStore.cpp).
void ReadGuildMemberProfiles(State& state, const std::filesystem::path& dataDir, std::vector<std::string>& errors);
// The guild quests' offers and running quests (GuildQuestCommands.cpp).
void ReadGuildQuests(const std::filesystem::path& dataDir, State& state, std::vector<std::string>& errors);
// A command another world's client sends with a world token instead of the account
// ("global.get.gdetail.php"); none for any other path (GuildCommands.cpp).
std::optional<nlohmann::json> WorldTokenCommand(State& state, const std::string& path, const Query& query);
void AddQuizCommands(CommandTable& table);
// The guild's members (GuildMemberCommands.cpp), its form (GuildFormCommands.cpp), its lobby
// services (GuildServiceCommands.cpp) and its quests (GuildQuestCommands.cpp).
void AddGuildMemberCommands(CommandTable& table);
void AddGuildFormCommands(CommandTable& table);
void AddGuildServiceCommands(CommandTable& table);
// Reads the guild services' sample, sandbox/data/guild_services.json, into state.guildServices.
void ReadGuildServices(const std::filesystem::path& dataDir, State& state, std::vector<std::string>& errors);
void AddGuildQuestCommands(CommandTable& table);
// The guilds' running quests as the store keeps them (a JSON text), and read back from it;
// false, with the state unchanged, for a text that is not one (GuildQuestCommands.cpp).
std::string RunningGuildQuestsText(const State& state);
bool ReadRunningGuildQuests(State& state, const std::string& text);
// Ends the running guild quests started before the latest daily renewal, and gives a sample's
// quest with no start the present moment (GuildQuestCommands.cpp).
void RenewGuildQuests(State& state);
// The id of the quest the player's guild runs now, 0 without a guild or a running quest: the
// lobby's alarm answer names it, so the header marks a quest the player has not seen yet.
int RunningGuildQuestId(State& state, const Account& account);
// The daily and sub missions (MissionCommands.cpp) and the sub-quest chains
// (SubQuestCommands.cpp).
void AddMissionCommands(CommandTable& table);
void AddSubQuestCommands(CommandTable& table);
// Mentoring: the mentor state, applications, the partnership's start and end, rewards and gifts.
void AddMentorCommands(CommandTable& table);
// The hero and option-card forums: likes and reports, deleting and writing comments, grades.
void AddForumCommands(CommandTable& table);
// The referral popup: the referral state, the owner's name of a code, entries and the ladder's rewards.
void AddReferralCommands(CommandTable& table);
// The stamp boards (the 14- and 30-day check-in events).
void AddEventStampCommands(CommandTable& table);
// The beginner, rental and gold box events.
void AddEventBoxCommands(CommandTable& table);
// The special challenge board: its list and claims.
void AddEventChallengeCommands(CommandTable& table);
// The benefits board and the level-up event rewards.
void AddEventBoardCommands(CommandTable& table);
// The defence war (DefenceCommands.cpp), the rankings (RankingCommands.cpp), the mailbox
// (MailCommands.cpp) and the friends list (FriendCommands.cpp).
void AddDefenceCommands(CommandTable& table);
void AddRankingCommands(CommandTable& table);
// The asking account's place in its defence-war grade, as the grade's ranking list ranks it
// (RankingCommands.cpp); 0 when it is not in the list.
int DefenceGradeRank(const CommandContext& c);
void AddMailCommands(CommandTable& table);
// Puts a mail into the account's box under the next id of that box (the member number x 100
// and up) and marks the account to be stored; returns the id. The caller fills the mail.
std::int64_t PostMail(State& state, Account& to, nlohmann::json mail);
// Takes out of the account's box the mails `gone` picks; each one posted since the box was last
// listed lowers the new-mail count ("NEW_MESSAGE") with it, so the count never names a mail the
// box no longer holds.
void RemoveMails(State& state, Account& a, const std::function<bool(const nlohmann::json&)>& gone);
// Takes the account's expired mails out of its box (RemoveMails); an expired friend request is
// withdrawn, so its sender may ask again.
void DropExpiredMails(State& state, Account& a);
// Friendship (TeamCommands.cpp): the friends an account has, its limit ("FRIEND_COUNT"), and a
// friendship made, which is both ways: each list holds the other, the requests between the two
// (and their "FRIEND" mails) go and both counts ("CURRENT_FRIENDS_COUNT") follow. The caller
// checks the limits.
std::int64_t FriendCount(const Account& a);
bool HasFriend(const Account& a, std::int64_t id);
std::int64_t FriendLimit(const Account& a);
void MakeFriends(State& state, Account& a, Account& b);
// An account's representative hero as a mail's hero text (PvpCommands.cpp).
std::string MailHeroText(const nlohmann::json& userData);
// The account's key of the lotto prizes its claimed tickets won and not yet announced (notice
// types 18 to 21), kept by the mailbox's claim and used up by the notice post.
constexpr const char* kLottoPrizes = "lottoPrizes";
void AddFriendCommands(CommandTable& table);
nlohmann::json ArenaShopList(Account& account);
// The sky arena coin shop's products (item 61) as the sky arena's main answer lists them.
nlohmann::json SkyShopList(Account& account);

// The inventory's multi-sales, the weapon sale and the weapon equip, unequip and seen marks
// (InventoryCommands.cpp), and the rows they price by.
void AddInventoryCommands(CommandTable& table);
void ReadInventoryTables(const std::filesystem::path& dataDir, State& state);
// The family an option-card combine gives (1 red, 2 gold, 3 blue, 4 prism) for the placed
// cards of each family (`placed[0]` red .. `placed[3]` prism) and the prism chance in percent,
// by `u` in [0, 100): prism below the chance (at most 100), the rest split by the placed red,
// gold and blue cards, or in three equal parts when all five are prism.
int CombineFamily(const std::array<int, 4>& placed, int prismChance, double u);
// A weapon broadcast ("name@@WEAPON_<hero id>_99" of the notice types 24 and 25) matches a
// legendary weapon (level 6 or more) the sandbox gave this account and not yet announced: the
// account's name, stripped of "@@" and colour marks, and the weapon's hero. A match is used up;
// false when there is none.
bool ClaimWeaponBroadcast(Account& account, const std::string& message);
// A notice's text without colour marks ("[rrggbb]", "[-]") and without its field separator
// "@@" (GachaCommands.cpp): a player's name as a broadcast compares it.
std::string PlainNoticeText(const std::string& text);

// The handlers' small readers. A whole decimal number (an optional sign, as std::stoll reads
// it) filling the whole text; anything else is a parameter error naming the key.
// The account's key of the server time of its last world command.
constexpr const char* kLastPlay = "LAST_PLAY";

// Seconds since `other` last played in this world, as a friend or guild member row shows them:
// since its last world command ("LAST_PLAY", kept to the minute by RunWorldCommand), else the
// sample age the sample data gives it, else a month for an account never played here. Never 0,
// which the rows show as no time at all.
std::int64_t SecondsSinceLastPlay(const State& state, const Account& other, std::int64_t sampleAge);

std::int64_t WholeNumber(const std::string& text, const std::string& key);
// A whole decimal number of at most 18 characters, digits with an optional leading "-", or
// none: a reader that refuses where a parameter error would not fit.
std::optional<std::int64_t> WholeOrNone(const std::string& text);
// The parts of a text between separators; empty parts count ("" is one empty part).
std::vector<std::string> SplitText(const std::string& text, char sep);
// A rival's team text: its heroes' records (a team text up to its "#") and the account's own
// mana pool ("MANA"), a player's pool, which pays for those heroes' skills as the player's side
// pays for the same heroes'.
std::string WithAccountMana(const std::string& team, const nlohmann::json& data);
// A kept flag: true, or a whole number other than 0.
bool Flag(const nlohmann::json& data, const char* key);
// Counts of one day kept under `counts`, set to 0 when the server day of `now` is not the one
// kept under `dayKey`; the first look at an account counts what it holds as that day's (a
// sample's entries used).
void StartDayCounts(nlohmann::json& data, std::int64_t now, const char* dayKey,
                    std::initializer_list<const char*> counts);
// The trial and lost areas' entries and entry resets of the day (StartDayCounts).
void AreaEntryDay(nlohmann::json& data, std::int64_t now);
// The tab-separated cells of one line of a sample table; empty cells count.
std::vector<std::string> TsvCells(const std::string& line);
// The teams a ladder's start carries ("{id},a,b,...", joined by "|"; an empty text carries
// none), read into team entries ("TEAM_ID", "INDEX_1".."INDEX_n"): each team one of `teamIds`,
// named once, with `slots` hero ids (0 an empty slot). `check` gets each team's ids and
// whether it is the current team. A broken list throws CommandError naming the `ladder`.
std::vector<nlohmann::json> ReadSentTeams(const std::string& list, const std::vector<std::int64_t>& teamIds,
                                          std::size_t slots, std::int64_t current, const std::string& ladder,
                                          const std::function<void(const std::vector<std::int64_t>&, bool)>& check);

// Seconds per stamina point when an account names no "COOL_TIME".
constexpr std::int64_t kStaminaCoolTime = 300;
// Charges the account's stamina on the server clock, one point per cool time while below the
// maximum (a full account runs no charge), and returns the stamina keys of "user_data".
nlohmann::json ChargeStamina(Account& account, std::int64_t now);
// Gives n stamina, past the maximum if need be as a reward may, after charging what the clock
// owes, and notes the stamina keys in `changed` for "user_data": the client reads the count
// only with the refresh mark of that block, and restarts its refill clock from it.
void GiveStamina(Account& account, std::int64_t n, std::int64_t now, nlohmann::json& changed);
// Takes n stamina (the caller has checked the account holds it) after charging what the clock
// owes, and returns the stamina keys of "user_data" with the refresh mark, so the client's
// header shows the count left at once. A count taken from full starts its refill now: the first
// point comes one cool time later.
nlohmann::json TakeStamina(Account& account, std::int64_t n, std::int64_t now);

// The reward events the lobby is to show ("main_event": {"val": connect type}): the calendars of
// the account's running campaign events that still owe today's visit.
nlohmann::json DueRewardEvents(const Account& account, std::int64_t now);

// Decodes and dispatches one world request: the command path and the "params" field.
nlohmann::json RunWorldCommand(State& state, const CommandTable& table, const std::string& path,
                               const std::string* params);

// The answers of a broken request (result 0) and of a refused one (result 2).

nlohmann::json Failure(const std::string& reason, const std::string& detail = "");
nlohmann::json Refusal(const std::string& reason, const std::string& detail = "");

}  // namespace sandbox
