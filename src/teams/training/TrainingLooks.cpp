/*
 * Maps training kinds and rooms to what the screens draw: gate pictures, title texts, backgrounds,
 * effects and hero animations. LookOf holds the table of looks, and KindTitle builds the coloured
 * title from it. DrawRoomHero puts a hero's figure, stars and text line on screen, and
 * HideRoomStars clears the stars again. The functions keep no changing state, so callers may use
 * them in whatever order they like.
 */
#include "teams/training/TrainingLooks.h"

#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"

namespace training {

std::string GatePicture(int roomId, int roomLv) {
  // The special room is tested before the level, so its gate does not depend on the level at all.
  if (roomId == kSpecialRoomId) return "training_gate_g";
  static constexpr const char* kGates[] = {"training_gate_a", "training_gate_a", "training_gate_b", "training_gate_c",
                                           "training_gate_d", "training_gate_e", "training_gate_h"};
  // The table has seven entries, for levels 0 to 6, and levels 0 and 1 share a gate. A new level
  // needs both a new entry and a higher limit here.
  if (roomLv < 0 || roomLv > 6) return "";
  return kGates[roomLv];
}

const KindLook* LookOf(TrainingType type) {
  // The looks are static, so the returned pointers stay valid and callers need not free them.
  // LEADER, LIMIT_BREAK, MAX_EXP and MAX_FUSION differ only in their title key; a change to the
  // shared room picture has to be made in each.
  static const KindLook kExp{"[D1B688]{0}",      "TRAINING_EXP",   "training_room_a",
                             "training_title_a", "training_bar_a", KindEffect::Exp};
  static const KindLook kFusion{"[BFDEFE]{0}",      "TRAINING_FUSION", "training_room_b",
                                "training_title_b", "training_bar_b",  KindEffect::Fusion};
  static const KindLook kEvolution{"[E3B2FF]{0}",      "TRAINING_EVOLUTION", "training_room_c",
                                   "training_title_c", "training_bar_c",     KindEffect::Evolution};
  static const KindLook kUpgrade{"[F5C47C]{0}",      "TRAINING_UPGRADE", "training_room_d",
                                 "training_title_d", "training_bar_d",   KindEffect::Upgrade};
  static const KindLook kSkill{"[E3B2FF]{0}",      "TRAINING_SKILL", "training_room_f",
                               "training_title_f", "training_bar_f", KindEffect::Skill};
  static const KindLook kLeader{"[FFFFFF]{0}",      "TRAINING_BUFF",  "training_room_g",
                                "training_title_g", "training_bar_g", KindEffect::Skill};
  static const KindLook kLimit{"[FFFFFF]{0}",      "TRAINING_LIMITBREAK", "training_room_g",
                               "training_title_g", "training_bar_g",      KindEffect::Skill};
  static const KindLook kPrism{"[FFFFFF]{0}",      "TRAINING_PRIZM", "training_room_h",
                               "training_title_h", "training_bar_f", KindEffect::Prizm};
  static const KindLook kMaxExp{"[FFFFFF]{0}",      "TRAINING_MAX_EXP", "training_room_g",
                                "training_title_g", "training_bar_g",   KindEffect::Skill};
  static const KindLook kMaxFusion{"[FFFFFF]{0}",      "TRAINING_MAX_FUSION", "training_room_g",
                                   "training_title_g", "training_bar_g",      KindEffect::Skill};
  // The three exp tiers share the look of the EXP group. There is no default case, so a value
  // outside the enum also ends at nullptr.
  switch (type) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3: return &kExp;
    case TrainingType::FUSION: return &kFusion;
    case TrainingType::EVOLUTION: return &kEvolution;
    case TrainingType::UPGRADE: return &kUpgrade;
    case TrainingType::SKILL: return &kSkill;
    case TrainingType::LEADER: return &kLeader;
    case TrainingType::LIMIT_BREAK: return &kLimit;
    case TrainingType::PRISM: return &kPrism;
    case TrainingType::MAX_EXP: return &kMaxExp;
    case TrainingType::MAX_FUSION: return &kMaxFusion;
    case TrainingType::NONE: break;
  }
  return nullptr;
}

std::string KindTitle(TrainingType type) {
  const KindLook* look = LookOf(type);
  // Kinds without a look give an empty title, which keeps the null pointer from being read below.
  if (!look) return "";
  return engine::ui::Format(look->titleFormat, engine::ui::Localization::Get(look->titleKey));
}

std::string KindAnimation(TrainingType type, UnitType unit) {
  switch (type) {
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3:
    // The exp kinds are the ones whose animation depends on the unit type; the rest use a fixed
    // name.
    case TrainingType::MAX_EXP: return CUtils::GetHeroDefaultAttackAni(unit);
    case TrainingType::FUSION:
    case TrainingType::MAX_FUSION: return "enchant";
    case TrainingType::EVOLUTION:
    case TrainingType::LEADER:
    case TrainingType::LIMIT_BREAK:
    case TrainingType::PRISM: return "evolution";
    case TrainingType::SKILL: return "skill";
    case TrainingType::UPGRADE:
    case TrainingType::NONE: break;
  }
  return "";
}

std::string HeroLine(const HeroInfo& hero) {
  // The "[-]" ends the yellow, so the name after it keeps the label's own colour.
  return engine::ui::Format("[FFFF00]{0}.{1}[-] {2}", engine::ui::Localization::Get("BASIC_LV"),
                            CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel), hero.strName);
}

void DrawRoomHero(engine::figure::Figure& figure, const std::vector<engine::ui::Sprite*>& stars, engine::ui::Grid* grid,
                  engine::ui::Label& line, const HeroInfo& hero, int renderQueue) {
  herofigure::Setup(figure, hero, {.renderQueue = renderQueue, .outlineWidth = 0.001f});
  // Tracks are cleared after the set-up and before the figure is shown, so it does not appear
  // still playing what a previous hero left on it.
  figure.ClearTracks();
  figure.gameObject().SetActive(true);
  CUtils::SetStar(hero, stars, nullptr);
  // The grid is optional; when given, it is laid out again only after the stars have been set for
  // this hero.
  if (grid) grid->Reposition();
  line.SetText(HeroLine(hero));
}

void HideRoomStars(const std::vector<engine::ui::Sprite*>& stars) {
  for (engine::ui::Sprite* s : stars)
    if (s) s->gameObject().SetActive(false);
}

bool TrainingEventRuns() { return CUtils::IsEventActiveByType(GameEventType::TRAINING_SUCCESS); }

// Rooms 2 and 9 give 1, while room 1 and the special room 100 give 0.
int RoomUnlockLevel(int roomId) { return roomId >= 2 && roomId <= 9 ? 1 : 0; }

std::string UnlockPriceId(int roomId) { return engine::ui::Format("TRAINING_UNLOCK_{0}", roomId); }

}  // namespace training
