// The immediate skill routine: the frame of a cast whose skill type has no motion. It fetches
// the two side lists, hands the cast to its family's handler (one source each) and ends with
// the common end: the main sound unless the skill is in the skip list, then one physics step.
#include "battle/skill/SkillImmediate.h"

#include <algorithm>

#include "battle/skill/ISkillHandOver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Layers.h"
#include "engine/objects/Transform.h"

namespace skill {

// Widens each axis on its own and never shrinks it: with x from 1 to 4, a point at x 6 gives 1 to
// 6.
void Bounds::Grow(engine::Vec3 p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

// Both lists are looked up once, from the caster's point of view. Either may be null, which Team()
// and Enemy() absorb.
ImmediateRun::ImmediateRun(CAIBaseScript& c) : caster(c) {
  teamList = c.OwnSide();
  enemyList = c.Opponents();
}

// Without a list this hands out one empty list shared by all casts, so callers can loop without a
// null test. They must not add to it, as the entries would still be there in the next cast.
UnitList& ImmediateRun::Team() {
  static UnitList none;
  return teamList ? *teamList : none;
}

UnitList& ImmediateRun::Enemy() {
  static UnitList none;
  return enemyList ? *enemyList : none;
}

// Falls back to a default-built record, so fields can be read even when the caster has no current
// skill.
const ActiveSkillInfo& ImmediateRun::Info() const {
  static const ActiveSkillInfo kNone;
  return caster.m_currentSkillInfo ? *caster.m_currentSkillInfo : kNone;
}

// A null unit is ignored, so a pick that found nobody can be passed straight in. Going through the
// hand-over lets an installed replacement receive the hit.
void ImmediateRun::Hit(CAIBaseScript* u, bool isMain, int count) {
  if (!u) return;
  ISkillHandOver::Current().SkillAttacked(*u, caster, caster.m_nBlitzSkill, isMain, count);
}

// The side's facing is passed only when asked for; otherwise PlaceEffect gets a null rotation.
engine::GameObject* ImmediateRun::Place(int k, engine::Vec3 p, bool facing, bool force) {
  const engine::Vec3 rotation = SideFacing(caster);
  return PlaceEffect(caster, EffectKey(caster, k), p, facing ? &rotation : nullptr, force);
}

engine::GameObject* ImmediateRun::PlaceRotated(int k, engine::Vec3 p, engine::Vec3 rotation) {
  return PlaceEffect(caster, EffectKey(caster, k), p, &rotation);
}

engine::Vec3 ImmediateRun::AtCaster() const { return caster.transform().position() + engine::Vec3(0, 0, -0.5f); }

// For a caster at (1, 2, 0), x 3 gives (3, 2, -0.5), with the same half-unit shift along z as in
// AtCaster.
engine::Vec3 ImmediateRun::AtX(float x) const {
  const engine::Vec3 p = caster.transform().position();
  return engine::Vec3(x, p.y, p.z - 0.5f);
}

// Uses the caster's height but the centre of the bounds for x and z, so the bounds have to be
// filled first.
engine::Vec3 ImmediateRun::OverBounds() const {
  const engine::Vec3 c = bounds.Centre();
  return engine::Vec3(c.x, caster.transform().position().y, c.z);
}

void ImmediateRun::Sound(const std::string& key) { caster.PlaySkillSFX(key); }

void ImmediateRun::Shake(float power, float time) {
  if (caster.m_gameController) caster.m_gameController->ShakeCamera(power, time);
}

void ImmediateRun::Show(CAIBaseScript* u) {
  if (u) u->SetAlpha(1.0f, -1.0f);
}

void ImmediateRun::SkillEnd() { ISkillHandOver::Current().SkillEnd(caster); }

void ImmediateRun::CameraReset() {
  if (!caster.m_gameController) return;
  caster.m_gameController->SetCameraSkillMode(false, &caster);
  caster.m_gameController->SetCameraMove();
}

// A taunting enemy takes the place of the drawn target; with none, the drawn one comes back as it
// was, null included.
CAIBaseScript* ImmediateRun::AggroOverride(CAIBaseScript* drawn) {
  CAIBaseScript* taunting = caster.CheckAggro(Enemy());
  return taunting ? taunting : drawn;
}

// A dead caster keeps its Die state, yet NextState runs in both cases.
void ImmediateRun::BackToIdle() {
  if (caster.State() != AIState::Die) caster.State(AIState::Idle);
  caster.NextState();
}

// Walks the whole tree of children, since the layer is set object by object. An unknown layer name
// gives a negative number and leaves the effect as it was.
void CloseUpLayer(engine::GameObject* effect, bool lift) {
  if (!effect) return;
  const int layer = engine::Layers::NameToLayer(lift ? "Default" : "TransparentFX");
  if (layer < 0) return;
  effect->SetLayer(layer);
  for (engine::GameObject* child : effect->transform().children()) CloseUpLayer(child, lift);
}

namespace {

enum class Family { None, Team, EnemyWide, All, Random, Single };

// A type missing from this switch falls to None and gets only the common end, so a new skill type
// needs its case here.
Family FamilyOf(SkillType t) {
  switch (t) {
    case SkillType::SELF_BUFF:
    case SkillType::TEAM_1:
    case SkillType::TEAM_ALL:
    case SkillType::PA_TEAM_ALL:
    case SkillType::PD_TEAM_ALL:
    case SkillType::TEAM_ALL_PLUS_1:
    case SkillType::TEAM_F:
    case SkillType::TEAM_W:
    case SkillType::TEAM_T:
    case SkillType::TEAM_1D:
    case SkillType::TEAM_1C: return Family::Team;
    case SkillType::ENEMY_ALL:
    case SkillType::PA_ENEMY_ALL:
    case SkillType::PD_ENEMY_ALL:
    case SkillType::ENEMY_ALL_HALF:
    case SkillType::ENEMY_ALL_PLUS_R:
    case SkillType::ENEMY_ALL_PLUS_1:
    case SkillType::ENEMY_ALL_PLUS_1W:
    case SkillType::ENEMY_ALL_SHUFFLE: return Family::EnemyWide;
    case SkillType::ALL:
    case SkillType::ALL_EM:
    case SkillType::HEAL_N_ATTACK:
    case SkillType::BUFF_N_ATTACK: return Family::All;
    case SkillType::ENEMY_R_1:
    case SkillType::ENEMY_R_1H:
    case SkillType::ENEMY_R_4:
    case SkillType::ENEMY_R_5:
    case SkillType::ENEMY_R_ALL:
    case SkillType::ENEMY_R_SET: return Family::Random;
    case SkillType::ENEMY_1:
    case SkillType::PA_ENEMY_1:
    case SkillType::PD_ENEMY_1:
    case SkillType::ENEMY_1S:
    case SkillType::ENEMY_1N:
    case SkillType::ENEMY_1W:
    case SkillType::PA_ENEMY_1W:
    case SkillType::PD_ENEMY_1W:
    case SkillType::ENEMY_B_1W: return Family::Single;
    default: return Family::None;
  }
}

// Skills whose own steps already played (or never play) the main sound at the end.
bool SkipsClosingSound(int id) {
  switch (id) {
    case 43:
    case 127:
    case 130:
    case 133:
    case 144:
    case 161:
    case 211:
    case 214:
    case 233:
    case 269:
    case 291: return true;
    default: return false;
  }
}

}  // namespace
}  // namespace skill

engine::Routine CAIBaseScript::DoSkillImmediately() {
  using namespace skill;
  // Lives in this routine's frame, so the handlers can use it by reference across their waits, as
  // each is awaited here.
  ImmediateRun run(*this);
  switch (FamilyOf(Type(*this))) {
    case Family::Team: co_await TeamSide(run); break;
    case Family::EnemyWide: co_await EnemyWide(run); break;
    case Family::All: co_await AllUnits(run); break;
    case Family::Random: co_await RandomPicks(run); break;
    case Family::Single: co_await SingleAndCluster(run); break;
    case Family::None: break;
  }
  // Common end.
  run.objTarget = nullptr;
  // Id and sound are read after the handler is done, from the skill the caster holds at that
  // moment.
  if (!SkipsClosingSound(SkillId(*this))) run.Sound(run.Info().strSound);
  // Gives even a None cast, which awaits nothing else, one step before the routine ends.
  co_await engine::WaitFixedStep();
}
