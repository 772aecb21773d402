#include "StageBonus.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "Holdings.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

// The kinds of a map stage's bonus, in the order the first running one wins.
constexpr std::array<std::string_view, 4> kMapKinds{"EXP", "STAMINA", "COIN", "DROP"};

enum class ChapterKind { MAP, GUERRILLA, NONE };

// The highest piece rate an event is read with.
constexpr std::int64_t kMostPieceRate = 10;

// The stage table's mode of a chapter: the story, hard and hell maps; the daily, special and
// event chapters of both difficulties; the lost, trial and memory chapters take no event.
ChapterKind KindOfChapter(int c) {
  if (c > 100000) return ChapterKind::NONE;
  if (c > 20000 || (c > 10000 && c <= 15000) || c <= 5000) return ChapterKind::MAP;
  const int place = c > 10000 ? c - 10000 : c;
  if ((place >= 5001 && place <= 6000) || place >= 8001) return ChapterKind::GUERRILLA;
  return ChapterKind::NONE;
}

// An event's chapter: its second value as a whole number, 0 when it is none.
int EventChapter(const json& e) {
  const auto chapter = WholeOrNone(HeldText(e, "OPTION_VALUE2"));
  return chapter && *chapter > 0 && *chapter <= std::numeric_limits<int>::max() ? static_cast<int>(*chapter) : 0;
}

int MapKindIndex(const std::string& word) {
  for (std::size_t i = 0; i < kMapKinds.size(); ++i)
    if (word == kMapKinds[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

StageBonus StageBonusOf(const json& data, int stageId, std::int64_t now) {
  StageBonus bonus;
  const int chapter = stageId / 10;
  const ChapterKind kind = KindOfChapter(chapter);
  const auto list = data.find("eventList");
  if (kind == ChapterKind::NONE || list == data.end() || !list->is_array()) return bonus;
  std::array<bool, 4> global{}, ofChapter{};
  const int region = stageId / 1000 - (stageId >= 200000 ? 200 : stageId >= 100000 ? 100 : 0);
  for (const json& e : *list) {
    if (!e.is_object() || !EventRunning(e, now)) continue;
    const std::string key = HeldText(e, "OPTION_KEY");
    const std::string word = HeldText(e, "OPTION_VALUE1");
    if (key == "NSTAGE_DROP_EVENT") {
      const auto rate = WholeOrNone(word);
      if (kind == ChapterKind::MAP && EventChapter(e) == region && rate && *rate >= 1 && *rate <= kMostPieceRate)
        bonus.pieceRate = static_cast<int>(*rate);
      continue;
    }
    if (kind == ChapterKind::GUERRILLA) {
      if (key != "GUERRILLA_EVENT" || EventChapter(e) != chapter) continue;
      if (word.starts_with("DROP")) bonus.drop = true;
      else if (word.starts_with("STAMINA")) bonus.halfStamina = true;
      continue;
    }
    const int k = MapKindIndex(word);
    if (k < 0) continue;
    if (key == "NSTAGE_EVENT") global[k] = true;
    else if (key == "NORMAL_STAGE" && EventChapter(e) == chapter) ofChapter[k] = true;
  }
  if (kind == ChapterKind::GUERRILLA) return bonus;
  const bool anyGlobal = global[0] || global[1] || global[2] || global[3];
  const std::array<bool, 4>& shown = anyGlobal ? global : ofChapter;
  int first = 0;
  while (first < 4 && !shown[first]) ++first;
  bonus.exp = first == 0;
  bonus.coin = first == 2;
  bonus.drop = first == 3;
  // The cost follows the stamina rule: a global experience, coin or drop event keeps the full
  // cost even beside a stamina event.
  bonus.halfStamina = !global[0] && !global[2] && !global[3] && (global[1] || ofChapter[1]);
  return bonus;
}

int BonusStamina(const StageBonus& bonus, int stamina) { return bonus.halfStamina ? (stamina + 1) / 2 : stamina; }

std::string BonusDrop(const std::string& code) {
  if (code.size() < 2 || std::string_view("CGPJ").find(code[0]) == std::string_view::npos) return code;
  // Coins and gems carry their amount right after the letter; items and pieces after the "_".
  const std::size_t from = code[0] == 'C' || code[0] == 'G' ? 1 : code.find('_') + 1;
  if (from == 0 || from >= code.size()) return code;
  const auto amount = WholeOrNone(code.substr(from));
  if (!amount || *amount <= 0) return code;
  return code.substr(0, from) + std::to_string(*amount + (*amount + 1) / 2);
}

std::vector<std::string> BonusDrops(const StageBonus& bonus, const std::vector<std::string>& drops) {
  const bool pieceFirst = !drops.empty() && !drops[0].empty() && drops[0][0] == 'J';
  std::vector<std::string> out;
  for (std::string code : drops) {
    if (pieceFirst && bonus.pieceRate > 1 && code.size() > 1 && code[0] == 'J') {
      const std::size_t bar = code.find('_');
      const auto amount = bar == std::string::npos ? std::nullopt : WholeOrNone(code.substr(bar + 1));
      if (amount && *amount > 0 && *amount <= std::numeric_limits<int>::max() / bonus.pieceRate)
        code = code.substr(0, bar + 1) + std::to_string(*amount * bonus.pieceRate);
    }
    out.push_back(bonus.drop ? BonusDrop(code) : code);
  }
  return out;
}

}  // namespace sandbox
