/*
 * Fires a ranged unit's arrows and bolts, or strikes directly for the close-range unit types.
 * SetData prepares the pool for the same key that Attack later asks for, both taken from ArrowKey
 * or BoltKey. SkillShot starts a volley routine that takes its shots from the skill's effect key
 * or an element default, and SkillEffect1Shot tells which shot kind that key needs. These choices
 * must agree, as Fire launches nothing when the pooled object lacks the requested component.
 */
#include "battle/kinds/CRangedHeroScript.h"

#include <algorithm>
#include <initializer_list>

#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace {

// Attack fires these skills as ordinary arrows: the shot is sent without the skill flag and the
// counter-attack check is made. The key may still be the skill's own effect.
bool IsNormalArrowSkill(int id) { return id == 62 || id == 251 || id == 252 || id == 253; }

std::string ElementBolt(Properties p) {
  switch (p) {
    case Properties::W: return "magic_i_att";
    case Properties::T: return "magic_w_att";
    case Properties::K: return "magic_d_att";
    case Properties::L: return "magic_l_att";
    // F and any property not listed share this bolt.
    default: return "magic_f_att";
  }
}

template <class Shot>
bool Fire(engine::GameObject* o, float speed, int power, CAIBaseScript& u, bool skill, int index) {
  auto* shot = o ? o->GetComponent<Shot>() : nullptr;
  // A null object or a missing component gives false, which lets the volley try the other shot
  // type on the same object.
  if (!shot) return false;
  shot->SetShotData(speed, power, u.m_heroStat.fAttackRange, u.m_heroStat.nProperty, u.m_isTeam, &u, skill,
                    u.m_nBlitzSkill, index);
  shot->Shot();
  return true;
}

}  // namespace

// The first match wins, so the order is part of the result. Hero 711 with nType 2 must be tested
// before the plain 711, and design 699 stands between them, taking the remaining 711 heroes of
// that design. A hero that matches nothing gets its element's bolt.
std::string CRangedHeroScript::BoltKey(const HeroInfo& h, Properties p) {
  const int base = h.nBaseHeroId, id = h.nHeroId;
  if (base == 518) return "magic_518";
  if (id == 573) return "cake_a";
  if (id == 574) return "cake_b";
  if (base == 619) return "octa_attack_a";
  if (base == 654) return "grid_attack_a";
  if (base == 647) return "647_attack_a";
  if (base == 675) return "675_attack";
  if (base == 709) return "arrow_709";
  if (id == 710) return "magic_710";
  if (id == 711 && h.nType == 2) return "magic_711s2";
  if (h.nDesignId == 699) return "arrow_699";
  if (id == 711) return "magic_711";
  return ElementBolt(p);
}

