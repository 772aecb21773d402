// The sandbox's world: accounts (member number, guest device id, tokens, "user_data" values,
// used coupons), the chat rooms and the posted world notices, kept in memory and written
// through to the store (Store.h) one command at a time; with it the seed data read from
// sandbox/data/ at every start (guest template, coupons, canned answers) and the server's
// clock. Guarded by one mutex: the HTTP server answers on several threads. Internal to the
// sandbox: included by its source files only (it carries the full JSON header).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Clock.h"

namespace sandbox {

// The mana pool every account's record names ("MANA"), as the new guest's template gives it;
// the computer opponents of the pillage search have the same.
inline constexpr int kStartingMana = 300;

class Store;

struct Account {
  std::int64_t memberno = 0;
  std::string deviceId;
  std::string loginToken;
  std::string processToken;
  nlohmann::json userData = nlohmann::json::object();
  std::set<std::string> usedCoupons;
  // False for a guest made at sign-in until it names itself with the join command; the
  // token login of an unnamed account answers that the world does not know it yet.
  bool named = true;

  bool operator==(const Account&) const = default;
};

struct ChatMessage {
  std::int64_t index = 0;
  std::string message;
  std::int64_t timestamp = 0;
};

// The first member number a guest made at sign-in gets.
constexpr std::int64_t kFirstGuestMemberno = 2001;

struct State {
  State();
  ~State();

