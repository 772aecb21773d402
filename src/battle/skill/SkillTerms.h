// The words every skill delivery routine uses about units and lists: standing, hittable,
// free, ally-eligible, side facing, nearest first, per-level values, and the in-place sorts
// and shuffle of the controller's side lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/unit/CAIBaseScript.h"
#include "battle/unit/UnitList.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace skill {

// The unit's object is active and it is not in Die.
bool IsStanding(const CAIBaseScript* u);
// Standing and not in Cyclone.
bool IsHittable(const CAIBaseScript* u);
// Hittable and not in SkillAttack.
bool IsFree(const CAIBaseScript* u);
// Standing and of neither kind BT nor G.
bool IsAllyEligible(const CAIBaseScript* u);
bool IsKind(const CAIBaseScript* u, UnitType kind);

// m_vOriginal for a caster on the player's side, m_vReverse otherwise.
engine::Vec3 SideFacing(const CAIBaseScript& caster);
// The unit's figure faces its m_vOriginal rotation (towards smaller x).
bool FacesOriginal(const CAIBaseScript& u);
// The element clamp(level - 1, 0, n - 1) of a per-level array.
float PerLevel(const std::array<float, 32>& values, int level);
// m_nLife / maximum HP, as a float (0 for a unit without HP).
float HPRatio(const CAIBaseScript& u);

// In-place sorts of a side list by x (the list's own order changes for every reader).
void SortX(UnitList& list, bool ascending);
// Nearest enemy first for the caster: x ascending on the player's side, descending otherwise.
void NearestFirst(UnitList& list, const CAIBaseScript& caster);
void FarthestFirst(UnitList& list, const CAIBaseScript& caster);
// A proper shuffle of the list in place, on the shared random source.
void Shuffle(UnitList& list);
// A copy of the entries to walk while the list itself may change.
std::vector<engine::Ref<CAIBaseScript>> Snapshot(const UnitList& list);

// The current skill's effect key k (1 to 4) and the skill id and type (0 and NONE without one).
const std::string& EffectKey(const CAIBaseScript& caster, int k);
int SkillId(const CAIBaseScript& caster);
SkillType Type(const CAIBaseScript& caster);
bool IsPassiveType(SkillType type);

// A pooled object by key placed at p with the rotation given and switched on; null when the
// key is empty (unless force) or the pool has none.
engine::GameObject* PlaceEffect(CAIBaseScript& caster, const std::string& key, engine::Vec3 p,
                                const engine::Vec3* rotation, bool force = false);

// Waits of t seconds counted in physics steps: the first subtraction in the step that starts
// the wait; a paced wait skips the steps in which the unit is paused.
engine::Routine WaitTime(CAIBaseScript& unit, float t, bool paced);

}  // namespace skill
