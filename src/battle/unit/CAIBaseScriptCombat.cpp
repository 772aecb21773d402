// The unit's movement, targeting, hits, damage and death.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "battle/unit/CAIBaseScript.h"

#include "battle/unit/DamageFormula.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SameBits.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"

using engine::Routine;
using engine::WaitFixedStep;

namespace {
const engine::Color kYellow(1.0f, 0.92f, 0.016f, 1.0f);
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

// Stage types where a unit drops no HP potions of its own (its skill options, its critical
// hits taken): the two-sided and arena stages. The maze and the tower allow them.
constexpr std::array kStagesWithoutDroppedPotions = {StageType::PVP,   StageType::PVP_REPLAY, StageType::FMATCH,
                                                     StageType::ARENA, StageType::SKY_ARENA,  StageType::GUILD_WAR,
                                                     StageType::AWAR,  StageType::SANC};
// Stage types where a dying enemy throws no potions: the tower and every two-sided stage.
constexpr std::array kStagesWithoutDeathPotions = {
    StageType::INFINITY_, StageType::PVP,  StageType::PVP_REPLAY, StageType::FMATCH, StageType::ARENA,
    StageType::SKY_ARENA, StageType::MAZE, StageType::GUILD_WAR,  StageType::AWAR,   StageType::SANC};

template <std::size_t N>
bool IsIn(const std::array<StageType, N>& list, StageType t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Movement and targeting

UnitList* CAIBaseScript::Opponents() const {
  if (!m_gameController) return nullptr;
  return m_isTeam ? &m_gameController->m_objListEnemy() : &m_gameController->m_objListTeam();
}

UnitList* CAIBaseScript::OwnSide() const {
  if (!m_gameController) return nullptr;
  return m_isTeam ? &m_gameController->m_objListTeam() : &m_gameController->m_objListEnemy();
}

bool CAIBaseScript::IsStanding() const { return gameObject().activeInHierarchy() && !IsDownState(m_state); }

void CAIBaseScript::Move(float fFactor, bool isSpeedAffected, bool isForce) {
  if (!isForce) {
    if (m_fGlacialTime > 0 || m_fStoneTime > 0 || m_fSuperStopTime > 0 || m_fSkillMoveStopTime > 0 || m_isStopMove)
      return;
  }
  float speed = isSpeedAffected ? std::clamp(m_heroStat.fMoveSpeed, 0.0f, 10.0f) : 5.0f;
  if (isSpeedAffected && m_isCharging && fFactor > 0.0f) speed = std::min(speed + 3.0f, 10.0f);
  engine::Vec3 p = transform().position();
  p.x = p.x + StepLength() * speed * fFactor * Forward();
  if (m_gameController) p.x = std::clamp(p.x, m_gameController->BattleMinX(), m_gameController->BattleMaxX());
  transform().SetPosition(p);
}

namespace {
// Where the search sees a unit: its world x exactly as Transform::position() gives it (read in
// place for a unit at the top of the scene, as every unit of a battle is), and the standing
// test of IsStanding.
inline float SearchX(const CAIBaseScript& u) {
  const engine::GameObject& o = u.gameObject();
  return o.parent() ? o.transform().position().x : o.transform().localPosition().x;
}
inline bool SearchStanding(const CAIBaseScript& u) {
  return u.gameObject().activeInHierarchy() && !IsDownState(u.m_state);
}

// One side's units as the closest-target search sees them, gathered once and used by every
// search until something it holds may have changed. A change to the list itself (its stamp),
// any unit put into or out of a state in which it does not stand, any hidden flag changed or a
// unit gone (UnitSearchChanges) gathers it anew. Any transform moved, made or gone or any object
// switched on or off anywhere (Transform::ChangeCount: a shot flying, a unit stepping) has each
// entry looked at again: a unit whose world stamp moved is measured again, its standing read
// again, and the order by x mended when a place changed. Units move between the physics steps
// and, through hits and their reactions, within one; every search reads exactly the values it
// would read from the units themselves.
struct SideView final : UnitList::SearchView {
  enum : std::uint8_t { kStanding = 1, kHidden = 2 };
  struct Entry {
    CAIBaseScript* unit;
    float x;  // world x; a hidden unit is measured at its original x, read when searched
    std::uint8_t flags;
    std::uint64_t placed;  // the unit's world stamp when x was measured
  };
  const UnitList* list = nullptr;
  std::uint64_t stamp = 0;  // the list's stamp at the gathering
  std::uint64_t transforms = 0;
  std::uint64_t units = 0;
  bool gathered = false;
  bool finite = true;  // every place measured is a finite number (the ordered search needs it)
  std::vector<Entry> entries;
  // The standing, visible entries ordered by x (then by list index), and the standing hidden
  // ones in list order.
  struct Placed {
    float x;
    std::uint32_t index;
  };
  std::vector<Placed> byX;
  std::vector<std::uint32_t> hidden;

  static std::uint8_t FlagsOf(const CAIBaseScript& u) {
    std::uint8_t flags = 0;
    if (SearchStanding(u)) flags |= kStanding;
    if (u.m_isHideTarget) flags |= kHidden;
    return flags;
  }
  // Makes the view hold again, as a new gathering would make it.
  void Refresh() {
    if (!gathered || stamp != list->Stamp() || units != UnitSearchChanges::Count()) {
      Gather();
      return;
    }
    if (transforms == engine::Transform::ChangeCount() || !engine::FrameCachesOn()) {
      if (transforms != engine::Transform::ChangeCount()) Gather();
      return;
    }
    bool standings = false, places = false;
    for (Entry& e : entries) {
      if (!e.unit) continue;
      const std::uint8_t flags = FlagsOf(*e.unit);
      if (flags != e.flags) {
        e.flags = flags;
        standings = true;
      }
      const std::uint64_t placed = e.unit->transform().WorldStamp();
      if (placed == e.placed) continue;
      e.placed = placed;
      const float x = SearchX(*e.unit);
      if (engine::SameBits(x, e.x)) continue;
      e.x = x;
      places = true;
    }
    if (standings) {
      Order();
    } else if (places) {
      finite = true;
      for (Placed& p : byX) {
        p.x = entries[p.index].x;
        if (!std::isfinite(p.x)) finite = false;
      }
      Sort();
    }
    transforms = engine::Transform::ChangeCount();
  }
  void Gather() {
    entries.clear();
    for (const auto& ref : *list) {
      CAIBaseScript* u = ref.Get();
      Entry e{u, 0.0f, 0, 0};  // a unit gone stands nowhere
      if (u) {
        e.flags = FlagsOf(*u);
        e.placed = u->transform().WorldStamp();
        e.x = SearchX(*u);
      }
      entries.push_back(e);
    }
    Order();
    stamp = list->Stamp();
    transforms = engine::Transform::ChangeCount();
    units = UnitSearchChanges::Count();
    gathered = true;
  }
  // The standing entries, visible ones by x and hidden ones apart.
  void Order() {
    byX.clear();
    hidden.clear();
    finite = true;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (!(e.flags & kStanding)) continue;
      if (e.flags & kHidden) {
        hidden.push_back(i);
      } else {
        byX.push_back({e.x, i});
        if (!std::isfinite(e.x)) finite = false;
      }
    }
    Sort();
  }
  // By x, then by list index: a strict order of finite places (the ordered search reads the
  // order only then); an insertion sort, since a step moves a few units a little.
  void Sort() {
    auto before = [](const Placed& a, const Placed& b) { return a.x < b.x || (a.x == b.x && a.index < b.index); };
    for (std::size_t i = 1; i < byX.size(); ++i) {
      const Placed p = byX[i];
      std::size_t j = i;
      while (j > 0 && before(p, byX[j - 1])) {
        byX[j] = byX[j - 1];
        --j;
      }
      byX[j] = p;
    }
  }
};

// The side's view, kept by the list itself (only this search makes one).
SideView& ViewOf(const UnitList& list) {
  if (auto* kept = static_cast<SideView*>(list.searchView())) return *kept;
  auto view = std::make_unique<SideView>();
  view->list = &list;
  SideView& made = *view;
  list.KeepSearchView(std::move(view));
  return made;
}
}  // namespace

CAIBaseScript::~CAIBaseScript() { UnitSearchChanges::Note(); }

void CAIBaseScript::SetClosestTarget(bool isAggro) {
  m_fCloseTarget = -999999.0f;
  UnitList* list = Opponents();
  if (!list) {
    m_objTarget.Reset();
    return;
  }
  const float x = SearchX(*this);
  CAIBaseScript* aggro = isAggro ? CheckAggro(*list) : nullptr;
  // A taunting target found first is kept whatever lies closer.
  const bool keepTaunt = aggro && aggro->IsAggro();
  SideView& view = ViewOf(*list);
  view.Refresh();
  CAIBaseScript* best = aggro;
  float bestX = 0.0f;  // where a target found in the view stands
  bool bestPlaced = false;
  const SideView::Entry* entries = view.entries.data();
  const std::size_t n = view.entries.size();  // the list's size: the view holds
  bool ordered = view.finite && std::isfinite(x);
  for (const std::uint32_t h : view.hidden) ordered = ordered && std::isfinite(entries[h].unit->m_originalPosition.x);
  if (ordered) {
    // The distance |ux - x| never falls as ux moves away from x on either side, so the nearest
    // visible units sit next to x in the order by x; of several at the same distance the first
    // in the list wins, as in a scan of the list.
    const auto& byX = view.byX;
    const auto split = std::lower_bound(byX.begin(), byX.end(), x,
                                        [](const SideView::Placed& p, float v) { return p.x < v; });
    const auto distance = [x](const SideView::Placed& p) { return std::fabs(p.x - x); };
    const auto other = [&](const SideView::Placed& p) { return entries[p.index].unit != this; };
    auto left = split;
    while (left != byX.begin() && !other(*(left - 1))) --left;
    auto right = split;
    while (right != byX.end() && !other(*right)) ++right;
    const bool hasLeft = left != byX.begin(), hasRight = right != byX.end();
    std::uint32_t nearIndex = 0;
    float nearDistance = 0.0f;
    bool near = false;
    if (hasLeft || hasRight) {
      const float dl = hasLeft ? distance(*(left - 1)) : 0.0f;
      const float dr = hasRight ? distance(*right) : 0.0f;
      nearDistance = !hasRight || (hasLeft && dl < dr) ? dl : dr;
      nearIndex = std::numeric_limits<std::uint32_t>::max();
      for (auto it = left; it != byX.begin();) {
        --it;
        if (!other(*it)) continue;
        if (distance(*it) != nearDistance) break;
        nearIndex = std::min(nearIndex, it->index);
      }
      for (auto it = right; it != byX.end(); ++it) {
        if (!other(*it)) continue;
        if (distance(*it) != nearDistance) break;
        nearIndex = std::min(nearIndex, it->index);
      }
      near = true;
    }
    // The closest mark counts hidden units too, at their original x.
    std::uint32_t markIndex = nearIndex;
    float markDistance = nearDistance, mark = near ? entries[nearIndex].x : 0.0f;
    bool anyMark = near;
    for (const std::uint32_t h : view.hidden) {
      CAIBaseScript* u = entries[h].unit;
      if (u == this) continue;
      const float ux = u->m_originalPosition.x;
      const float d = std::fabs(ux - x);
      if (!anyMark || d < markDistance || (d == markDistance && h < markIndex)) {
        markIndex = h;
        markDistance = d;
        mark = ux;
        anyMark = true;
      }
    }
    if (anyMark) m_fCloseTarget = mark;
    if (!keepTaunt && near) {
      best = entries[nearIndex].unit;
      bestX = entries[nearIndex].x;
      bestPlaced = true;
    }
  } else {
    // A place that is not a finite number has no order: scan the list.
    float bestDistance = 0.0f;
    float closest = 0.0f;
    bool anyClose = false;
    for (std::size_t i = 0; i < n; ++i) {
      const SideView::Entry& e = entries[i];
      if (!(e.flags & SideView::kStanding) || e.unit == this) continue;
      const bool hidden = e.flags & SideView::kHidden;
      const float ux = hidden ? e.unit->m_originalPosition.x : e.x;
      const float d = std::fabs(ux - x);
      if (!anyClose || d < closest) {
        closest = d;
        m_fCloseTarget = ux;
        anyClose = true;
      }
      if (hidden || keepTaunt) continue;
      if (!best || d < bestDistance) {
        best = e.unit;
        bestDistance = d;
        bestX = ux;
        bestPlaced = true;
      }
    }
  }
  if (m_objTarget.Get() != best) m_objTarget = best;  // most steps keep the target
  if (bestPlaced) searched_ = {best, engine::Transform::ChangeCount(), x, bestX};
  else searched_.target = nullptr;
  if (!best) {
    const std::string& a = m_strCurrentAnimation;
    const bool busy = a == "damage" || a == "knockback" || a == "die" || a.rfind("skill", 0) == 0 ||
                      m_state == AIState::Die || m_state == AIState::SkillAttack;
    if (!busy && m_state != AIState::Idle) State(AIState::Idle);
  }
}

CAIBaseScript* CAIBaseScript::CheckAggro(const UnitList& list) const {
  for (const auto& ref : list) {
    CAIBaseScript* u = ref.Get();
    if (!u || u == this || !u->gameObject().activeInHierarchy()) continue;
    if (u->IsAggro() && u->m_state != AIState::Die && u->m_state != AIState::Cyclone) return u;
  }
  return nullptr;
}

CAIBaseScript* CAIBaseScript::SetFarthestTarget() {
  UnitList* list = Opponents();
  if (!list) return nullptr;
  if (CAIBaseScript* taunt = CheckAggro(*list)) return taunt;
  CAIBaseScript* best = nullptr;
  float bestDistance = -1.0f;
  for (const auto& ref : *list) {
    CAIBaseScript* u = ref.Get();
    if (!u || !u->IsStanding() || u->m_isHideTarget) continue;
    const float d = std::fabs(u->PositionX() - PositionX());
    if (d > bestDistance) {
      best = u;
      bestDistance = d;
    }
  }
  return best;
}

CAIBaseScript* CAIBaseScript::SetMinLifeTarget() {
  UnitList* list = Opponents();
  if (!list) return nullptr;
  if (CAIBaseScript* taunt = CheckAggro(*list)) return taunt;
  CAIBaseScript* best = nullptr;
  for (const auto& ref : *list) {
    CAIBaseScript* u = ref.Get();
    if (!u || !u->IsStanding() || u->m_isHideTarget) continue;
    if (!best || u->m_nLife < best->m_nLife) best = u;
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// Hits

float CAIBaseScript::FBonusAttackFactor() const {
  const float maxHP = static_cast<float>(std::max(1, m_heroStat.nHP));
  const float share = std::clamp(static_cast<float>(m_nLife) / maxHP, 0.0f, 1.0f);
  return 1.0f + m_fHPAttackFactor * (1.0f - share);
}

bool CAIBaseScript::StrikeTarget(CAIBaseScript& t, float f) {
  const float roll = m_gameController ? m_gameController->GetRandomValue(m_nHeroIndex, m_isTeam) : 1.0f;
  const int property = static_cast<int>(m_heroStat.nProperty);
  if (roll < m_heroStat.fCriticalFactor + FCriticalFactor()) {
    const int power = static_cast<int>(f * (m_fCriticalPower * static_cast<float>(m_heroStat.nAttack)) *
                                       FBonusAttackFactor());
    // A blow with nothing behind it (a spent factor, no attack) strikes nobody.
    if (power <= 0) return true;
    if (!t.Attacked(power, property, true, this, false)) return false;
    using A = AttackType;
    auto on = [this](A a) { return m_isCriticalAttackType[static_cast<int>(a)]; };
    if (on(A::STUN)) t.DoStun(m_fCriticalStunTime);
    if (on(A::GLACIAL)) t.DoGlacial(3, false);
    if (on(A::SLOW)) t.DoSlow(5);
    if (on(A::DISEASE)) t.DoDisease(5);
    if (on(A::POISON)) t.DoPoison(m_heroStat.nAttack, this, 5);
    if (on(A::CHARM)) t.DoCharm(2);
    if (on(A::SILENCE)) t.DoSilence(2);
    if (on(A::STONE)) t.DoStone(3, false);
    if (on(A::REFLUX)) t.DoReflux(3);
    if (on(A::OVERCOST)) t.DoOverCostMana(3);
    if (on(A::BLEEDING)) t.DoBleeding(5);
    DoCritial();
  } else {
    const int power = static_cast<int>(f * static_cast<float>(m_heroStat.nAttack) * FBonusAttackFactor());
    if (power > 0) t.Attacked(power, property, false, this, false);
  }
  return true;
}

bool CAIBaseScript::Attacked(int nAttack, int nProperty, bool isCritical, CAIBaseScript* objAttacker, bool isSky) {
  if (m_state == AIState::Die || m_nLife <= 0) return false;
  if (m_nStunCounterAttack > 0) {
    // A stun-counter charge takes the hit in place of the unit and stuns the attacker.
    m_nStunCounterAttack -= 1;
    if (objAttacker) objAttacker->DoStun(3.0f);
    return false;
  }
  if (m_gameController &&
      m_gameController->GetRandomValue(m_nHeroIndex, m_isTeam) < m_heroStat.fAvoidFactor + m_fAvoidFactor) {
    ShowHUDText(engine::ui::Localization::Get("INGAME_AVOID_TEXT"), kYellow, 1.0f, 40, false);
    return false;
  }
  if (isCritical) {
    ShowHUDText(engine::ui::Localization::Get("INGAME_CRITICAL_TEXT"), kRed, 0.5f, 50, false);
    SaveLog(static_cast<int>(GAME_LOG_TYPE::CRITICAL), 1.0f, 0);
    if (objAttacker) {
      const auto& flags = objAttacker->m_isCriticalAttackType;
      if (flags[static_cast<int>(AttackType::CYCLONE)] && m_nextDamageState != AIState::Knockback) {
        m_fCycloneTime = 3.0f;
        m_fCycloneStateTime = 3.0f;
        m_nextDamageState = AIState::Cyclone;
      } else if (flags[static_cast<int>(AttackType::KNOCKBACK)] && m_nextDamageState != AIState::Cyclone) {
        m_nextDamageState = AIState::Knockback;
      }
    }
  }
  int power = nAttack;
  if (m_isCharging) power /= 2;
  m_fDamageDistance = (isSky ? -0.5f : -0.3f) * m_fDamageDistanceFactor;
  const bool ignoreDefence = isCritical && objAttacker && objAttacker->m_isCriticalAttackIgnoreDefense;
  if (ignoreDefence) SetLife(-power, objAttacker, true, false, true, false, false);
  else SetLife(-power, objAttacker, nProperty, isSky, true, true, false, false);
  return isCritical;
}

int CAIBaseScript::SetLife(int amount, CAIBaseScript* attacker, int nProperty, bool isSky, bool isDieFeedback,
                           bool isManaFeedback, bool isSkillFeedback, bool isSkill) {
  return ApplyLife(amount, attacker, true, nProperty, isSky, isManaFeedback, isSkillFeedback, isSkill, false);
}

int CAIBaseScript::SetLife(int amount, CAIBaseScript* attacker, bool isManaFeedback, bool isForceStateChange,
                           bool isDieFeedback, bool isSkill, bool isSkillFeedback) {
  const int property = attacker ? static_cast<int>(attacker->m_heroStat.nProperty) : -1;
  return ApplyLife(amount, attacker, false, property, false, isManaFeedback, isSkillFeedback, isSkill,
                   isForceStateChange);
}

int CAIBaseScript::ApplyLife(int amount, CAIBaseScript* attacker, bool withElement, int nProperty, bool isSky,
                             bool isManaFeedback, bool isSkillFeedback, bool isSkill, bool isForceStateChange) {
  if (amount == 0 || m_state == AIState::Die || m_nLife <= 0) return 0;
  const int maxHP = std::max(1, m_heroStat.nHP);
  if (amount > 0) {
    if (m_isStopHeal || m_fDiseaseTime > 0.0f) return 0;
    const int before = m_nLife;
    m_nLife = std::min(maxHP, m_nLife + amount);
    return m_nLife - before;
  }
  // Invulnerable: super-man time and the protected period of a death buff.
  if (m_fSuperManTime > 0.0f || m_fDieBuffProtectTime > 0.0f) return 0;

  battle::DamageFactors f;
  const bool knownElement = nProperty >= 0 && nProperty < static_cast<int>(m_fPropertyDamageFactor.size());
  const Properties attackerElement = knownElement ? static_cast<Properties>(nProperty) : Properties::Z;
  if (knownElement) f.propertyDamageFactor = m_fPropertyDamageFactor[static_cast<std::size_t>(nProperty)];
  if (attacker) {
    const int type = static_cast<int>(attacker->m_heroStat.nUnitType);
    if (type >= 0 && type < static_cast<int>(m_fUnitTypeDamageFactor.size()))
      f.unitTypeDamageFactor = m_fUnitTypeDamageFactor[static_cast<std::size_t>(type)];
  }
  f.basicDefenceFactor = m_fBasicDefenceFactor;
  f.defenceFactor = m_fDefenceFactor;
  if (m_gameController && m_gameController->IsRageMode()) {
    const bool raid = m_gameController->GetStageType() == StageType::RAID;
    if (!raid || !m_isTeam) f.rageStep = m_gameController->m_fRageStep();
  }
  int damage = battle::ComputeDamage(-amount, withElement && knownElement, attackerElement, m_heroStat.nProperty, f);

  // The shield takes the hit first.
  if (m_nHPShield >= 1) {
    const int absorbed = std::min(m_nHPShield, damage);
    m_nHPShield -= absorbed;
    damage -= absorbed;
    if (m_nHPShield < 1) m_nHPShield = m_nMaxHPShield = 0;
  }
  if (m_fMaxDamageShieldFactor < 1.0f)
    damage = std::min(damage, static_cast<int>(m_fMaxDamageShieldFactor * static_cast<float>(maxHP)));
  if (damage <= 0) return 0;

  const int before = m_nLife;
  m_nLife -= damage;
  SaveLog(static_cast<int>(GAME_LOG_TYPE::DAMAGE), 0.0f, -static_cast<std::int64_t>(damage));
  BattleResult.nDefense += damage;
  if (attacker) attacker->BattleResult.nAttack += damage;
  const bool raidDragon = m_heroStat.nUnitType == UnitType::G && m_gameController &&
                          m_gameController->GetStageType() == StageType::RAID;
  AttackedFeedBack();
  if (attacker) attacker->AttackFeedBack(damage, isManaFeedback);
  // A skill hit made with skill feedback pays its caster's reward.
  if (attacker && isSkillFeedback) AttackerSkillFeedback(attacker, -damage);

  if (m_nLife <= 0) {
    if (CheckRefillHP()) return damage;
    if (raidDragon) m_gameController->SetRemainDamage(before - damage);
    m_nLife = 0;
    EnterDeath(attacker);
    return damage;
  }
  ApplyDamageReaction(isForceStateChange);
  return damage;
}

void CAIBaseScript::ApplyDamageReaction(bool force) {
  // A plain hit does not cut a swing or a cast short; a knock-back or a cyclone always does.
  const bool hard = force || m_nextDamageState == AIState::Knockback || m_nextDamageState == AIState::Cyclone;
  switch (m_state) {
    case AIState::Init:
    case AIState::Ready:
    case AIState::Die:
    case AIState::Victory:
    case AIState::Lose:
    case AIState::Knockback:
    case AIState::Cyclone: return;
    case AIState::Attack:
    case AIState::SkillAttack:
      if (!hard) return;
      break;
    default: break;
  }
  State(AIState::PreDamage);
  NextState();
}

void CAIBaseScript::AttackedFeedBack() {
  if (m_nAttackedManaRewards <= 0 || !m_gameController) return;
  if (m_isTeam) m_gameController->AddCurrentMana(m_nAttackedManaRewards);
  else if (IsTwoSidedStage()) m_gameController->AddCurrentManaDefender(m_nAttackedManaRewards);
}

void CAIBaseScript::AttackFeedBack(int nDamage, bool isMana) {
  // Rewards are 0 until a skill or an option sets them.
  if (isMana && m_nSkillRewards > 0 && m_gameController) {
    if (m_isTeam) m_gameController->AddCurrentMana(m_nSkillRewards);
    else if (IsTwoSidedStage()) m_gameController->AddCurrentManaDefender(m_nSkillRewards);
  }
  CheckSkillAttackCool();
}

void CAIBaseScript::SaveLog(int nType, float fData, std::int64_t nData) {
  if (!m_isTeam && m_gameController) m_gameController->SaveLog(nType, fData, nData);
}

bool CAIBaseScript::CheckRefillHP() {
  if (m_nRevival <= 0 || !m_gameController || !m_gameController->IsImmortality(m_isTeam)) return false;
  m_nRevival -= 1;
  m_nLife = std::max(1, m_heroStat.nHP);
  ShowText("STATUS_REVIVE", 3.0f);
  return true;
}

void CAIBaseScript::EnterDeath(CAIBaseScript* killer) {
  // Whatever path brought the life to 0, the controller hears of the death once per life.
  if (deathReported_) return;
  deathReported_ = true;
  InitStatus();
  StopAllBuff();
  m_objTarget.Reset();
  State(AIState::Die);
  if (killer) killer->BattleResult.nKillCount += 1;
  if (m_gameController) {
    m_gameController->CheckDie(*this, m_nHeroIndex, m_isTeam);
    if (killer && killer->m_currentSkillInfo && killer->m_currentSkillInfo->nSkillId == 296 &&
        m_gameController->CheckRevivalBone(killer->m_isTeam))
      m_gameController->DoSkillRevival(killer->m_isTeam, engine::Vec3(0, 0, 0), 1.0f, false);
  }
  NextState();
}

void CAIBaseScript::SetLifeMode(float fPower, CAIBaseScript* attacker, bool isSkillFeedback, bool isAnimation) {
  pendingLifeMode_.push_back({fPower, engine::Ref<CAIBaseScript>(attacker), isSkillFeedback, isAnimation});
  StartRoutine("SetLifeMode");
}

Routine CAIBaseScript::SetLifeModeRoutine() {
  if (pendingLifeMode_.empty()) co_return;
  LifeModeArgs args = pendingLifeMode_.front();
  pendingLifeMode_.erase(pendingLifeMode_.begin());
  while (m_isPause || m_isHideTarget) co_await WaitFixedStep();
  if (m_state == AIState::Die || m_nLife <= 0) co_return;
  const int maxHP = std::max(1, m_heroStat.nHP);
  if (args.fPower > 1.0f) {
    if (m_isStopHeal) co_return;
    m_nLife = std::min(maxHP, static_cast<int>(args.fPower * static_cast<float>(m_nLife)));
    co_return;
  }
  int damage = static_cast<int>((1.0f - args.fPower) * static_cast<float>(m_nLife));
  if (m_fMaxDamageShieldFactor < 1.0f)
    damage = std::min(damage, static_cast<int>(m_fMaxDamageShieldFactor * static_cast<float>(maxHP)));
  if (m_heroStat.nUnitType == UnitType::BT) {
    damage = std::min(damage, static_cast<int>(0.3f * static_cast<float>(maxHP)));
    const float share = static_cast<float>(damage) / static_cast<float>(maxHP);
    m_fSkillCoolTime = std::clamp(m_fSkillCoolTime + 1.5f * m_fSkillMaxCoolTime * share, 0.0f,
                                  std::max(0.0f, m_fSkillMaxCoolTime));
  }
  if (damage <= 0) co_return;
  CAIBaseScript* attacker = args.attacker.Get();
  m_nLife -= damage;
  ShowHUDText(std::to_string(damage), engine::Color(1, 1, 1, 1), 0.5f, 40, false);
  BattleResult.nDefense += damage;
  if (attacker) attacker->BattleResult.nAttack += damage;
  // The life-ratio damage of skill 249 is stored for its follow-up.
  if (attacker && args.isSkillFeedback && attacker->m_currentSkillInfo && attacker->m_currentSkillInfo->nSkillId == 249)
    attacker->SkillFeedBack(damage);
  if (m_nLife <= 0) {
    if (!CheckRefillHP()) {
      m_nLife = 0;
      EnterDeath(attacker);
    }
    co_return;
  }
  if (args.isAnimation) ApplyDamageReaction();
}

void CAIBaseScript::SetHeal(int nPower, int nProperty, CAIBaseScript* attacker) {
  int power = nPower;
  if (m_fHealBonusFactor > 0.0f) power += static_cast<int>(static_cast<float>(nPower) * m_fHealBonusFactor);
  if (power > 0) SetLife(power, attacker, nProperty, false, false, false, false, false);
}

void CAIBaseScript::SetHealDelay(int nPower, int nProperty, CAIBaseScript* attacker, float fDelayTime) {
  pendingHeal_.push_back({nPower, nProperty, engine::Ref<CAIBaseScript>(attacker), fDelayTime});
  StartRoutine("SetHealDelay");
}

Routine CAIBaseScript::SetHealDelayRoutine() {
  if (pendingHeal_.empty()) co_return;
  HealArgs args = pendingHeal_.front();
  pendingHeal_.erase(pendingHeal_.begin());
  co_await engine::WaitSeconds(args.fDelay);
  SetHeal(args.nPower, args.nProperty, args.attacker.Get());
}

void CAIBaseScript::SetHPMax(float fMax) {
  if (m_state == AIState::Die) return;
  const int maxHP = std::max(1, m_heroStat.nHP);
  if (fMax == 1.0f) {
    m_nLife = maxHP;
    return;
  }
  if (m_isStopHeal) return;
  const int heal = static_cast<int>(static_cast<float>(maxHP) * fMax);
  m_nLife = std::clamp(m_nLife + heal, 1, maxHP);
  ShowHUDText(std::to_string(heal), kYellow, 0.5f, 40, false);
  if (m_gamePool) {
    if (engine::GameObject* fx = m_gamePool->GetObject("heal_m")) {
      fx->SetActive(true);
      fx->transform().SetPosition(transform().position());
    }
  }
}

void CAIBaseScript::SetHPMod(int change) {
  if (m_state == AIState::Die) return;
  if (change > 0 && m_isStopHeal) return;
  m_nLife = std::clamp(m_nLife + change, 1, std::max(1, m_heroStat.nHP));
}

void CAIBaseScript::DoCritial() {
  if (m_isTeam && m_nCriticalHPDrop > 0) ThrowPotions("game_hp", m_nCriticalHPDrop, true);
}

void CAIBaseScript::CheckCounterAttack() {
  if (m_state == AIState::Die || !m_gameController) return;
  const int power = m_gameController->GetCounterAttackPower(!m_isTeam);
  if (power <= 0 || m_strCounterAttackEffect.empty()) return;
  if (m_gamePool) {
    if (engine::GameObject* fx = m_gamePool->GetObject(m_strCounterAttackEffect)) {
      fx->SetActive(true);
      fx->transform().SetPosition(transform().position() + engine::Vec3(0.6f * Forward(), 0, 0));
    }
  }
  SetLife(-power, nullptr, false, false, true, false, false);
}

// ---------------------------------------------------------------------------------------------
// Death

void CAIBaseScript::ThrowPotions(const char* key, int count, bool isHP) {
  if (!m_gamePool || !m_gameController) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* potion = m_gamePool->GetObject(key);
    if (!potion) return;
    potion->SetActive(true);
    potion->transform().SetPosition(transform().position());
    if (isHP) m_gameController->SetDropHP(potion);
    else m_gameController->SetDropMana(potion);
  }
}

void CAIBaseScript::DropHPItem(int nCount) {
  if (!m_gameController || IsIn(kStagesWithoutDroppedPotions, m_gameController->GetStageType())) return;
  ThrowPotions("game_hp", nCount, true);
}

Routine CAIBaseScript::DieState() {
  // The death voice (a draw from the shared source only when the unit has a sound port).
  if (m_battleSound && m_heroData && m_heroData->nGender != GENDER::NONE) {
    const bool male = m_heroData->nGender == GENDER::MALE;
    if (m_isTeam && !m_heroData->strDieVoice.empty()) {
      PlaySkillSFX(m_heroData->strDieVoice);
    } else {
      const bool first = engine::Random::value() < 0.5f;
      using S = SFXSound;
      if (m_isTeam)
        PlaySFX(male ? (first ? S::HERO_DEAD_1 : S::HERO_DEAD_2) : (first ? S::F_HERO_DEAD_1 : S::F_HERO_DEAD_2));
      else
        PlaySFX(male ? (first ? S::ENEMY_DEAD_1 : S::ENEMY_DEAD_2) : (first ? S::F_ENEMY_DEAD_1 : S::F_ENEMY_DEAD_2));
    }
  }
  const StageType stage = m_gameController ? m_gameController->GetStageType() : StageType::NORMAL;
  if (!m_isTeam && !IsIn(kStagesWithoutDeathPotions, stage)) {
    ThrowPotions("game_hp", m_nDropHP, true);
    ThrowPotions("game_mana", m_nDropMana, false);
  }
  // The enemy that carries the wave's reward token leaves it where it fell; the battle holds
  // still while the HUD flies it to the bag.
  if (!m_isTeam && m_isDrop && m_gamePool && m_gameController) {
    if (engine::GameObject* token = m_gamePool->GetObject("tessar")) {
      token->SetActive(true);
      token->transform().SetPosition(transform().position());
      m_gameController->ShowDropTessar(token);
      m_gameController->PauseAll(true);
    }
  }
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("die");
  // The unit stays on its side's list (the lists only grow during a battle); targeting and
  // counting skip it by its state.
  float left = 1.0f;
  while (left > 0.0f) {
    co_await WaitFixedStep();
    if (!m_isPause) left -= StepLength();
  }
  float fade = 1.0f;
  while (fade > 0.0f) {
    SetAlpha(m_isDrop ? 0.0f : std::clamp(fade, 0.0f, 1.0f), -1.0f);
    co_await WaitFixedStep();
    fade -= StepLength();
  }
  SetAlpha(0.0f, -1.0f);
  m_isDrop = false;
  ReleaseObj();
}
