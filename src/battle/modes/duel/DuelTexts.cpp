/*
 * Builds the text pieces and sums that battle results carry, from a side's list of unit
 * references. Gauges keep one entry per slot, whereas the team record, power and log leave out
 * empty slots. Separators carry the structure: "," between values, "|" after an entry and "#"
 * between parts.
 */
#include "battle/modes/duel/DuelTexts.h"

#include "battle/unit/CAIBaseScript.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"

namespace duel_texts {

// The whole text is dropped, not just the separator: "a,b" would count as two values and shift
// those after it.
std::string RecordSafe(const std::string& text) {
  // A separator inside would break the record apart.
  return text.find_first_of(",|#") == std::string::npos ? text : std::string();
}

float LifeShare(const CAIBaseScript& unit) {
  const int max = unit.m_heroStat.nHP;
  const float share = max > 0 ? static_cast<float>(unit.NLife()) / static_cast<float>(max) : 0.0f;
  return share == 0.0f ? 0.001f : share;
}

std::string GaugeEntry(const CAIBaseScript* unit, bool countReborn) {
  // The state is tested as well as the life, so a unit in its Die state counts as gone even with
  // life left.
  if (!unit || unit->NLife() < 1 || unit->State() == AIState::Die || (countReborn && unit->IsReborn())) return "0|";
  return engine::ui::Format("{0:F3}|", LifeShare(*unit));
}

std::string SideGauge(const std::vector<engine::Ref<CAIBaseScript>>& units) {
  std::string text;
  for (const auto& r : units) text += GaugeEntry(r.Get(), true);
  return text;
}

std::string TeamRecord(const HeroInfo& h) {
  return engine::ui::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13}|", h.nHeroId, h.nLevel,
                            h.nFusionCount, h.nType, h.nActiveSkillLevel, h.nLeaderSkillLevel, h.nOption1, h.nOption2,
                            h.nOption3, h.nOption4, h.nSkinCount, h.nSubStat1, RecordSafe(h.strSubStat2), h.nSubStat3);
}

// With two filled slots and 500 mana the text is two records, each closed by "|", then "#500".
std::string TeamData(const std::vector<engine::Ref<CAIBaseScript>>& units) {
  std::string text;
  for (const auto& r : units)
    if (const CAIBaseScript* u = r.Get(); u && u->m_heroData) text += TeamRecord(*u->m_heroData);
  return text + "#" + std::to_string(CUserData::Instance().userInfoData.nMana);
}

int TeamPower(const std::vector<engine::Ref<CAIBaseScript>>& units) {
  int sum = 0;
  for (const auto& r : units)
    if (const CAIBaseScript* u = r.Get(); u && u->m_heroData) sum += CUtils::GetHeroPower(*u->m_heroData);
  return sum;
}

}  // namespace duel_texts

#include "net/CWWWConnect.h"

namespace duel_texts {

// The fallback is itself a reason key, so callers can compare or look up the result without
// testing for an empty text.
std::string ReasonOrUnknown(const std::string& answer) {
  std::string reason = CWWWConnect::ReasonOf(answer);
  return reason.empty() ? std::string("SERVERERROR_UNKNOWN") : reason;
}

}  // namespace duel_texts

namespace duel_texts {

// Fallen units count too, and the sum is kept in 64 bits.
std::int64_t BattleLog(const std::vector<engine::Ref<CAIBaseScript>>& units) {
  std::int64_t sum = 0;
  for (const auto& r : units)
    if (const CAIBaseScript* u = r.Get()) sum += u->BattleResult.nDefense;
  return sum;
}

}  // namespace duel_texts
