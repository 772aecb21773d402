// The mailbox's rules as plain functions: a list answer's rows placed into the three tabs (the
// one ad-mail slot, "ZEDIZUZ2" hiding "ZEDIZUZ"), the mail order, the one-or-all question's
// kinds and names, the take-all sum, the title formats, the reward icon table of the ordinary
// cell, the hero text and its star slots, and the lotto ticket's prize rows and notices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/commands/MailCommands.h"
#include "social/mail/MessageInfo.h"

namespace social::mail {

MessageInfo FromRow(const net::mail::MailRow& row);

// An ad mail: its hero text starts with "ZEDIZUZ".
bool IsAdMail(const MessageInfo& m);
MessageMode TabOf(const std::string& kind);

struct MailLists {
  std::vector<MessageInfo> normal, pvp, friends;
  bool isNewZedizuz = false;  // a "ZEDIZUZ2" row was listed while ads were allowed
};
// Places the rows in answer order and sorts each list.
MailLists PlaceMails(const std::vector<net::mail::MailRow>& rows, bool adsAllowed);

// The sort key as text ("{2}_{0}_{1:D5}": ad flag, status, 9999999999 - id).
std::string SortValue(const MessageInfo& m);
// The same order on the key's parts: ad mails first, then status, then the higher id; right
// for every 64-bit id, where the text key stops ordering above 9,999,999,999.
bool SortsBefore(const MessageInfo& a, const MessageInfo& b);
void SortMails(std::vector<MessageInfo>& list);

// The kinds the one-or-all question is asked for ("COIN", "GEM", "STAMINA", "POINT", "P...").
bool IsGatherKind(const std::string& kind);
// The localisation key of a kind's name: "MAIL_{kind}" for "POINT" and kinds not starting with
// "P", else "ITEM_TITLE_{kind}".
std::string KindNameKey(const std::string& kind);
// The take-all's item count: the values read as integers (a text that is no number counts 0).
std::int64_t SumValues(const std::vector<MessageInfo>& mails);

// The cell's title: "DF3" mails format {0} with the localised "AWAR_GRADE_{field 2}", "AH04"
// with field 2 itself; a title with another placeholder keeps it as text.
std::string MailTitle(const MessageInfo& m);

// The ordinary cell's reward picture and amount for a kind and its value.
struct MailIcon {
  enum class Kind { Etc, Item, HeroPiece, OptionCard };
  Kind kind = Kind::Etc;
  std::string sprite;     // the misc icon's name (Etc)
  int id = 0;             // the item, hero or card id
  std::string amount;     // the amount label ("x 100", "+ 5", a localised text) or empty
  bool exactRow = false;  // matched an exact kind row (the ad cell uses only those)
};
MailIcon IconOf(const std::string& kind, const std::string& value);
// A "GACHA" draw kind's icon (misc sprite, or an item id in `id`).
MailIcon GachaIcon(const std::string& drawKind);

// A sender's hero text "id_exp_fusion_skin[_skinId[_potential]]".
struct HeroText {
  int heroId = 0;
  std::int64_t exp = 0;
  int fusion = 0, skinCount = 0, skinId = 1, potential = 0;
};
std::optional<HeroText> ReadHeroText(const std::string& text);
// The star slot sprites for fusion F, skin count S, rarity R and maximum M ("" hides a slot).
std::vector<std::string> StarSlots(int fusion, int skinCount, int rarity, int maxRarity, int slots);

// The option-card view's star sprites for a card of `rarity` and `level`: star i shows below the
// rarity ("" hides it), red from level 21 for the first (level - 20) stars, else gold.
std::vector<std::string> OptionStars(int rarity, int level, int slots);

// The lotto ticket: the prize row (1..5) of a number in event 1 or 7, and the world notice type
// a claim posts (18..21), 0 for none.
int PrizeRow(int number, int eventNo);
int NoticeType(int number, int eventNo);

}  // namespace social::mail