// Tests mix base, hero and design ids, and the first match wins: a hero with base 187 gets "ball"
// whatever its other ids are. A new entry must go above any broader test that would also match it.
std::string CRangedHeroScript::ArrowKey(const HeroInfo& h, Properties p) {
  const int base = h.nBaseHeroId, id = h.nHeroId, design = h.nDesignId;
  auto any = [](int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
  if (base == 187) return "ball";
  if (any(base, {227, 407, 455})) return "bullet";
  if (any(base, {257, 302, 304, 306, 348})) return "coin";
  if (id == 291) return "arrow_291";
  if (id == 292) return "arrow_292";
  if (base == 446) return "lance";
  if (base == 299) return "chestnut";
  if (base == 470) return "razor";
  if (base == 496) return "snowball";
  if (base == 520) return "bullet_520";
  if (base == 585) return "match";
  if (id == 573) return "cake_a";
  if (id == 574) return "cake_b";
  // The key is built from the id that matched, so design 617 gives "arrow_617". An id added to
  // such a list needs a weapon effect of that name.
  if (any(design, {617, 699, 620, 622})) return "arrow_" + std::to_string(design);
  if (any(base, {624, 633, 644, 645, 646, 652})) return "arrow_" + std::to_string(base);
  // Base 666 borrows the arrow of another number, so it cannot join the lists that build the key
  // from the id.
  if (base == 666) return "arrow_662";
  if (any(base, {665, 670, 676})) return "arrow_" + std::to_string(base);
  if (design == 697) return "arrow_697";
  if (any(base, {700, 701, 707, 714})) return "arrow_" + std::to_string(base);
  if (id == 716) return "arrow_716";
  // Must stay above the next test, which would give every hero 717 the plain "arrow_717".
  if (id == 717 && h.nType == 2) return "arrow_717s2";
  if (any(id, {717, 736, 748})) return "arrow_" + std::to_string(id);
  return unit_kind::ElementArrow(p);
}

int CRangedHeroScript::SkillShotCount(int id) {
  switch (id) {
    case 13:
    case 14:
    case 15:
    case 74:
    case 108: return 2;
    case 28:
    case 29:
    case 30:
    case 80:
    case 166:
    case 242:
    case 255: return 3;
    default: return 1;
  }
}

void CRangedHeroScript::SetData(const HeroInfo& hero, int nCharacterIndex, bool isTeam, bool isFriend,
                                engine::Vec3 position) {
  // The base set-up runs first, since the unit type, property and hero data are read below.
  CAIBaseScript::SetData(hero, nCharacterIndex, isTeam, isFriend, position);
  if (!m_gamePool || !m_heroData) return;
  const UnitType type = m_heroStat.nUnitType;
  if (type != UnitType::C && type != UnitType::E) return;
  // The heroes with shots of their own fire keys the battle's first pools do not hold.
  const bool bolt = type == UnitType::E;
  const std::string key = bolt ? BoltKey(*m_heroData, m_heroStat.nProperty)
                               : ArrowKey(*m_heroData, m_heroStat.nProperty);
  // Base 187 is a type C hero whose ball flies as a magic shot, as in Attack; a pool of straight
  // shots would leave Attack without the component it asks for.
  const ShotKind kind = bolt || m_heroData->nBaseHeroId == 187 ? ShotKind::MAGIC : ShotKind::STRAIGHT;
  // Heroes that share a key share its pool; only the first one allocates it.
  if (!m_gamePool->HasPool(key)) m_gamePool->AllocateShot(key, ASSETPATH::EFFECT_WEAPON, 5, kind);
}

std::optional<ShotKind> CRangedHeroScript::SkillEffect1Shot(const ActiveSkillInfo& skill) const {
  const std::optional<ShotKind> shot = CAIBaseScript::SkillEffect1Shot(skill);
  if (!shot) return shot;
  // Skill 141 is tested before type E, the same order as in the volley, so a type E hero with
  // skill 141 gets a straight shot.
  if (m_heroStat.nUnitType == UnitType::C || skill.nSkillId == 141) return ShotKind::STRAIGHT;
  if (m_heroStat.nUnitType == UnitType::E) return ShotKind::MAGIC;
  return std::nullopt;  // any other unit type fires nothing
}

void CRangedHeroScript::UserTrigger(const std::string&, int, const std::string& eventName) {
  unit_kind::AnswerFigureEvent(*this, eventName, true);
}

void CRangedHeroScript::Attack() {
  const UnitType type = m_heroStat.nUnitType;
  if (type == UnitType::A || type == UnitType::B || type == UnitType::P) {
    // DirectStrike tells whether the blow carried a skill, which chooses between the skill's clip
    // and the sword sound.
    const bool skillHit = unit_kind::DirectStrike(*this, unit_kind::MeleeReach(*this));
    // Tested after the strike, which may have cleared the target.
    if (m_objTarget) {
      unit_kind::ShowHitEffect(*this, "attack_");
      if (skillHit) {
        if (m_currentSkillInfo) PlaySkillSFX(m_currentSkillInfo->strSound);
      } else if (CAIBaseScript* t = m_objTarget.Get()) {
        t->PlaySFX(SFXSound::SWORD_ATTACK);
      }
    }
    m_nAttackCount += 1;
    return;
  }
  m_nAttackCount += 1;
  // The attack has already been counted at this point, even if the unit type fires nothing.
  if (!m_heroData || (type != UnitType::C && type != UnitType::E)) return;
  const int power = static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack));
  const engine::Vec3 at = transform().position();
  const int skillId = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  if (type == UnitType::E) {
    engine::GameObject* o = unit_kind::TakeObject(*this, BoltKey(*m_heroData, m_heroStat.nProperty), at);
    Fire<CMagicShotObjScript>(o, 2.0f, power, *this, m_isSkillMode, 0);
    PlaySFX(SFXSound::MAGIC_SHOT);
    CheckCounterAttack();
    return;
  }
  // Only a skill with an effect key of its own replaces the hero's normal arrow; a skill with an
  // empty key flies as that arrow.
  std::string key;
  if (m_isSkillMode && m_currentSkillInfo && !m_currentSkillInfo->strSkillEffect1.empty())
    key = m_currentSkillInfo->strSkillEffect1;
  else key = ArrowKey(*m_heroData, m_heroStat.nProperty);
  engine::GameObject* o = unit_kind::TakeObject(*this, key, at);
  const float speed = m_heroData->nBaseHeroId == 670 ? 3.0f : 2.0f;
  if (m_heroData->nBaseHeroId == 187) {
    // The ball is a magic shot and never carries the skill.
    Fire<CMagicShotObjScript>(o, speed, power, *this, false, 0);
  } else {
    // With skill 62 in skill mode the flag is false, so the arrow counts as a normal one; with
    // skill 13 it stays true.
    const bool skill = IsNormalArrowSkill(skillId) ? false : m_isSkillMode;
    Fire<CShotObjScript>(o, speed, power, *this, skill, 0);
  }
  PlaySFX(SFXSound::BOW_SHOT);
  // An arrow that carries a skill gets no counter-attack check here; ordinary arrows and the four
  // skills sent as such do.
  if (!m_isSkillMode || IsNormalArrowSkill(skillId)) CheckCounterAttack();
}

