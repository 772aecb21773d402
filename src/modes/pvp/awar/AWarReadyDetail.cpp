/*
 * Fills the versus screen from two records held by CGameManager, the attacker's for the player's
 * own side and the defender's for the opponent. Awake builds the widgets for both sides, then
 * writes names, points and grade icons into them. The hero tokens are made in the same build but
 * filled separately by SetTessar, which reads the records again.
 */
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

constexpr float kTokenStep = 120.0f;
const Color kName = Color::FromBytes(0xe8, 0xec, 0xf4);

// One side's grade icon, war points and token row; the opponent on top.
struct SideLayout {
  float gradeY, pointY, tokenY;
};
// Points sit 80 below the grade icon on both sides (250 to 170, -250 to -330), so only the icon
// and token rows mirror each other.
constexpr SideLayout kEnemySide{250, 170, 400};
constexpr SideLayout kMySide{-250, -330, -400};

}  // namespace

// Hiding every token first clears heroes left from an earlier fill. A list of four entries shows
// indexes 1 to 3 on tokens 0 to 2 and leaves two hidden; an empty list or one entry shows none.
void AWarReadyDetail::FillTokens(std::array<heroes::Tessar*, kTokens>& tokens, const AWarDefenderInfo& side) {
  for (heroes::Tessar* t : tokens)
    if (t) t->gameObject().SetActive(false);
  std::size_t next = 0;
  for (std::size_t i = 1; i < side.heroList.size() && i <= static_cast<std::size_t>(kTokens); ++i) {
    // The index advances even past a null token, so entry i stays tied to token i - 1.
    heroes::Tessar* t = tokens[next++];
    if (!t) continue;
    t->gameObject().SetActive(true);
    t->SetHeroTessar(side.heroList[i]);
  }
}

void AWarReadyDetail::Awake() {
  // Must run first: the label and sprite pointers used below are null until it sets them.
  Build();
  const CGameManager& gm = CGameManager::Instance();
  const AWarDefenderInfo& me = gm.m_AWarAttackerInfoData;
  const AWarDefenderInfo& enemy = gm.m_AWarDefenderInfoData;
  SetNames(me, enemy);
  i_labelMyPoint->SetText(engine::ui::Format("{0}", me.nPoint));
  i_labelEnemyPoint->SetText(engine::ui::Format("{0}", enemy.nPoint));
  i_spriteMyGrade->SetSpriteName(CUtils::GetAWarGradeIcon(me.nGrade));
  i_spriteEnemyGrade->SetSpriteName(CUtils::GetAWarGradeIcon(enemy.nGrade));
}

void AWarReadyDetail::Build() {
  const Sides sides = BuildVersus({});
  // Widget pointers are taken by reference so that one routine sets either side's members.
  auto side = [&](GameObject* s, const SideLayout& at, engine::ui::Label*& point, engine::ui::Sprite*& grade,
                  std::array<heroes::Tessar*, kTokens>& tokens) {
    // This icon is a starting value; Awake replaces it with the side's own grade.
    grade = layerui::MakeSprite("Grade", s, {0, at.gradeY, 0}, 110, 110, CUtils::GetAWarGradeIcon(12).c_str(),
                                Color::White(), kDepth + 3);
    point = layerui::MakeLabel("Point", s, {0, at.pointY, 0}, 240, 36, 26, kDepth + 3, kName);
    GameObject* row = GameObject::Create("Tokens", s);
    row->transform().SetLocalPosition({0, at.tokenY, 0});
    versus::MakeTokenRow(*row, tokens, kTokenStep);
  };
  side(sides.enemy, kEnemySide, i_labelEnemyPoint, i_spriteEnemyGrade, i_EnemyTessar);
  side(sides.mine, kMySide, i_labelMyPoint, i_spriteMyGrade, i_MyTessar);
}

void AWarReadyDetail::SetTessar() {
  const CGameManager& gm = CGameManager::Instance();
  FillTokens(i_MyTessar, gm.m_AWarAttackerInfoData);
  FillTokens(i_EnemyTessar, gm.m_AWarDefenderInfoData);
  // The logged sizes count the tower too, so a tower with five fighters reads 6.
  engine::log::Trace("versus", "awar versus screen: " + std::to_string(gm.m_AWarAttackerInfoData.heroList.size()) +
                                   " against " + std::to_string(gm.m_AWarDefenderInfoData.heroList.size()));
}

}  // namespace modes