  std::mutex mutex;
  std::map<std::int64_t, Account> accounts;
  nlohmann::json guestTemplate = nlohmann::json::object();
  nlohmann::json coupons = nlohmann::json::object();
  // Price codes by key of the item price table ("NICKNAME_CHANGE" -> "G100").
  std::map<std::string, std::string> prices;
  std::map<std::string, nlohmann::json> cannedAnswers;  // command path -> answer
  std::map<std::string, std::vector<ChatMessage>> chatRooms;
  std::int64_t nextMemberno = kFirstGuestMemberno;
  // The member number of a new guest: the next one not held by any account.
  std::int64_t NewGuestMemberno();
  // What the sandbox's rules know of each stage from the sample tables (stage id -> its
  // waves and the most enemies a clear can report: every wave token and one dropping boss a
  // wave), read from tables/stageNewDetailData.tsv.
  struct StageRule {
    int waves = 0;
    int maxEnemies = 0;
    bool boss = false;  // a wave holds a boss pattern ("BOSS...")
  };
  std::map<int, StageRule> stages;
  // What the quick pass reads of each stage of tables/stageData.tsv: its stamina, the
  // quick-pass tickets one pass costs, its wave count and its drop codes (a pass pays them).
  struct StageCost {
    int stamina = 0;
    int tickets = 0;
    int waves = 0;
    std::vector<std::string> drops;
    int chapter = 0;  // above 100000: a memory stage
  };
  std::map<int, StageCost> stageCosts;
  // The lowest and highest enemy level of each chapter's pattern groups (chapter id -> levels),
  // from tables/stagePatternData.tsv: the helper list lends heroes at the levels a player of the
  // chapter fights.
  std::map<int, std::pair<int, int>> chapterEnemyLevels;
  // The reward codes of each memory stage quest by stage id and quest number (1 to 3), from
  // tables/stageQuestData.tsv ("C_1000", "G_10", "P24_1", "EXP_200", "J429_1"): a clear that
  // does a quest for the first time pays them.
  std::map<int, std::map<int, std::vector<std::string>>> stageQuestRewards;
  // Each main and sub quest's goal and reward code by quest id, from tables/mainQuestData.tsv
  // and tables/subQuestData.tsv: the quest save pays a reward from them.
  struct QuestRule {
    int goal = 0;
    std::string reward;
    // Sub-quest chains: the quest kind's name ("END_QUEST" ends a chain), for the successor check.
    std::string kind;
  };
  std::map<std::string, QuestRule> questRules;
  // Each hero's element by hero id, from tables/heroData.tsv (the rule of the representative hero).
  std::map<int, std::string> heroElements;
  // What the training rules read of each hero (tables/heroData.tsv), and the experience total
  // of each hero level (tables/heroRankUpData.tsv; entry k is level k + 1).
  struct HeroRule {
    int rarity = 0;
    int maxLevel = 0;
    int evolutionTarget = 0;
  };
  std::map<int, HeroRule> heroRules;
  std::vector<std::int64_t> heroLevelExp;
  // The experience total at which each player level starts (tables/userRankUpData.tsv; entry k
  // is level k + 1) and the highest player level ("MAX_LEVEL" of tables/ZLInfoData.tsv; 0 when
  // missing): a clear raises the player's level by them.
  std::vector<std::int64_t> userLevelExp;
  int maxUserLevel = 0;
  // The replay format's version ("REPLAY_VERSION" of ZLInfoData), appended to each kept replay.
  int replayVersion = 0;
  // The most prisms a hero takes ("MAX_PRIZM" of ZLInfoData; 0 when missing, which refuses
  // every prism run as the client's rules do).
  int maxPrizm = 0;
  // The hour of the day (UTC) the guild quests are renewed ("ARENA_OPEN_TIME" of ZLInfoData,
  // the hour the client names as the quests' reset).
  int guildQuestHour = 0;
  // The training start's own price tables (TrainingCommands.cpp reads them): each hero's base
  // hero, unit kind, sub-kind and evolution pieces (heroData), the fusion and evolution cost
  // rows by key ("62FB"; fusionTrainingData, items as id and count, id 0 the hero's own base
  // id) and the count column of the price rows (itemPriceData: a run's seconds).
  struct TrainingHero {
    int baseHero = 0;
    std::string unit;
    std::string subKind;  // "S" beast-kin, "D" demonoid, else none
    int evolutionPieces = 0;
  };
  std::map<int, TrainingHero> trainingHeroes;
  // The league arena's start checks (ArenaCommands.cpp, tables/heroData.tsv): each design
  // hero's cost and the attributes the season bans test.
  struct ArenaHero {
    int cost = 0;
    int rarity = 0;
    std::string unit, element, gender, sub;
  };
  std::map<int, ArenaHero> arenaHeroes;
  struct TrainingCost {
    std::int64_t coins = 0;
    std::int64_t seconds = 0;
    std::vector<std::pair<int, int>> items;
  };
  std::map<std::string, TrainingCost> trainingCosts;
  std::map<std::string, std::int64_t> priceCounts;
  // Each hero's sale price by hero id, from the same table: the base and the per-level part.
  std::map<int, std::pair<int, int>> heroSellPrices;
  // Each hero's leader skill id, from the same table (the skill change needs equal ones).
  std::map<int, int> heroLeaderSkills;
  // The hero card's shop tables: potential step costs ("<base>_<step>" -> the three codes),
  // skin prices ("<hero>_<skin>" -> gems), read by ReadHeroTables.
  std::map<std::string, std::vector<std::string>> potentialCosts;
  std::map<std::string, std::int64_t> skinPrices;
  std::map<int, int> heroBases;  // design id -> base hero id
  // The summon's own rows (ReadGachaTables, GachaCommands.cpp): each price row's server code
  // ("GACHA_P10" -> "itemShopPremiumGacha_10", tables/itemPriceData.tsv) and each gacha's
  // heroes (tables/gachaHeroData.tsv after the tint's three cells; "id_1" a chance-up hero).
  std::map<std::string, std::string> priceServerCodes;
  // The bonus column of the price rows (a coin pack's bonus coins; ReadShopTables).
  std::map<std::string, std::int64_t> priceBonuses;
  struct GachaHero {
    int hero = 0;
    bool chanceUp = false;
  };
  std::map<int, std::vector<GachaHero>> gachaHeroes;
  // The multi-sale's own rows (ReadInventoryTables, InventoryCommands.cpp): each hero's highest
  // evolution rarity (tables/heroData.tsv) and each option card's rarity (tables/optionData.tsv,
  // a level-20 card's six upgrade ids at rarity 6), which price their mileage.
  std::map<int, int> heroTopRarities;
  std::map<int, int> optionRarities;
  // The combine's own rows (the same reader): each option card's level (a level-20 card's six
  // upgrade ids at 21-26) and each combine price row "OPTION_COMBINE_COST_<level>" as its coins,
  // lowest and highest result level and base prism chance; "OPTION_COMBINE_PRIZM_<n>" as the
  // prism chance n placed prism cards add.
  std::map<int, int> optionLevels;
  struct CombineRow {
    std::int64_t coins = 0;
    int lowLevel = 0;
    int highLevel = 0;
    int prismChance = 0;
  };
  std::map<int, CombineRow> combineRows;
  std::map<int, int> combinePrismChances;
  // World notices posted by players, oldest first ("notice.set.message.php"), for the poll.
  std::vector<nlohmann::json> postedNotices;
  // The guilds (GuildCommands.cpp): each guild by number, each member's guild and rank by
  // member number, the join applications (guild, member) and each guild's notice. The members'
  // "GUILD_ID" and "RANK" user values follow these tables.
  struct Guild {
    std::int64_t id = 0;
    int world = 1;
    std::string name;
    int color = 0;
    int symbol = 1;
    int status = 0;  // join type: 0 joins at once, 1 files an application, 2 refuses
    std::string title;
    int maxMember = 30;
    bool freeName = true;
    bool operator==(const Guild&) const = default;
  };
  struct GuildMember {
    std::int64_t memberno = 0;
    std::int64_t guildId = 0;
    int rank = 3;  // 1 master, 2 senior, 3 and above members
    int point = 0;
    std::int64_t joined = 0;  // the order of joining (a hand-over goes to the earliest)
    bool operator==(const GuildMember&) const = default;
  };
  std::map<std::int64_t, Guild> guilds;
  std::map<std::int64_t, GuildMember> guildMembers;
  std::set<std::pair<std::int64_t, std::int64_t>> guildApplications;
  std::map<std::int64_t, std::string> guildNotices;
  // Guild members and honours: each sample member's honour statistics and, for a member with
  // no account, the name, level, play time and leader hero its row shows (guilds.json
  // "member_profiles", read at every start; they are sample figures no command changes).
  std::map<std::int64_t, nlohmann::json> guildMemberProfiles;
  // The guild quests (GuildQuestCommands.cpp): the quests on offer and each guild's running
  // quest by guild number, read from sandbox/data/guild_quests.json at each start; the
  // members' points in it are the guild members' `point`.
  struct GuildQuest {
    int id = 0;
    int type = 0;  // the kind's number (its name is the client's enumerator name)
    int goal = 0;
    int count = 0;  // the guild's points so far
    std::string rewardNormal, rewardPlay;
    int rewardTop = 0;  // gems for the top contributors
    // When it started (Unix seconds); 0 for a sample's running quest until a command first
    // sees it, which takes that moment.
    std::int64_t started = 0;
    bool operator==(const GuildQuest&) const = default;
  };
  std::vector<GuildQuest> guildQuestOffers;
  std::map<std::int64_t, GuildQuest> guildQuests;
  int nextGuildQuestId = 1;
  // The daily and sub missions (MissionCommands.cpp): the sample of sandbox/data/missions.json
  // ("daily" and "sub" rows, and each sample account's progress); an account keeps its own
  // progress and claims in its player data.
  nlohmann::json missionSample = nlohmann::json::object();
  // The records every account's event list holds (sandbox/data/offers.json): the standard
  // summons, given at the token login to an account that lacks them.
  nlohmann::json standardOffers = nlohmann::json::array();
  // The guild lobby's services (GuildServiceCommands.cpp): the sample of
  // sandbox/data/guild_services.json, read at start (each guild's VIP values, daily gifts and
  // shop, the members whose attendance follows the day, the rank rewards to report). Each
  // player's attendance, gift, purchases and reported reward are kept in its "user_data".
  nlohmann::json guildServices = nlohmann::json::object();
  // The guild war (GuildWarCommands.cpp): the sample wars by guild number, read at every start;
  // what the members did in a war is kept in their accounts.
  nlohmann::json guildWars = nlohmann::json::object();
  Clock clock;
  std::unique_ptr<Store> store;

