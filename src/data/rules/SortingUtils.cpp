#include "data/rules/SortingUtils.h"

#include <algorithm>
#include <optional>

#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "engine/ui/Format.h"
#include "engine/ui/PaddedInt.h"

namespace tavrik {

std::string SortingUtils::sortBuffer;
std::vector<SortingUtils::SortKey> SortingUtils::sortKeys;
std::string SortingUtils::spareText;

namespace {

using engine::ui::Format;

const UserInfo& U() { return CUserData::Instance().userInfoData; }

// Writes v as exactly `width` digits ending at `end`, for 0 <= v < 10^width; returns the start.
char* FixedDigits(char* end, long long v, int width) {
  for (int i = 0; i < width; ++i, v /= 10) *--end = static_cast<char>('0' + v % 10);
  return end;
}

// A zero-padded number as AppendPaddedInt writes it: values that fit the width are written
// digit by digit, others (negative, wider) go through AppendPaddedInt.
void AppendPadded(std::string& out, long long v, int width) {
  static constexpr long long kLimit[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (v < 0 || width < 1 || width > 6 || v >= kLimit[width]) return engine::ui::AppendPaddedInt(out, v, width);
  char digits[8];
  out.append(FixedDigits(digits + width, v, width), static_cast<std::size_t>(width));
}

// The first story team (1 to 5) holding the inventory id; -1 for none.
int TeamOf(int heroId) {
  const UserInfo& u = U();
  const std::vector<int>* teams[] = {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4,
                                     &u.nHeroTeamList_5};
  for (int t = 0; t < 5; ++t) {
    if (std::find(teams[t]->begin(), teams[t]->end(), heroId) != teams[t]->end()) return t + 1;
  }
  return -1;
}

bool Asc(SortingOrderTypes o) { return o == SortingOrderTypes::ASCENDING; }
bool Desc(SortingOrderTypes o) { return o == SortingOrderTypes::DESCENDING; }

}  // namespace

void SortingUtils::AddKey(const SortText& text, SortingDivisionType div, std::size_t index) {
  SortKey k;
  k.index = static_cast<std::uint32_t>(index);
  const std::uint32_t rank = div == SortingDivisionType::HEAD ? 0 : div == SortingDivisionType::TAIL ? 2 : 1;
  k.group = rank * 2 + (text ? 1 : 0);
  if (text) {
    k.offset = static_cast<std::uint32_t>(sortBuffer.size());
    k.size = static_cast<std::uint32_t>(text->size());
    sortBuffer.append(*text);
    const auto byteAt = [&text](std::size_t i) -> std::uint64_t {
      return i < text->size() ? static_cast<unsigned char>((*text)[i]) : 0u;
    };
    for (std::size_t i = 0; i < 8; ++i) {
      k.head = (k.head << 8) | byteAt(i);
      k.head2 = (k.head2 << 8) | byteAt(i + 8);
    }
  }
  sortKeys.push_back(k);
}

void SortingUtils::OrderKeys() {
  const char* base = sortBuffer.data();
  // Ordinal comparison, code unit by code unit as std::string compares. Equal packed heads
  // mean equal first sixteen bytes, a shorter text padded with zeros: two texts of at most
  // sixteen bytes then differ only in length, longer ones compare the rest. Equal texts go by
  // the rows' places.
  std::sort(sortKeys.begin(), sortKeys.end(), [base](const SortKey& a, const SortKey& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.head != b.head) return a.head < b.head;
    if (a.head2 != b.head2) return a.head2 < b.head2;
    if (a.size <= 16 && b.size <= 16) return a.size != b.size ? a.size < b.size : a.index < b.index;
    const std::uint32_t skip = a.size >= 16 && b.size >= 16 ? 16 : 0;
    const int c = std::string_view(base + a.offset + skip, a.size - skip)
                      .compare(std::string_view(base + b.offset + skip, b.size - skip));
    if (c != 0) return c < 0;
    return a.index < b.index;
  });
}

std::string SortingUtils::Padded(long long v, int width) {
  std::string out;
  AppendPadded(out, v, width == 6 ? 6 : 5);
  return out;
}

void SortingUtils::AppendOptionCardText(std::string& out, const OptionCardKey& card, std::string_view key,
                                        SortingOrderTypes order) {
  CUtils::AppendOptionCardSortValue(out, card.id, card.count, card.rarity, card.level, key, false,
                                    order == SortingOrderTypes::ASCENDING);
}

std::pair<std::string, int> SortingUtils::SplitOptionCell(const SortText& cell) {
  if (!cell) return {std::string(), 0};
  const std::size_t at = cell->find('_');
  if (at == std::string::npos) return {*cell, 0};
  return {cell->substr(0, at), CUtils::ParseInt(cell->substr(at + 1))};
}

int SortingUtils::GetUnitTypeSort(int unitType) {
  static constexpr int kRanks[] = {1, 3, 4, 5, 6, 9, 9, 2};
  return (unitType >= 0 && unitType < 8) ? kRanks[unitType] : 9;
}

int SortingUtils::GetHeroTeamNo(const HeroInfo& hero) { return TeamOf(hero.nId); }

namespace {

// The numbers a hero's sort text reads, from a hero record.
struct RecordFields {
  const HeroInfo& h;
  long long Attack() const { return h.nAttack; }
  long long HP() const { return h.nHP; }
  long long Defense() const { return h.nDefense; }
  long long Cost() const { return h.nCost; }
  long long Power() const { return CUtils::GetHeroPower(h); }
  long long Level() const { return h.nLevel; }
  long long Rarity() const { return h.nRarity; }
  long long Fusion() const { return h.nFusionCount; }
  int Id() const { return h.nId; }
  int HeroId() const { return h.nHeroId; }
  int BaseHeroId() const { return h.nBaseHeroId; }
  Properties Property() const { return h.nProperty; }
  UnitType Unit() const { return h.nUnitType; }
  GENDER Gender() const { return h.nGender; }
};

// The same numbers for the record the collection book would make of a design row (level 60,
// the given fusion, no skin, option or sub stat): the design fields as the record copies
// them, read straight from the row; the stats, which take the whole build with its buffs,
// from a record made the first time one is read.
struct DesignFields {
  const HeroBaseInfo& row;  // the design table's row of the hero
  int fusion;
  mutable std::optional<HeroInfo> record;
  const HeroInfo& Record() const {
    if (!record)
      record = CGameManager::Instance().GenerateHeroInfoData(row.nHeroId, 60, fusion, 0, 0, 20, 20, true, 0, 0, 0, 0, 0,
                                                             std::string(), 0);
    return *record;
  }
  long long Attack() const { return Record().nAttack; }
  long long HP() const { return Record().nHP; }
  long long Defense() const { return Record().nDefense; }
  long long Cost() const { return Record().nCost; }
  long long Power() const { return CUtils::GetHeroPower(Record()); }
  long long Level() const { return std::min(60, row.nMaxLevel); }
  long long Rarity() const { return row.nRarity; }
  long long Fusion() const { return std::clamp(fusion, 0, row.nTransDesignId != 0 ? 2 * row.nRarity : row.nRarity); }
  int Id() const { return -88; }  // the inventory id of a record made for no owned hero
  int HeroId() const { return row.nHeroId; }
  int BaseHeroId() const { return row.nBaseHeroId; }
  Properties Property() const { return row.nProperty; }
  UnitType Unit() const { return row.nUnitType; }
  GENDER Gender() const { return row.nGender; }
};

// The sort key's text of a hero, appended to out.
template <class Fields>
void AppendHeroKeyText(const Fields& f, std::string_view key, bool asc, std::string& out) {
  auto big = [&](long long v) { AppendPadded(out, asc ? v : 999999 - v, 6); };
  if (key == "ATTACK") return big(f.Attack());
  if (key == "HP") return big(f.HP());
  if (key == "DEFENSE") return big(f.Defense());
  if (key == "COST") return big(f.Cost());
  if (key == "LEVEL") return big(f.Level());
  if (key == "RARITY") return big(f.Rarity());
  if (key == "FUSION") return big(f.Fusion());
  if (key == "GET") return big(f.Id());
  if (key == "POWER") return big(f.Power());
  if (key == "GPA") return big(static_cast<long long>(CUtils::GetGPAByHeroBaseId(f.BaseHeroId()) * 100.0f));
  if (key == "PROPERTY") {
    const long long v = static_cast<int>(f.Property());
    return AppendPadded(out, asc ? 999999 - v : v, 6);
  }
  if (key == "UNITTYPE") {
    const long long v = SortingUtils::GetUnitTypeSort(static_cast<int>(f.Unit()));
    out += std::to_string(asc ? 999999 - v : v);
    return;
  }
  if (key == "GENDER") {
    const bool male = f.Gender() == GENDER::MALE;
    out += asc ? (male ? "0" : "1") : (male ? "1" : "0");
    return;
  }
  if (key == "LOCK") {
    const int v = CUtils::IsHeroLock(f.Id()) ? 1 : 0;
    out += std::to_string(asc ? v : 1 - v);
    return;
  }
  if (key == "USE") {
    const int t = TeamOf(f.Id());
    if (t < 1) {
      out += asc ? "!!" : "99";
      return;
    }
    const int p = CUtils::GetTeamPosition(f.Id(), t);
    out += asc ? Format("{0}{1}", 9 - t, 9 - p) : Format("{0}{1}", t, p);
    return;
  }
  const long long v = f.HeroId();
  AppendPadded(out, asc ? 99999 - v : v, 5);
}

}  // namespace

void SortingUtils::MakeDefaultHeroInfoSortValue(const HeroInfo& hero, std::string_view key, SortingOrderTypes order,
                                                SortText& text) {
  if (!Asc(order) && !Desc(order)) return;
  // Room for the key and the suffix the hero lists add after it, in one allocation.
  std::string& out = Begin(text);
  out.reserve(64);
  AppendHeroKeyText(RecordFields{hero}, key, Asc(order), out);
}

void SortingUtils::MakeDefaultHeroInfoSuffix(const HeroInfo& hero, SortText& text) {
  // "_{property}_{unit rank}_{D6}_{D6}_{D6}_{D6}", built in place: every hero list sorts with it.
  std::string& t = Begin(text);
  t += '_';
  t += EnumName(hero.nProperty);
  t += '_';
  t += static_cast<char>('0' + GetUnitTypeSort(static_cast<int>(hero.nUnitType)));  // a rank of 1 to 9
  for (const long long v :
       {999999LL - hero.nRarity, 999999LL - hero.nHeroId, 999999LL - hero.nLevel, static_cast<long long>(hero.nId)}) {
    t += '_';
    AppendPadded(t, v, 6);
  }
}

SortText SortingUtils::GetHeroBaseSortValue(const HeroBaseInfo* row, std::string_view key, SortingOrderTypes order,
                                            SortingDivisionType& div) {
  div = SortingDivisionType::BODY;
  if (!row) {
    div = SortingDivisionType::TAIL;
    return std::string("999999");
  }
  SortText text = std::string(row->nGetStatus == 1 || row->nFusionStatus == 1 || row->nLevelUpStatus == 1 ? "0" : "1");
  const int fusion = row->nTransDesignId != 0 ? row->nRarity * 2 : row->nRarity;
  // The texts are those of the hero record made of the table's row at level 60; a key that
  // reads no stat needs only the row, so no record is made for it.
  const auto* design = CGameManager::Instance().GameData().dicHeroDesc.Find(row->nHeroId);
  if (!design || !*design) {
    // No design row: the record is made anyway, for its warning and its empty fields.
    const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(row->nHeroId, 60, fusion, 0, 0, 20, 20, true, 0,
                                                                        0, 0, 0, 0, std::string(), 0);
    MakeDefaultHeroInfoSortValue(hero, key, order, text);
    Append(text, Format("_{0:D6}_{1}", row->nCollectionId, hero.nRarity));
    return text;
  }
  const DesignFields fields{**design, fusion, std::nullopt};
  std::string& out = *text;
  if (Asc(order) || Desc(order)) AppendHeroKeyText(fields, key, Asc(order), out);
  out += '_';
  AppendPadded(out, row->nCollectionId, 6);
  out += '_';
  out += std::to_string(fields.Rarity());
  return text;
}

std::string SortingUtils::GetHelperHeroSortValue(const HelperHeroInfo& helper, std::string_view key,
                                                 SortingOrderTypes order) {
  SortText text = std::string();
  const UserInfo& u = U();
  if (helper.nHelperType == 3) {
    Append(text, "!_");
  } else if (u.nMentorId != 0 && u.nMentorType == 2 && helper.nHelperUserId == u.nMentorId) {
    Append(text, "@_");
  }
  int want = -1, second = -1;
  if (key == "SORT_FRIEND") {
    want = 1;
    second = 2;
  } else if (key == "SORT_GUILD") {
    want = 2;
    second = 1;
  } else if (key == "SORT_NOFRIEND") {
    want = 0;
    second = 1;
  }
  if (want >= 0 && (Asc(order) || Desc(order))) {
    const int digit = helper.nHelperType == want ? 1 : helper.nHelperType == second ? 2 : 3;
    Append(text, std::to_string(Asc(order) ? 9 - digit : digit));
  }
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(helper);
  MakeDefaultHeroInfoSortValue(hero, key, order, text);
  MakeDefaultHeroInfoSuffix(hero, text);
  return *text;
}

std::string SortingUtils::MakeWeaponSortValue(const UniqueWeapon& w, std::string_view key, SortingOrderTypes order,
                                              SortingDivisionType& div) {
  div = SortingDivisionType::BODY;
  std::string text;
  const bool asc = Asc(order);
  if (asc || Desc(order)) {
    if (key == "RARITY") {
      text = Padded(asc ? w.nLevel : 99999 - w.nLevel, 6);
    } else if (key == "POWER") {
      text = Padded(asc ? w.nMainStat : 99999 - w.nMainStat, 5);
    } else if (key == "GET") {
      text = Padded(asc ? w.nId : 999999 - w.nId, 6);
    } else {
      text = asc ? Padded(9999 - w.nHeroId, 5) : std::to_string(w.nHeroId);
    }
  }
  return text + Format("{0:D5}_{1:D5}", w.nHeroId, 99999 - w.nMainStat);
}

std::string SortingUtils::GetOptionCardSortValue(const std::string& id, int count, std::string_view key,
                                                 bool isSellMode, SortingOrderTypes order) {
  return CUtils::GetOptionCardSortValue(id, count, key, isSellMode, order);
}

long long SortingUtils::GetItemSortValue(const std::string& id, SortingOrderTypes order) {
  long long v = 0;
  if (!id.empty()) {
    const int number = CUtils::ParseInt(id.substr(1));
    if (id[0] == 'J') {
      v = 8999 - number;
    } else if (const auto* row = CGameManager::Instance().GameData().dicItemInfoData.Find(number)) {
      v = (*row)->nSortValue;
    }
    if (id[0] == 'P' && v >= 100) v = 10999 - v;
  }
  return Asc(order) ? v : 2147483647LL - v;
}

}  // namespace tavrik
