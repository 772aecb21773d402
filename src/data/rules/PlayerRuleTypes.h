// The value types of the player-facing rule sets of CUtils: package ids, gacha kinds, the
// training status of a hero and the snapshot taken before a level-up.
// Shop, gacha, training and maze screens pass and compare them.
#pragma once

#include <cstdint>

#include "data/player/AccountRecords.h"
#include "engine/objects/Math.h"

class MyHeroInfo;
class OptionInfo;

// Package ids; the names are the package keys of offers and purchase records.
enum class GuerillaEvent : std::int32_t {
  NONE = 0,
  MONTHLY = 7,
  BEGINNER = 8,
  NOT_USE_1 = 9,
  NOT_USE_2 = 10,
  NOT_USE_3 = 11,
  TRAINING = 12,
  OPTION = 13,
  BATTLE = 14,
  ARTHUR = 15,
  NOT_USE_4 = 16,
  YGG = 17,
  POPTION = 18,
  DEATH = 19,
  ARTH = 20,
  URD = 21,
  MASTER = 22,
  ISIS = 23,
  HERCULES = 24,
  HAYREDDIN = 25,
  MORDRED = 26,
  NIKE = 27,
  WEEKLY = 28,
  BASTET = 29,
  DIANCECHT = 30,
  HARALD = 31,
  HANNIBAL = 32,
  MASTER_2 = 33,
  RA = 40,
  LISE = 41,
  MARY = 42,
  CHOICEBOX = 43,
  MULAN = 44,
  MICHAEL = 45,
  DEFENCE = 46,
  DEFENCE_11 = 47,
  DEFENCE_10 = 48,
  DEFENCE_9 = 49,
  DEFENCE_8 = 50,
  DEFENCE_7 = 51,
  DEFENCE_6 = 52,
  DEFENCE_5 = 53,
  DEFENCE_4 = 54,
  DEFENCE_3 = 55,
  DEFENCE_2 = 56,
  DEFENCE_1 = 57,
  MIRACLE = 58,
  MIRACLE_PLUS = 59,
  DAILY_PLUS = 60,
  NY = 61,
  IZANAMI = 62,
  POSEIDON = 63,
  PIECE_COUPON = 64,
  LILITH = 65,
  RAPHAEL = 66,
  FIRST = 67,
  DEFENCE_0 = 68,
  DEVIL = 69,
  TRANSCEND = 70,
  ANNH1 = 71,
  ANNH2 = 72,
  ANNH3 = 73,
  ANNH4 = 74,
  RHEA = 75,
  ORWEN = 76,
  ORWEN_EVENT = 77,
  ULTRA_PREMIUM = 78,
  RETURN_SUMMONER = 79,
  GRAND_OPEN = 80,
  FULL_MOON = 81,
  MOON_BLESSING = 82,
  PRE_CHRISTMAS = 83,
  CHRISTMAS = 84,
  CARNIVAL_PACKAGE = 85,
  GHOST_MUSASHI = 86,
  GHOST_MUSASHI_PACKAGE = 87,
  SUPER_RARE_54 = 88,
  SUPER_RARE_55 = 89,
  SUPER_RARE_56 = 90,
  FIGHTER = 91,
  SPRING_PICNIC = 92,
  GREEN_LEAF = 93,
  ULTRA_PREMIUM2 = 94,
  VACANCE = 95,
  MASTER_3 = 96,
  BLUE_SKY = 97,
  NEW_SERVER = 98,
  GOLDEN = 99,
  CHALLENGE_1 = 103,
  CHALLENGE_2 = 104,
  CHALLENGE_3 = 105,
  CHALLENGE_4 = 106,
  STARTER_1 = 107,
  STARTER_2 = 108,
  STARTER_3 = 109,
  STARTER_4 = 110,
  SUPER_CHOICE = 200,
  FIRST_BONUS = 999,
  END = 1000,
};

enum class GachaType : std::int32_t {
  GACHA_PREMIUM,
  GACHA_FRIENDSHIP,
  GACHA_TEMPLE,
  GACHA_EVENT,
  GACHA_BOX,
  GACHA_BOX_EVENT,
  GACHA_COLLAB,
  GACHA_USER_SELECT,
  GACHA_MINI,
  GACHA_PREMIUM_EVENT,
  GACHA_SUPER_RARE,
  GACHA_TICKET_EVENT,
  GACHA_OP_BOX,
  GACHA_SP_TESSAR_BOX,
  GACHA_INFINITY,
};

enum class TRAINING_HERO_STATUS : std::int32_t {
  TRAINING_NONE = 0,
  TRAINING_ENOUGH_MATERIAL = 1,
  TRAINING_NOT_ENOUGH_MATERIAL = 2,
  TRAINING_NOT_ENOUGH_CONDITION = 3,
  TRAINING_ING = 4,
  TRAINING_MAX = 5,
  TRAINING_ROOM_LV = 6,
  TRAINING_PROPERTY_Z = 7,
};

// The player's rank-up fields taken before a level-up, for the level-up popup.
struct UserRankUpInfo {
  int nLevel = 0;
  int nExp = 0;
  int nCost = 0;
  int nMaxStamina = 0;
  int nFriendCount = 0;
  std::int64_t nCoins = 0;
  int nGems = 0;
  int nMana = 0;
  int nFriendshipPoint = 0;
};