  // What the request in hand changed beyond the signed-in account of a world command (which
  // is compared before and after), written with it by Commit. A handler that changes another
  // account or the notices says so here.
  struct Pending {
    std::set<std::int64_t> accounts;
    bool notices = false;
    std::vector<std::pair<std::string, ChatMessage>> chat;  // room, new message
    bool guilds = false;                                    // the guild tables changed
    bool empty() const { return accounts.empty() && !notices && chat.empty() && !guilds; }
  } pending;

  // Reads the seed data of `dataDir` and opens the store at `storeFile` (empty: in memory),
  // writing the seed accounts on its first start. Problems are reported in `errors`; a seed
  // file that cannot be read is reported and the rest still loads. A store that cannot be
  // opened is an error, or with `memoryWhenUnusable` one log line and a world in memory; so is
  // a store that later fails a write (a full disk): the world as it stands moves to memory.
  void Open(const std::filesystem::path& dataDir, const std::filesystem::path& storeFile, bool memoryWhenUnusable,
            std::vector<std::string>& errors);

  // Writes what is pending in one transaction. When the write fails, the world goes back to
  // the last committed one (read again from the store) and the caller answers a failure; with
  // `memoryWhenUnusable` the world keeps the change and is kept in memory from then on.
  bool Commit();

 private:
  // Replaces the store with one in memory holding the whole world as it stands, with one log
  // line giving `why`; false when even that cannot be written.
  bool KeepInMemory(const std::string& why);
  bool memoryWhenUnusable_ = false;
  void ReadSeedData(const std::filesystem::path& dataDir, std::vector<Account>& seeds,
                    std::vector<std::string>& errors);
  void Reload();
};

std::string RandomToken();

// Dates a sample account's events and offers from the world's clock: an end the sample gives
// as 2090 or later (yyyymmddhh in "eventList", Unix seconds in "epurchasedList") becomes four
// to eight weeks after `now` (by the entry's number); nearer and past ends stay as given. The
// lecture event starts on the account's first day, earlier by the days its lecture step had.
void DateSampleEvents(nlohmann::json& userData, std::int64_t now);

}  // namespace sandbox
