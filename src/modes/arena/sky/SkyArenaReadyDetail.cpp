/*
 * Lays out the versus screen and fills it from two records of CGameManager: the attacker's is the
 * player's side, the defender's the opponent's. Awake builds the widgets and fills names and
 * grades while the team rows stay hidden; SetTessar later fills the rows and shows them. Both read
 * the records directly, so these have to be set before the screen is made.
 */
#include "modes/arena/sky/SkyArenaReadyDetail.h"

#include <string>

#include "battle/hud/SkyArenaRows.h"
#include "battle/hud/results/ArenaGradeBlock.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"

using engine::Color;
using engine::GameObject;

namespace modes {

void SkyArenaReadyDetail::Awake() {
  // Build comes first because the calls below write through the pointers it sets.
  Build();
  const CGameManager& gm = CGameManager::Instance();
  const DefenderInfo& me = gm.m_attackerInfoData;
  const DefenderInfo& enemy = gm.m_defenderInfoData;
  SetNames(me, enemy);
  SetGrade(i_spriteMyGrade, i_labelMyGrade, m_myOutline, me);
  SetGrade(i_spriteEnemyGrade, i_labelEnemyGrade, m_enemyOutline, enemy);
  // The rows have no teams yet; SetTessar activates each one after filling it.
  for (auto* row : i_skyTeam) row->gameObject().SetActive(false);
  for (auto* row : i_skyEnemy) row->gameObject().SetActive(false);
}

void SkyArenaReadyDetail::Build() {
  GameObject* root = &gameObject();
  // The screen covers the battle behind it until the hand-over.
  // Its own panel draws it, the team rows too, over the HUD.
  if (!root->GetComponent<engine::ui::Panel>()) root->AddComponent<engine::ui::Panel>()->SetDepth(60);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 760, 1320, "dim", Color{0.05f, 0.07f, 0.12f, 0.94f}, 1);
  // The names stand right of the grade icons, the opponent's at the top, the player's mid-screen.
  const Sides sides = BuildVersus({.x = 60, .enemyY = 520, .myY = -170, .width = 480, .fontSize = 30});
  // The widget pointers and the row array are taken by reference, so the same code fills the
  // members of either side.
  auto side = [&](GameObject* s, float y, float rowsY, engine::ui::Sprite*& icon, engine::ui::Label*& grade,
                  std::array<InGameSkyTeamScript*, kRows>& rows) {
    icon = layerui::MakeSprite("GradeIcon", s, {-260, y, 0}, 90, 90, "", Color::White(), kDepth + 3);
    grade = layerui::MakeLabel("GradeLabel", s, {-260, y - 55, 0}, 100, 34, 26, kDepth + 4);
    for (int r = 0; r < kRows; ++r) {
      GameObject* row = GameObject::Create("Team" + std::to_string(r + 1), s);
      // Rows step down by 115: the opponent's stand at 390, 275 and 160, the player's at -290,
      // -405 and -520.
      row->transform().SetLocalPosition({0, rowsY - 115.0f * static_cast<float>(r), 0});
      rows[static_cast<std::size_t>(r)] = row->AddComponent<InGameSkyTeamScript>();
    }
  };
  side(sides.enemy, 520, 390, i_spriteEnemyGrade, i_labelEnemyGrade, i_skyEnemy);
  side(sides.mine, -170, -290, i_spriteMyGrade, i_labelMyGrade, i_skyTeam);
}

void SkyArenaReadyDetail::SetGrade(engine::ui::Sprite* icon, engine::ui::Label* label, Color& outline,
                                   const DefenderInfo& side) {
  // Grade 0 means that the rank is shown instead: grade 0 with rank 12 reads "12" in the rank
  // outline. The icon is still looked up by the grade, here 0.
  if (side.nArenaGrade != 0) {
    outline = ArenaGradeBlock::GradeOutline();
    label->SetText(std::to_string(side.nArenaGrade));
  } else {
    outline = ArenaGradeBlock::RankOutline();
    label->SetText(std::to_string(side.nArenaRank));
  }
  icon->SetSpriteName(CUtils::GetSkyAreanaGradeIcon(side.nArenaGrade));
}

void SkyArenaReadyDetail::SetTessar() {
  const CGameManager& gm = CGameManager::Instance();
  // Teams count from 1 and the arrays from 0, hence t - 1 for the rows and t for the team.
  for (int t = 1; t <= kRows; ++t) {
    InGameSkyTeamScript* mine = i_skyTeam[static_cast<std::size_t>(t - 1)];
    mine->SetTeam(InGameSkyTeamScript::TeamOf(gm.m_attackerInfoData.heroList.get(), t), t);
    mine->gameObject().SetActive(true);
    InGameSkyTeamScript* theirs = i_skyEnemy[static_cast<std::size_t>(t - 1)];
    theirs->SetTeam(InGameSkyTeamScript::TeamOf(gm.m_defenderInfoData.heroList.get(), t), t);
    // Only the opponent's teams 2 and 3 are collapsed; the player's three rows stay open.
    if (t > 1) theirs->HideHeroes();
    theirs->gameObject().SetActive(true);
  }
  engine::log::Trace("versus", "sky arena versus screen: three teams a side");
}

}  // namespace modes
