// The static rule functions of the game that every screen calls: the server clock and event
// activity here; further rule sets (prices, quests, hero power, parsers) join this class.
// They keep no state and read the device clock and the player model at each call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/widgets/StarRow.h"
#include "data/player/EventInfo.h"
#include "data/player/GameEventType.h"
#include "data/player/PurchasedPackageInfo.h"
#include "data/tables/TableEnums.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UICamera.h"

class HeroInfo;
class HeroBaseInfo;
class StageInfo;
namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui
}  // namespace engine

class CUtils {
 public:
  // --- Number parsers: "." whatever the locale; 0 when the text does not read ---
  static int ParseInt(std::string_view text);
  static std::int64_t ParseLong(std::string_view text);
  static float ParseFloat(std::string_view text);

  // The stamina a stage costs now, after the active stamina events.
  static int GetStamina(const StageInfo& stage);

  // --- Table envelope ---
  // The checked JSON text of a table asset; "" for an empty input, the text of
  // {"error":"server"} when it does not decode or decipher, "error:md5" on a check mismatch.
  static std::string Decrypt(std::string_view text);
  static std::string MD5(std::string_view text);

  // --- Word lists ---
  static bool CheckBadWord(std::string_view text, bool nick);
  static std::string BadWordFilter(std::string_view text);
  // True when the text is not an exact banned name of the "bad_ib" list.
  static bool CheckBadWordIB(std::string_view text);
  static std::string GetCleanWord(int n);

  // --- Client environment ---
  static std::string GetCurrentDevice() { return "A"; }
  static std::string GetCurrentDeviceType() { return "AD"; }
  static std::string GetCurrentServerVersion();
  static std::string GetCurrentVersion();
  static std::string GetLocalizationPostFix(std::string_view locale);
  // The post-fix of the device's system language (from the process locale on Linux).
  static std::string GetDefaultLanguage();
  // The device locale as the native bridge reports it ("EN_US"), from the process locale.
  static std::string GetDeviceLocale();
  static std::string GetLocalizationFileName();
  static bool IsNewServer();
  // The sprite of a world's mark ("world_icon_{0}" with the world id); empty for no world (0 or
  // below), so a caller can fall back to the player's own world.
  static std::string GetServerIcon(int nServer);
  // The player's shareable user code: "ZL" and one letter per decimal digit of the id, by a
  // fixed table of ten distinct letters (so support can read the id back).
  static std::string EncodingUserId(std::int64_t nUserId);
  // Puts the text on the device clipboard (kept in memory when there is no window).
  static void ExportString(std::string_view text);

  // --- Owned counts ---
  // Owned count of an item ("P" + id in the item list) and of a hero's pieces ("J" + id).
  static int GetItemCount(int itemId);
  static int GetHeroPieceCount(int baseHeroId);

  // --- Hero lines ---
  // The base hero of a hero design id (its design row's line); 0 when the row is unknown.
  static int GetBaseHeroId(int heroId);
  // The base hero of an owned hero, by its owned id; 0 when the hero or its row is unknown.
  static int GetOwnedBaseHeroId(int ownedId);

  // --- Hero looks and growth marks ---
  static std::string GetHeroSkeletonId(const HeroBaseInfo& row);
  static std::string GetHeroSkeletonId(const HeroInfo& hero, bool bEnemy);
  static std::string GetHeroSkeletonId(int nRarity, int nFusionCount, int nDesignId, int nTransDesignId, bool bEnemy);
  static std::string GetHeroSkinName(const HeroInfo* hero, bool isTeam);
  static std::string GetTowerSkinName(bool isTeam);
  static std::string GetHeroDefaultAttackAni(UnitType type);
  // Sets the star sprites of a hero cell (hidden beyond the star slots); empties the label.
  static void SetStar(const HeroInfo& hero, const std::vector<engine::ui::Sprite*>& stars,
                      engine::ui::Label* skinCount);
  // What a star row reads of a hero record, and of a design row at a fusion count.
  static StarFigures GetStarFigures(const HeroInfo& hero);
  static StarFigures GetStarFigures(const HeroBaseInfo& row, int fusion);
  static std::string GetPotential(int nPotential);
  // Whether the next potential step can be paid with what the account owns now.
  static bool IsPotential(const HeroInfo& hero);
  static GENDER GetGender(std::string_view text);
  static float GetGPAByHeroBaseId(int id);
  static void SetGPA(int id, float value);
  // Sets the sprite to its natural size, then fits it to nMax keeping its aspect.
  static void ResizeSprite(engine::ui::Sprite& sprite, int nMax, bool isHeight);
  static void ResizeWidget(engine::ui::Sprite& sprite, int nMax, bool isHeight) {
    ResizeSprite(sprite, nMax, isHeight);
  }
  static void ChangeLayersRecursively(engine::GameObject& object, std::string_view layerName);

