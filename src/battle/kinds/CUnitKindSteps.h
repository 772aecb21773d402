// The strike steps the unit kinds share: the attack voice, the opponent order, the usable and
// reach tests, the direct strike with its falling factor, the hit effect, and taking a shot or
// effect from the pool.
#pragma once

#include <string>

#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"

namespace unit_kind {

// A blow strikes at most this many opponents (factors 1.0, 0.8, 0.6, 0.4, 0.2).
inline constexpr int kMaxCleave = 5;

// The world x of a component's object, read in place for an object at the top of the scene.
inline float WorldX(const engine::Component& c) {
  const engine::GameObject& o = c.gameObject();
  return o.parent() ? o.transform().position().x : o.transform().localPosition().x;
}

// "fire", "ice", "wood", "dark", "light"; any other element "fire".
const char* ElementName(Properties p);
// The element letter of bolt keys: "f", "i", "w", "d", "l"; any other "f".
const char* ElementLetter(Properties p);
// The normal arrow of an element (a ranged hero's and a dragon's plain shot).
const char* ElementArrow(Properties p);

// The player's side's voice on a blow (a draw from the shared source; none for enemies).
void AttackVoice(CAIBaseScript& u);
// A kind's answer to its figure's events: "attack" strikes (and, when the kind steps back after
// a hit, marks the strike a success), "skill" casts.
// The end of a melee blow: outside skill mode the counter-attack check; skills 198 to 200 also
// act on every standing unit of the blower's own side (with the blow's hit count); the attack
// count goes up.
void EndMeleeBlow(CAIBaseScript& u, int skillId, int hits);
void AnswerFigureEvent(CAIBaseScript& u, const std::string& eventName, bool marksSuccess);
// The opponents' list sorted in place, nearest in the walking direction first; ties keep their
// order (a stable sort), so a seed replays. Null without a controller.
UnitList* SortedOpponents(CAIBaseScript& u);
// Its object is active and it neither died nor spins in a cyclone.
bool IsUsable(const CAIBaseScript& t);
bool InReach(const CAIBaseScript& u, const CAIBaseScript& t, float reach);
// The melee reach: attack distance + attack range + distance factor.
float MeleeReach(const CAIBaseScript& u);

// The direct strike of the ranged and support kinds: every usable opponent within reach (hidden
// ones included) gets the skill in skill mode, else a strike at a falling factor with a
// counter-attack check each, at most five. True when a skill hit was made.
bool DirectStrike(CAIBaseScript& u, float reach);

// An object of the pool by key, activated and placed; null when the pool has none.
engine::GameObject* TakeObject(CAIBaseScript& u, const std::string& key, engine::Vec3 position);
// The effect prefix + element at the unit's target, a little up or down and towards the camera.
void ShowHitEffect(CAIBaseScript& u, const std::string& prefix);

// Counts t seconds down by the physics step length, one step at a time (a cast's waits).
engine::Routine CountDown(float t);

// The physics step of the tower and the dragon: the cool-down (for hero ids of 9001 and up only
// while no charge, dash or skill mode runs), then readiness, target and distance unless the
// unit waits (Ready, Victory), then the show timer.
void StandingPhysicsStep(CAIBaseScript& u);

}  // namespace unit_kind
