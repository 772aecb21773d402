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

namespace {
constexpr int kDepth = 62;  // over the ready panel's shade
const Color kName = Color::FromBytes(0xe8, 0xec, 0xf4);
}  // namespace

void SkyArenaReadyDetail::Awake() {
  Build();
  const CGameManager& gm = CGameManager::Instance();
  i_objVSEffect->SetActive(false);
  i_objLightningEffectBlue->SetActive(false);
  i_objLightningEffectRed->SetActive(false);
  i_spriteVS->gameObject().SetActive(false);
  const DefenderInfo& me = gm.m_attackerInfoData;
  const DefenderInfo& enemy = gm.m_defenderInfoData;
  i_labelMyTeam->SetText(modehud::NameLine(me.nLevel, me.strName));
  i_labelEnemyTeam->SetText(modehud::NameLine(enemy.nLevel, enemy.strName));
  SetGrade(i_spriteMyGrade, i_labelMyGrade, m_myOutline, me);
  SetGrade(i_spriteEnemyGrade, i_labelEnemyGrade, m_enemyOutline, enemy);
  for (auto* row : i_skyTeam) row->gameObject().SetActive(false);
  for (auto* row : i_skyEnemy) row->gameObject().SetActive(false);
}

void SkyArenaReadyDetail::Build() {
  GameObject* root = &gameObject();
  // The screen covers the battle behind it until the hand-over.
  // Its own panel draws it, the team rows too, over the HUD.
  if (!root->GetComponent<engine::ui::Panel>()) root->AddComponent<engine::ui::Panel>()->SetDepth(60);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 760, 1320, "dim", Color{0.05f, 0.07f, 0.12f, 0.94f}, 1);
  i_objLightningEffectRed = &layerui::MakeSprite("LightningRed", root, {200, 90, 0}, 200, 200, "ready_lightning_red",
                                                 Color::FromBytes(0xff, 0x5a, 0x4a), kDepth)
                                 ->gameObject();
  i_objLightningEffectBlue = &layerui::MakeSprite("LightningBlue", root, {-200, -90, 0}, 200, 200,
                                                  "ready_lightning_blue", Color::FromBytes(0x5a, 0x9a, 0xff), kDepth)
                                  ->gameObject();
  i_objVSEffect = &layerui::MakeSprite("VSEffect", root, {0, 0, 0}, 320, 320, "ready_vs_effect",
                                       Color::FromBytes(0xff, 0xd8, 0x6b), kDepth + 1)
                       ->gameObject();
  i_spriteVS = layerui::MakeSprite("VS", root, {0, 0, 0}, 200, 130, "ready_vs", Color::White(), kDepth + 2);
  layerui::MakeLabel("Text", &i_spriteVS->gameObject(), {0, 0, 0}, 200, 120, 96, kDepth + 3,
                     Color::FromBytes(0xff, 0xc8, 0x40))
      ->SetText("VS");
  auto side = [&](const char* name, float y, float rowsY, engine::ui::Label*& label, engine::ui::Sprite*& icon,
                  engine::ui::Label*& grade, std::array<InGameSkyTeamScript*, kRows>& rows) {
    GameObject* s = GameObject::Create(name, root);
    label = layerui::MakeLabel("Name", s, {60, y, 0}, 480, 48, 30, kDepth + 3, kName);
    icon = layerui::MakeSprite("GradeIcon", s, {-260, y, 0}, 90, 90, "", Color::White(), kDepth + 3);
    grade = layerui::MakeLabel("GradeLabel", s, {-260, y - 55, 0}, 100, 34, 26, kDepth + 4);
    for (int r = 0; r < kRows; ++r) {
      GameObject* row = GameObject::Create("Team" + std::to_string(r + 1), s);
      row->transform().SetLocalPosition({0, rowsY - 115.0f * static_cast<float>(r), 0});
      rows[static_cast<std::size_t>(r)] = row->AddComponent<InGameSkyTeamScript>();
    }
  };
  side("Enemy", 520, 390, i_labelEnemyTeam, i_spriteEnemyGrade, i_labelEnemyGrade, i_skyEnemy);
  side("My", -170, -290, i_labelMyTeam, i_spriteMyGrade, i_labelMyGrade, i_skyTeam);
}

void SkyArenaReadyDetail::SetGrade(engine::ui::Sprite* icon, engine::ui::Label* label, Color& outline,
                                   const DefenderInfo& side) {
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
  for (int t = 1; t <= kRows; ++t) {
    InGameSkyTeamScript* mine = i_skyTeam[static_cast<std::size_t>(t - 1)];
    mine->SetTeam(InGameSkyTeamScript::TeamOf(gm.m_attackerInfoData.heroList.get(), t), t);
    mine->gameObject().SetActive(true);
    InGameSkyTeamScript* theirs = i_skyEnemy[static_cast<std::size_t>(t - 1)];
    theirs->SetTeam(InGameSkyTeamScript::TeamOf(gm.m_defenderInfoData.heroList.get(), t), t);
    if (t > 1) theirs->HideHeroes();
    theirs->gameObject().SetActive(true);
  }
  engine::log::Trace("versus", "sky arena versus screen: three teams a side");
}

void SkyArenaReadyDetail::ShowLightning() {
  i_objLightningEffectBlue->SetActive(true);
  i_objLightningEffectRed->SetActive(true);
}

void SkyArenaReadyDetail::ShowVSEffect() { i_objVSEffect->SetActive(true); }

void SkyArenaReadyDetail::ShowVS() { i_spriteVS->gameObject().SetActive(true); }

}  // namespace modes