  // --- Levels, power and mileage ---
  static int GetUserLevelByExp(int exp);
  static int GetUserExpByLevel(int level);
  static int GetHeroExpByLevel(int level);
  // 0 for a hero without a row; otherwise the level, capped at the row's maximum.
  static int GetHeroLevelByExp(int heroId, int exp);
  static std::string GetHeroLevelText(int heroId, int level);
  static std::string GetHeroLevelTextByExp(int heroId, int exp);
  static int GetExpByFusion(int gap, int fodderLevel);
  static bool RankUpBetween(int value, int lower, int upper) { return lower <= value && value < upper; }
  static int GetHeroPower(const HeroInfo& hero);
  static int GetHeroMaxPower(const HeroInfo&) { return 0; }
  static float GetDamageReduceByDefense(int) { return 0.0f; }
  static bool GetHeroMaster(int heroId);
  static bool IsBlessingTessar(const HeroInfo& hero);
  static int GetHeroSellMileage(const HeroInfo& hero);
  static int GetOptionCardMileage(int rarity);
  static int GetOptionMax(int kind);
  static int GetHPBuff(StageType type, int hp);
  static bool IsShowStory(int chapter, int storyId, int type);
  static bool IsDoneTutorial(int step);

  // --- Server clock ---
  // The device's UTC time plus the account's time gap.
  static engine::DateTime GetServerTime();
  // Server time moved 9 hours ahead: the zone all event dates and hours are written in.
  static engine::DateTime GetEventTime();
  // The event time as a yyyyMMddHH integer.
  static int GetDateStamp();
  static int DateStampOf(engine::DateTime eventTime);
  // The device's local time plus the time gap (packages and card days).
  static engine::DateTime GetLocalServerTime();

  // --- Event activity ---
  static bool IsEventActiveByEventInfo(const EventInfo& info);
  // Whether any of the account's events of that kind is active now.
  static bool IsEventActiveByType(GameEventType type);
  // Seconds left in the event's current window (negative once its daily close has passed).
  static int GetEventActiveByEventInfo(const EventInfo& info);
  // Seconds until the event's window next opens.
  static int GetStartEventRemindSecondByEventInfo(const EventInfo& info);
  // Whole days since the event's first hour; the first day is 0.
  static int GetEventDayFromStart(const EventInfo& info);
  // Whether a bought package's end is later than the local server time.
  static bool IsEventActiveByEventInfo(const PurchasedPackageInfo& info);

  static engine::DateTime UnixTimeToDateTime(std::int64_t seconds) {
    return engine::DateTime::FromUnixSeconds(seconds);
  }
  // year x 31,536,000 + day of the year x 86,400 + hour x 3,600 + minute x 60 + second.
  static std::int64_t ConvertDateTimeToSeconds(engine::DateTime t);

  // The same rules at a given event time (the forms above read the clock and call these).
  static bool IsEventActiveAt(const EventInfo& info, engine::DateTime eventTime);
  static int EventSecondsLeftAt(const EventInfo& info, engine::DateTime eventTime);
  static int EventSecondsToOpenAt(const EventInfo& info, engine::DateTime eventTime);
  static int EventDayFromStartAt(const EventInfo& info, engine::DateTime eventTime);

  // ===== Player rule sets: packages and card days, gacha and training boosters, training
  // status, quiz timing, switches and stage rules. They read the account and the tables at
  // each call; only the quiz and dungeon-streak rules write (stored settings). =====

  // --- Packages and card days ---
  // Whether the package is on offer for the player now.
  static bool IsEventActiveByEventInfo(GuerillaEvent id);
  static bool CheckLevelPackage(GuerillaEvent id);
  static bool IsMultiPackage(GuerillaEvent id);
  // The package's name: its enumeration name, or the decimal number when it has none.
  static std::string GetGuerillaEventName(int id);
  // A package name (exact case) or decimal number as an id; false when it is neither.
  static bool TryParseGuerillaEvent(std::string_view text, GuerillaEvent& id);
  static int GetEventPackageMaxCount(std::string_view name);
  static int GetEventPackageRemainCount(std::string_view name, bool bCheckEventActive);
  static int GetRemindMonthlyCardDay();
  static int GetRemindWeeklyCardDay();
  // Days a card ending at the Unix time still runs, seen at a local server time.
  static int CardDaysLeftAt(std::int64_t endUnixSeconds, engine::DateTime localServerTime);