void CRangedHeroScript::SkillShot() { StartRoutine(StartSkillShot()); }

engine::Routine CRangedHeroScript::StartSkillShot() {
  // The skill id and the number of shots are fixed for the whole volley. Unit type, element,
  // effect, power and clip are read again for each shot, so a change during a wait shows in the
  // next one.
  const int skillId = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  const int count = SkillShotCount(skillId);
  for (int i = 0; i < count; ++i) {
    const UnitType type = m_heroStat.nUnitType;
    const Properties p = m_heroStat.nProperty;
    const std::string effect = m_currentSkillInfo ? m_currentSkillInfo->strSkillEffect1 : std::string();
    const int power = static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack));
    const std::string clip = m_currentSkillInfo ? m_currentSkillInfo->strSound : std::string();
    if (type == UnitType::C || skillId == 141) {
      const float speed = skillId == 141 || skillId == 244 ? 5.0f
                          : skillId == 166                 ? 10.0f
                          : skillId == 223                 ? 2.0f
                                                           : 3.0f;
      engine::GameObject* o = unit_kind::TakeObject(*this, effect.empty() ? unit_kind::ElementArrow(p) : effect,
                                                    transform().position());
      // The straight shot is tried first and the magic shot second, so an effect object of either
      // kind flies. The type E branch tries them the other way round. The index i numbers the
      // shots from 0.
      if (!Fire<CShotObjScript>(o, speed, power, *this, true, i))
        Fire<CMagicShotObjScript>(o, speed, power, *this, true, i);
      PlaySkillSFX(clip);
    } else if (type == UnitType::E) {
      engine::GameObject* o = unit_kind::TakeObject(*this, effect.empty() ? ElementBolt(p) : effect,
                                                    transform().position());
      if (!Fire<CMagicShotObjScript>(o, 3.0f, power, *this, true, i))
        Fire<CShotObjScript>(o, 3.0f, power, *this, true, i);
      PlaySkillSFX(clip);
    }
    // The wait also follows the last shot: skill 255 fires at about 0, 0.3 and 0.6 s and the
    // routine ends at about 0.9 s. Unit types that fire nothing still wait here.
    co_await engine::WaitSeconds(SkillShotWait(skillId));
  }
}
