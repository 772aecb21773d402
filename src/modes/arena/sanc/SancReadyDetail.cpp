#include "modes/arena/sanc/SancReadyDetail.h"

#include <string>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/tokens/Tessar.h"
#include "modes/versus/VersusTokens.h"

using engine::Color;
using engine::GameObject;

namespace modes {

namespace {

constexpr int kDepth = 62;  // over the ready panel's shade
constexpr float kTokenStep = 120.0f;
const Color kName = Color::FromBytes(0xe8, 0xec, 0xf4);

// One side's layout: the name line, the grade icon and the token row; the opponent on top.
struct SideLayout {
  float nameY, gradeY, tokenY;
};
constexpr SideLayout kEnemySide{520, 250, 400};
constexpr SideLayout kMySide{-520, -250, -400};

}  // namespace

void SancReadyDetail::Awake() {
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
  // The grades follow from the points, not from a grade the server sent.
  i_spriteMyGrade->SetSpriteName(CUtils::GetSancGradeIcon(me.nSancPoint));
  i_spriteEnemyGrade->SetSpriteName(CUtils::GetSancGradeIcon(enemy.nSancPoint));
}

void SancReadyDetail::Build() {
  GameObject* root = &gameObject();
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

  auto side = [&](const char* name, const SideLayout& at, engine::ui::Label*& label, engine::ui::Sprite*& grade,
                  std::array<heroes::Tessar*, kTokens>& tokens) {
    GameObject* s = GameObject::Create(name, root);
    label = layerui::MakeLabel("Name", s, {0, at.nameY, 0}, 600, 48, 32, kDepth + 3, kName);
    grade = layerui::MakeSprite("Grade", s, {0, at.gradeY, 0}, 120, 120, "sanc_rankicon_0", Color::White(), kDepth + 3);
    GameObject* row = GameObject::Create("Tokens", s);
    row->transform().SetLocalPosition({0, at.tokenY, 0});
    versus::MakeTokenRow(*row, tokens, kTokenStep);
  };
  side("Enemy", kEnemySide, i_labelEnemyTeam, i_spriteEnemyGrade, i_EnemyTessar);
  side("My", kMySide, i_labelMyTeam, i_spriteMyGrade, i_MyTessar);
}

void SancReadyDetail::SetTessar() { versus::FillBothSides(i_MyTessar, i_EnemyTessar, "sanc"); }

void SancReadyDetail::ShowLightning() {
  i_objLightningEffectBlue->SetActive(true);
  i_objLightningEffectRed->SetActive(true);
}

void SancReadyDetail::ShowVSEffect() { i_objVSEffect->SetActive(true); }

void SancReadyDetail::ShowVS() { i_spriteVS->gameObject().SetActive(true); }

}  // namespace modes