  // --- Gacha, random shop and training booster ---
  static std::vector<int> GetGachaHeroList(int gachaId);
  static bool IsChanceUpHero(int gachaId, int heroId);
  static engine::Color GetGachaTintColor(int gachaId);
  static GachaType GetGachaType(int id);
  static std::string GetCurrentRandomShopId();
  static std::string RandomShopIdAt(engine::DateTime serverTime, int localOffsetSeconds);
  static int GetTrainingBoosterMultiply();
  static int GetTrainingBoosterLeftTime();

  // --- Training status ---
  static TRAINING_HERO_STATUS GetTrainingStatus(const HeroInfo& hero, TrainingType nTrainingType, int nRoomLv);
  // A hero's limit count as the server keeps it: the owned record's count, which prisms raise
  // past the rarity that the battle record's count is cut to; a hero not owned keeps its own.
  static int GetHeroPrizmCount(const HeroInfo& hero);
  // Prisms the hero can still take before the game's "MAX_PRIZM" (0 when that is not set).
  static int GetHeroPrizmLeft(const HeroInfo& hero);

  // --- Quiz timing, switches and stage rules ---
  static bool IsQuizActive(int nDegree, bool isForce);
  static bool IsQuizActive2();
  // Whole minutes from 2015-01-01 00:00 to the device clock plus the time gap.
  static int GetQuizMinuteStamp();
  static bool IsUpdateOpen();
  static bool IsAWarOpen();
  static int GetNextStage(int nStageId);
  static bool CheckBanStage(const HeroInfo& hero, int nChapterId);
  static bool IsBanOptionCard(int nOptionId, const HeroInfo& hero);
  static bool IsSkyArenaBuff(const HeroInfo& hero, int nBuffType);
  static void SetOptionBuff(const MyHeroInfo& hero, int nOptionId, float& coinFactor);
  static void SetDungeonHistory(bool isSuccess);
  static std::string GetUserPatternData();
  static int GetPositionByPatternType(int nType);
  static int GetPatternTypeByPosition(int nPosition);
  static void SetUserPatternData(int nIdx, int nType);
  static UserRankUpInfo SnapshotUserRankUpInfo();
  static int GetGuildQuestLevel(int nType);
  static int GetGuildQuestRewardLimit(int) { return 3; }
  static int GetPackageName(int nGachaIdx);
  // The item's drop places; empty when it has none.
  static std::vector<std::string> GetItemDropInfos(int nItemId);
  // Fisher-Yates on the shared random source; returns the same array.
  template <class T>
  static std::vector<T>& ShuffleArray(std::vector<T>& items) {
    for (std::size_t m = items.size(); m > 1; --m) std::swap(items[m - 1], items[RandomBelow(m)]);
    return items;
  }
  // A uniform index from 0 to m - 1 on the shared random source.
  static std::size_t RandomBelow(std::size_t m);
  // ===== end of the player rule sets =====

  // ===== Popup-reported rule sets: quest checks, team and capacity checks, prices and codes,
  // display functions, parsers and description texts. The checks show their own shortage
  // (mini shop, stamina page or toast) and return false; callers only stop on false. =====
  enum class SubQuestType { SUB_QUEST_1 = 0, SUB_QUEST_2 = 1, SUB_QUEST_3 = 2, SUB_QUEST_4 = 3 };

  // --- Quest checks ---
  // Advances every running quest of the type (value added, or set for the setting types);
  // true when one was advanced. Completions set the alert marks and queue a banner.
  static bool CheckQuest(int questType, int nData, int nStageId = 0, int nTarget = 0);
  static bool IsSettingQuestType(int questType);
  static bool CheckQuestId(std::string_view id);
  static int GetSubQuestId(SubQuestType type);
  static class UserQuest* GetSubQuest(SubQuestType type);
  // The last main quest; an empty quest (with an empty row) when there is none.
  static class UserQuest GetMainQuest();
  // The table row of a main or sub quest; a row with only the id for other kinds and for ids
  // missing from their table.
  static class QuestInfo GetQuestInfo(const std::string& id);

  // --- Team, inventory and capacity checks ---
  static int GetCurrentGameData();
  static bool IsHeroLock(int heroId);
  static int IsExistHero(int heroId);
  static std::vector<int> GetCurrentTeam();
  static int GetCurrentLeaderId();
  static int GetTeamPosition(int heroId, int team);
  static int GetCurrentPosition(int heroId);
  static int GetOptionCardCount(const std::string& key);
  static int GetInvenHeroCount();
  static int GetInvenWeaponCount();
  static int GetCurrentCost(bool isChangeMode);
  static bool CheckStamina(int need);
  static bool CheckFriendCount();
  static bool CheckInventory(int heroesToAdd);
  static bool CheckUserLevel(int level, bool isAlert);
  static bool CheckUserUnderLevel(int level, bool isAlert);
  static bool CheckMainMission(int, bool) { return true; }
  static void RefreshHeroList();
  // The order is the list screens' tavrik::SortingOrderTypes (ASCENDING = 1), data/rules/SortingUtils.h.
  template <class SortingOrder>
  static std::string GetOptionCardSortValue(const std::string& id, int count, std::string_view key, bool isSellMode,
                                            SortingOrder order) {
    return OptionCardSortValue(id, count, key, isSellMode, static_cast<int>(order) == 1);
  }
  static std::string OptionCardSortValue(const std::string& id, int count, std::string_view key, bool isSellMode,
                                         bool isAscending);
  // The same text appended to out, for a card whose table row the caller already read (its
  // rarity and level; 0 and 0 without a row).
  static void AppendOptionCardSortValue(std::string& out, std::string_view id, int count, int rarity, int level,
                                        std::string_view key, bool isSellMode, bool isAscending);

