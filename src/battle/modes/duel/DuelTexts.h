// The texts the carried-over modes send with their results: a side's life shares ("gauges")
// and the player's team record text with its power.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"

class CAIBaseScript;
class HeroInfo;

namespace duel_texts {

// One unit's gauge entry: "0|" for a missing, dead or (with countReborn) revived unit, else
// its life over its battle maximum as "{0:F3}|", with a share of exactly 0 written "0.001|".
std::string GaugeEntry(const CAIBaseScript* unit, bool countReborn);
// The life share of a living unit (0.001 for a quotient of exactly 0).
float LifeShare(const CAIBaseScript& unit);
// The gauge entries of every unit in slot order.
std::string SideGauge(const std::vector<engine::Ref<CAIBaseScript>>& units);
// A sub-stat text as a record carries it: empty when it holds a separator of the record text.
std::string RecordSafe(const std::string& text);
// One 14-value hero record with the type fourth, as the raid and the guild war send it.
std::string TeamRecord(const HeroInfo& h);
// Per non-empty unit its record, then "#" and the account's mana.
std::string TeamData(const std::vector<engine::Ref<CAIBaseScript>>& units);
// The summed power of the non-empty units' records.
int TeamPower(const std::vector<engine::Ref<CAIBaseScript>>& units);

}  // namespace duel_texts

namespace duel_texts {
// The "reason" of a refused answer, or "SERVERERROR_UNKNOWN" without one.
std::string ReasonOrUnknown(const std::string& answer);
}  // namespace duel_texts

namespace duel_texts {
// The battle log number: the damage the player's units took.
std::int64_t BattleLog(const std::vector<engine::Ref<CAIBaseScript>>& units);
}  // namespace duel_texts
