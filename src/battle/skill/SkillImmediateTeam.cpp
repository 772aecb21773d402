// Team-side skill types: the caster itself, one chosen ally, all allies or the allies of one
// element. They all run in the first step and place effect 1 at the caster afterwards.
#include "battle/skill/SkillImmediate.h"

namespace skill {

namespace {

Properties ElementOf(SkillType t) {
  switch (t) {
    case SkillType::TEAM_W: return Properties::W;
    case SkillType::TEAM_T: return Properties::T;
    default: return Properties::F;
  }
}

}  // namespace

engine::Routine TeamSide(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  const SkillType type = Type(caster);
  switch (type) {
    case SkillType::SELF_BUFF: r.Hit(&caster, false); break;

    case SkillType::TEAM_1: {
      // Lowest HP ratio; ties to the earlier unit, and any unit at or below full HP qualifies.
      float bound = 1.1f;
      CAIBaseScript* target = nullptr;
      for (const auto& ref : Snapshot(r.Team())) {
        CAIBaseScript* u = ref.Get();
        if (!IsAllyEligible(u)) continue;
        const float ratio = HPRatio(*u);
        if (ratio < bound) {
          bound = ratio;
          target = u;
        }
      }
      r.Hit(target, false);
      r.Place(1, r.AtCaster());
      break;
    }

    case SkillType::TEAM_ALL:
    case SkillType::PA_TEAM_ALL:
    case SkillType::PD_TEAM_ALL: {
      bool first = true;
      for (const auto& ref : Snapshot(r.Team())) {
        CAIBaseScript* u = ref.Get();
        if (!IsAllyEligible(u)) continue;
        r.Hit(u, first);
        first = false;
      }
      r.Sound(r.Info().strSound);
      r.Place(1, r.AtCaster());
      break;
    }

    case SkillType::TEAM_ALL_PLUS_1: {
      // The main target: the lowest ratio, ties to the later unit, never above full HP.
      float bound = 1.0f;
      CAIBaseScript* target = nullptr;
      const auto team = Snapshot(r.Team());
      for (const auto& ref : team) {
        CAIBaseScript* u = ref.Get();
        if (!IsAllyEligible(u)) continue;
        const float ratio = HPRatio(*u);
        if (ratio <= bound) {
          bound = ratio;
          target = u;
        }
      }
      if (target) r.Hit(target, true);
      for (const auto& ref : team) {
        CAIBaseScript* u = ref.Get();
        if (IsAllyEligible(u) && u != target) r.Hit(u, false);
      }
      r.Place(1, r.AtCaster());
      break;
    }

    case SkillType::TEAM_F:
    case SkillType::TEAM_W:
    case SkillType::TEAM_T: {
      const Properties element = ElementOf(type);
      for (const auto& ref : Snapshot(r.Team())) {
        CAIBaseScript* u = ref.Get();
        if (IsAllyEligible(u) && u->m_heroStat.nProperty == element) r.Hit(u, false);
      }
      r.Place(1, r.AtCaster());
      break;
    }

    case SkillType::TEAM_1D: {
      // Highest defence; ties to the earlier unit; a defence of 0 never qualifies.
      int best = 0;
      CAIBaseScript* target = nullptr;
      for (const auto& ref : Snapshot(r.Team())) {
        CAIBaseScript* u = ref.Get();
        if (IsAllyEligible(u) && u->m_heroStat.nDefense > best) {
          best = u->m_heroStat.nDefense;
          target = u;
        }
      }
      r.Hit(target, false);
      r.Place(1, r.AtCaster());
      break;
    }

    case SkillType::TEAM_1C: {
      // Frontmost first, in the controller's own list; a dragon qualifies, a tower never.
      if (r.teamList) SortX(*r.teamList, !caster.m_isTeam);
      for (const auto& ref : Snapshot(r.Team())) {
        CAIBaseScript* u = ref.Get();
        if (IsHittable(u) && !IsKind(u, UnitType::BT)) {
          r.Hit(u, false);
          break;
        }
      }
      r.Place(1, r.AtCaster());
      break;
    }

    default: break;
  }
  co_return;
}

}  // namespace skill
