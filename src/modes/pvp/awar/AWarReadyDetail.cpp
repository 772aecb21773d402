#include "modes/pvp/awar/AWarReadyDetail.h"

#include <string>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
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

struct SideLayout {
  float nameY, gradeY, pointY, tokenY;
};
constexpr SideLayout kEnemySide{520, 250, 170, 400};
constexpr SideLayout kMySide{-520, -250, -330, -400};

}  // namespace

void AWarReadyDetail::FillTokens(std::array<heroes::Tessar*, kTokens>& tokens, const AWarDefenderInfo& side) {
  for (heroes::Tessar* t : tokens)
    if (t) t->gameObject().SetActive(false);
  std::size_t next = 0;
  for (std::size_t i = 1; i < side.heroList.size() && i <= static_cast<std::size_t>(kTokens); ++i) {
    heroes::Tessar* t = tokens[next++];
    if (!t) continue;
    t->gameObject().SetActive(true);
    t->SetHeroTessar(side.heroList[i]);
  }
}

void AWarReadyDetail::Awake() {
  Build();
  const CGameManager& gm = CGameManager::Instance();
  i_objVSEffect->SetActive(false);
  i_objLightningEffectBlue->SetActive(false);
  i_objLightningEffectRed->SetActive(false);
  i_spriteVS->gameObject().SetActive(false);
  const AWarDefenderInfo& me = gm.m_AWarAttackerInfoData;
  const AWarDefenderInfo& enemy = gm.m_AWarDefenderInfoData;
  i_labelMyTeam->SetText(modehud::NameLine(me.nLevel, me.strName));
  i_labelEnemyTeam->SetText(modehud::NameLine(enemy.nLevel, enemy.strName));
  i_labelMyPoint->SetText(engine::ui::Format("{0}", me.nPoint));
  i_labelEnemyPoint->SetText(engine::ui::Format("{0}", enemy.nPoint));
  i_spriteMyGrade->SetSpriteName(CUtils::GetAWarGradeIcon(me.nGrade));
  i_spriteEnemyGrade->SetSpriteName(CUtils::GetAWarGradeIcon(enemy.nGrade));
}

void AWarReadyDetail::Build() {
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
  auto side = [&](const char* name, const SideLayout& at, engine::ui::Label*& label, engine::ui::Label*& point,
                  engine::ui::Sprite*& grade, std::array<heroes::Tessar*, kTokens>& tokens) {
    GameObject* s = GameObject::Create(name, root);
    label = layerui::MakeLabel("Name", s, {0, at.nameY, 0}, 600, 48, 32, kDepth + 3, kName);
    grade = layerui::MakeSprite("Grade", s, {0, at.gradeY, 0}, 110, 110, CUtils::GetAWarGradeIcon(12).c_str(),
                                Color::White(), kDepth + 3);
    point = layerui::MakeLabel("Point", s, {0, at.pointY, 0}, 240, 36, 26, kDepth + 3, kName);
    GameObject* row = GameObject::Create("Tokens", s);
    row->transform().SetLocalPosition({0, at.tokenY, 0});
    versus::MakeTokenRow(*row, tokens, kTokenStep);
  };
  side("Enemy", kEnemySide, i_labelEnemyTeam, i_labelEnemyPoint, i_spriteEnemyGrade, i_EnemyTessar);
  side("My", kMySide, i_labelMyTeam, i_labelMyPoint, i_spriteMyGrade, i_MyTessar);
}

void AWarReadyDetail::SetTessar() {
  const CGameManager& gm = CGameManager::Instance();
  FillTokens(i_MyTessar, gm.m_AWarAttackerInfoData);
  FillTokens(i_EnemyTessar, gm.m_AWarDefenderInfoData);
  engine::log::Trace("versus", "awar versus screen: " + std::to_string(gm.m_AWarAttackerInfoData.heroList.size()) +
                                   " against " + std::to_string(gm.m_AWarDefenderInfoData.heroList.size()));
}

void AWarReadyDetail::ShowLightning() {
  i_objLightningEffectBlue->SetActive(true);
  i_objLightningEffectRed->SetActive(true);
}

void AWarReadyDetail::ShowVSEffect() { i_objVSEffect->SetActive(true); }

void AWarReadyDetail::ShowVS() { i_spriteVS->gameObject().SetActive(true); }

}  // namespace modes