  // --- Prices, purchase checks, reward and price codes ---
  static int GetPrice(std::string_view code);
  static std::string GetPriceIconName(std::string_view code);
  static int GetPriceBuyCode(const std::string& productId);
  static bool CheckBeforeBuy(std::string_view code, bool isPopup);
  static bool CheckBeforeBuyCode(const std::string& productId);
  static int GetTimerGems(int nSecondsLeft, int nFullSeconds);
  static int GetQuickItem(int nGems);
  static struct RewardCode ParseRewardCode(std::string_view code);

  // --- Display functions and parsers ---
  static std::string GetHeroSpriteName(int heroId);
  static int GetHeroRealSpriteName(int heroId);
  static std::string GetItemSpriteName(int itemId);
  static std::string GetUnitIconName(UnitType type);
  static std::string GetPropertyGuideName(Properties element);
  static std::string GetPropertyIconName(Properties element, bool isInverse);
  static std::string GetRarityIconName(int rarity);
  static std::string GetOptionIconCover(int optionId);
  static std::string GetOptionIconCoverBg(int optionId);
  static std::string GetOptionName(const OptionInfo& info);
  static std::string GetOptionNameWithoutLevel(int optionId);
  static std::string GetOptionLevel(const OptionInfo& info);
  static std::string GetBasicHeroName(int baseHeroId);
  static engine::Color GetNameColor(int fusionCount);
  static std::string GetVSTextColor(float base, float other);
  static int GetArenaLevelStarCount(int grade);
  static int GetStarSetIdx(int grade);
  static std::string GetAreanaGradeIcon(int grade);
  static std::string GetSkyAreanaGradeIcon(int grade);
  static int GetSancGrade(int points);
  static std::string GetSancGradeIcon(int points);
  static std::string GetAWarGradeIcon(int grade);
  // Throws std::out_of_range outside 0 to 3999; 0 gives the empty text.
  static std::string ToRoman(int number);
  static std::uint32_t ParseUInt(std::string_view text);
  static double ParseDouble(std::string_view text);
  // True for exactly "Y" or "1".
  static bool ParseBool(std::string_view text);
  // The input switch of a UI camera: on sets the event mask to the draw mask, off to 0. It is
  // the engine's counted input guard, so a camera covered by an open layer stays silent and
  // takes the switch when the last cover goes.
  static bool IsCollisionEnabled(const engine::ui::UICamera* camera) {
    return engine::ui::InputGuard::IsEnabled(camera);
  }
  static void EnableCollision(engine::ui::UICamera* camera, bool enable) {
    if (camera) engine::ui::InputGuard::Enable(*camera, enable);
  }
  static void SetLocalPositionX(engine::GameObject* object, float x);
  static void SetLocalPositionY(engine::GameObject* object, float y);
  static engine::Vec3 CalculateBestThrowSpeed(engine::Vec3 origin, engine::Vec3 target, float time);

  // --- Skill, option and colour texts ---
  static std::string GetHeroSkillDesc(const class ActiveSkillInfo& skill, int nSkillLevel);
  static std::string GetHeroSkillDesc(const class ActiveSkillInfo& skill, int nSkillLevel, float fSkillCoolTime,
                                      float fManaCost);
  // Empty text for no skill.
  static std::string GetHeroLBuffDesc(const class LeaderSkillInfo* skill, int nLeaderSkillLV);
  static std::string GetOptionDesc(const OptionInfo& info);
  static std::string GetHexColorByColorId(int nColorId);
  // "[rrggbb]name[-]": the name in its colour, any mark typed into the name made inert.
  static std::string GetColoredName(const std::string& name, int nColorId);
  static std::string GetColoredName(const std::string& name, const std::string& hexColor);
  static engine::Color GetGuildHonorColor(int nHonorId);
  static bool IsPercentageData(int nTransBuffIdx);
  // ===== end of the popup-reported rule sets =====
};
