// The sorting engine of every list screen: each row becomes one sort text (zero-padded
// numbers, complements for descending orders, a fixed tie-break suffix), rows are split into
// head, body and tail and each part is ordered by plain ordinal text comparison. Screens pin
// rows or add text through prefix and suffix callbacks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HeroInfo;
class HeroBaseInfo;
class HelperHeroInfo;
class UniqueWeapon;

namespace tavrik {

enum class SortingOrderTypes : int { DESCENDING = 0, ASCENDING = 1 };
enum class SortingDivisionType : int { NONE = 0, HEAD = 1, BODY = 2, TAIL = 3 };

// A row's text; empty optional is the null text, which sorts before every other text.
using SortText = std::optional<std::string>;

class SortingUtils {
 public:
  struct SortContext {
    SortText sortValue;
    std::size_t data = 0;  // the row's place in the caller's list
    SortingDivisionType sortPos = SortingDivisionType::BODY;
  };

  // Callbacks: the row's item, the whole row, its division and its text so far. A prefix
  // returning false stops the default text: the row keeps what the callback left.
  template <class Row>
  using HeroSortValuePrefixDelegate = std::function<bool(const HeroInfo*, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using HeroSortValueSuffixDelegate = std::function<void(const HeroInfo*, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using ItemSortValuePrefixDelegate =
      std::function<bool(const std::string&, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using ItemSortValueSuffixDelegate =
      std::function<void(const std::string&, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using HeroPieceSortValuePrefixDelegate = std::function<bool(int, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using HeroPieceSortValueSuffixDelegate = std::function<void(int, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using OptionCardSortValuePrefixDelegate =
      std::function<bool(const std::string&, int, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using OptionCardSortValueSuffixDelegate =
      std::function<void(const std::string&, int, const Row&, SortingDivisionType&, SortText&)>;
  template <class Row>
  using WeaponSortValuePrefixDelegate = std::function<bool(const Row&, int, SortingDivisionType&, SortText&)>;
  template <class Row>
  using WeaponSortValueSuffixDelegate = std::function<void(const Row&, int, SortingDivisionType&, SortText&)>;

  // Heroes; heroOf gives a row's hero (null for a row without one, such as an empty slot).
  template <class Row>
  static void SortHeroInfo(std::vector<Row>& rows, std::string_view key, SortingOrderTypes order,
                           const std::function<const HeroInfo*(const Row&)>& heroOf,
                           const HeroSortValuePrefixDelegate<Row>& prefix = nullptr,
                           const HeroSortValueSuffixDelegate<Row>& suffix = nullptr) {
    Sort(rows, [&](const Row& row, std::size_t, SortingDivisionType& div, SortText& text) {
      const HeroInfo* hero = heroOf(row);
      if (prefix && !prefix(hero, row, div, text)) return;
      if (!hero) {
        div = SortingDivisionType::TAIL;  // a row without a hero and no callback to settle it
        return;
      }
      MakeDefaultHeroInfoSortValue(*hero, key, order, text);
      if (suffix) suffix(hero, row, div, text);
      MakeDefaultHeroInfoSuffix(*hero, text);
    });
  }

  template <class Row>
  static void SortHeroBaseInfo(std::vector<Row>& rows, std::string_view key, SortingOrderTypes order,
                               const std::function<const HeroBaseInfo*(const Row&)>& rowOf) {
    Sort(rows, [&](const Row& row, std::size_t, SortingDivisionType& div, SortText& text) {
      text = GetHeroBaseSortValue(rowOf(row), key, order, div);
    });
  }

  template <class Row>
  static void SortHelper(std::vector<Row>& rows, std::string_view key, SortingOrderTypes order,
                         const std::function<const HelperHeroInfo&(const Row&)>& helperOf) {
    Sort(rows, [&](const Row& row, std::size_t, SortingDivisionType&, SortText& text) {
      text = GetHelperHeroSortValue(helperOf(row), key, order);
    });
  }

  // Items by their id text ("P7", "J101"); the sort key is not used.
  template <class Row>
  static void SortItems(std::vector<Row>& rows, std::string_view, SortingOrderTypes order,
                        const std::function<std::string(const Row&)>& idOf,
                        const ItemSortValuePrefixDelegate<Row>& prefix = nullptr,
                        const ItemSortValueSuffixDelegate<Row>& suffix = nullptr) {
    Sort(rows, [&](const Row& row, std::size_t, SortingDivisionType& div, SortText& text) {
      const std::string id = idOf(row);
      if (prefix && !prefix(id, row, div, text)) return;
      Append(text, Padded(GetItemSortValue(id, order), 5));
      if (suffix) suffix(id, row, div, text);
    });
  }

  template <class Row>
  static void SortHeroPiece(std::vector<Row>& rows, SortingOrderTypes order, const std::function<int(const Row&)>& idOf,
                            const HeroPieceSortValuePrefixDelegate<Row>& prefix = nullptr,
                            const HeroPieceSortValueSuffixDelegate<Row>& suffix = nullptr) {
    Sort(rows, [&](const Row& row, std::size_t, SortingDivisionType& div, SortText& text) {
      const int id = idOf(row);
      if (prefix && !prefix(id, row, div, text)) return;
      if (order == SortingOrderTypes::ASCENDING) Append(text, Padded(id, 5));
      if (order == SortingOrderTypes::DESCENDING) Append(text, Padded(2147483647LL - id, 5));
      if (suffix) suffix(id, row, div, text);
    });
  }

  // Option cards by "id_count" text (null allowed: no id, count 0).
  template <class Row>
  static void SortOptionCard(std::vector<Row>& rows, std::string_view key, SortingOrderTypes order,
                             const std::function<SortText(const Row&)>& cellOf,
                             const OptionCardSortValuePrefixDelegate<Row>& prefix = nullptr,
                             const OptionCardSortValueSuffixDelegate<Row>& suffix = nullptr) {
    Sort(rows, [&](const Row& row, std::size_t, SortingDivisionType& div, SortText& text) {
      const auto [id, count] = SplitOptionCell(cellOf(row));
      if (prefix && !prefix(id, count, row, div, text)) return;
      Append(text, GetOptionCardSortValue(id, count, key, false, order));
      if (suffix) suffix(id, count, row, div, text);
    });
  }

  // Option cards whose table row the caller already holds: the texts of SortOptionCard, built
  // from the row's id text, count, rarity and level without reading a cell back or looking
  // the card up again. The prefix may add text first (false: the row keeps only that).
  struct OptionCardKey {
    std::string_view id;
    int count = 0;
    int rarity = 0;
    int level = 0;
  };
  template <class Row>
  static void SortOptionCardRows(
      std::vector<Row>& rows, std::string_view key, SortingOrderTypes order,
      const std::function<OptionCardKey(const Row&)>& keyOf,
      const std::function<bool(const Row&, SortingDivisionType&, SortText&)>& prefix = nullptr) {
    Sort(rows, [&](const Row& row, std::size_t, SortingDivisionType& div, SortText& text) {
      if (prefix && !prefix(row, div, text)) return;
      AppendOptionCardText(Begin(text), keyOf(row), key, order);
    });
  }

  template <class Row>
  static void SortWeapon(std::vector<Row>& rows, std::string_view key, SortingOrderTypes order,
                         const std::function<const UniqueWeapon&(const Row&)>& weaponOf,
                         const WeaponSortValuePrefixDelegate<Row>& prefix = nullptr,
                         const WeaponSortValueSuffixDelegate<Row>& suffix = nullptr) {
    Sort(rows, [&](const Row& row, std::size_t index, SortingDivisionType& div, SortText& text) {
      if (prefix && !prefix(row, static_cast<int>(index), div, text)) return;
      Append(text, MakeWeaponSortValue(weaponOf(row), key, order, div));
      if (suffix) suffix(row, static_cast<int>(index), div, text);
    });
  }

  // --- Text builders ---
  static void MakeDefaultHeroInfoSortValue(const HeroInfo& hero, std::string_view key, SortingOrderTypes order,
                                           SortText& text);
  static void MakeDefaultHeroInfoSuffix(const HeroInfo& hero, SortText& text);
  static SortText GetHeroBaseSortValue(const HeroBaseInfo* row, std::string_view key, SortingOrderTypes order,
                                       SortingDivisionType& div);
  static std::string GetHelperHeroSortValue(const HelperHeroInfo& helper, std::string_view key,
                                            SortingOrderTypes order);
  // Sets the division back to BODY and returns the weapon's text.
  static std::string MakeWeaponSortValue(const UniqueWeapon& weapon, std::string_view key, SortingOrderTypes order,
                                         SortingDivisionType& div);
  static std::string GetOptionCardSortValue(const std::string& id, int count, std::string_view key, bool isSellMode,
                                            SortingOrderTypes order);
  // The first story team (1 to 5) holding the hero's inventory id; -1 for none.
  static int GetHeroTeamNo(const HeroInfo& hero);
  // The item's sort number (the item table's sort value, pieces by id), complemented when
  // the order is not ascending.
  static long long GetItemSortValue(const std::string& itemId, SortingOrderTypes order);
  // The class rank of a unit type: A 1, P 2, B 3, C 4, D 5, E 6, any other 9.
  static int GetUnitTypeSort(int unitType);

  // One row's place in the order: its group (division first, then the null text before any
  // text), the text's first sixteen bytes packed high byte first in two words (most pairs
  // differ there and compare as integers), the text's span in the shared buffer and the row's
  // index, which settles ties so that rows of equal text keep the caller's order.
  struct SortKey {
    std::uint64_t head = 0;
    std::uint64_t head2 = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::uint32_t index = 0;
    std::uint32_t group = 0;
  };

 private:
  static void Append(SortText& text, std::string_view part) { Begin(text).append(part); }
  // The text to append to: a null text starts empty, on the buffer the last sorted row gave
  // back, so building one row after another allocates once.
  static std::string& Begin(SortText& text) {
    if (!text) {
      text.emplace(std::move(spareText));
      text->clear();
    }
    return *text;
  }
  static std::string Padded(long long v, int width);
  static std::pair<std::string, int> SplitOptionCell(const SortText& cell);
  static void AppendOptionCardText(std::string& out, const OptionCardKey& card, std::string_view key,
                                   SortingOrderTypes order);

  // The shared work buffers, reused by every sort: the rows' texts end to end and their keys.
  static std::string sortBuffer;
  static std::vector<SortKey> sortKeys;
  static std::string spareText;
  // Adds a row's key, copying its text into the buffer.
  static void AddKey(const SortText& text, SortingDivisionType div, std::size_t index);
  // Orders the keys: head, body, tail; the null text first; then text; then the row's place.
  static void OrderKeys();

  // The common skeleton: build each row's text and division, order the rows head first, then
  // body, then tail, each part by text, and write the rows back in that order.
  template <class Row, class Build>
  static void Sort(std::vector<Row>& rows, const Build& build) {
    sortBuffer.clear();
    sortKeys.clear();
    sortKeys.reserve(rows.size());
    SortText text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SortingDivisionType div = SortingDivisionType::BODY;
      text.reset();
      build(rows[i], i, div, text);
      AddKey(text, div, i);
      if (text) spareText = std::move(*text);
    }
    OrderKeys();
    std::vector<Row> out;
    out.reserve(rows.size());
    for (const SortKey& k : sortKeys) out.push_back(std::move(rows[k.index]));
    rows = std::move(out);
  }
};

}  // namespace tavrik
