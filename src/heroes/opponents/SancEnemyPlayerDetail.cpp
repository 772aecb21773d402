/*
 * Builds and fills a Sanc opponent's card and passes its clicks on. Awake creates the widgets, so
 * it must run before SetSancData, which writes to them unchecked. SetSancData keeps its own copy
 * of the opponent; the hero clicks and the battle button later read from that copy. Drawing the
 * thumbnails and opening a hero are shared with the sky-arena card.
 */
#include "heroes/opponents/SancEnemyPlayerDetail.h"

#include "battle/hud/results/HeroThumbScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/opponents/SkyEnemyPlayerDetail.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

void SancEnemyPlayerDetail::Bind(engine::ClassBinder<SancEnemyPlayerDetail>& b) {
  b.Method("OnClickHero", &SancEnemyPlayerDetail::OnClickHero);
  b.Method("OnClickSelect", &SancEnemyPlayerDetail::OnClickSelect);
}

void SancEnemyPlayerDetail::Awake() {
  GameObject* self = &gameObject();
  i_spriteBG = layerui::MakeSprite("BG", self, {0, 0, 0}, 660, 170, "sanc_enemy_bg", engine::Color{0.3f, 0.2f, 0.3f, 1},
                                   1);
  i_labelName = layerui::MakeLabel("Name", self, {-130, 60, 0}, 360, 30, 22, 3);
  i_labelPoint = layerui::MakeLabel("Point", self, {120, 60, 0}, 140, 28, 20, 3);
  // The thumbnails stand 90 units apart, from x = -270 to x = 90. Their names count from 1, which
  // is the form OpenOpponentHero expects.
  for (int i = 0; i < kThumbs; ++i) {
    ::HeroThumbScript* t = ::HeroThumbScript::Create(*self, std::to_string(i + 1));
    // A failed thumbnail is stored as null too, so that index i still matches hero entry i.
    i_scriptTeamHeroThumb.push_back(t);
    if (!t) continue;
    t->CellObject().transform().SetLocalPosition({-270.0f + 90.0f * static_cast<float>(i), -20, 0});
    t->CellObject().transform().SetLocalScale({0.85f, 0.85f, 1});
    const std::string name = std::to_string(i + 1);
    // The name is captured by value because the local string ends with this loop pass, long before
    // a click.
    if (auto* b = t->CellObject().AddComponent<engine::ui::Button>())
      b->AddOnClick([this, name] { OnClickHero(name); });
  }
  i_spriteGrade = layerui::MakeSprite("Grade", self, {200, 10, 0}, 70, 70, "", engine::Color::White(), 3);
  i_labelGetPoint = layerui::MakeLabel("GetPoint", self, {200, -50, 0}, 100, 26, 20, 3);
  i_objButton = layerui::MakeButton("Battle", self, {280, -20, 0}, 100, 70, Localization::Get("SANC_BATTLE"),
                                    [this] { OnClickSelect(); });
}

// The opponent is copied, so the caller's object may go away afterwards. The panel is kept as a
// plain pointer and must outlive its use by the card; null is allowed.
void SancEnemyPlayerDetail::SetSancData(const SancEnemyPlayer& enemy, SancInfoPanel* panel) {
  m_enemyPlayer = enemy;
  m_panel = panel;
  i_labelName->SetText(CUtils::GetColoredName(Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), enemy.nLevel,
                                                     enemy.strUserName),
                                              enemy.nColor));
  i_labelPoint->SetText(std::to_string(enemy.nPoint));
  // Replaces the whole list, so a reused card opens the heroes of its present opponent.
  m_strHeroInfoList.assign(enemy.enemyList.begin(), enemy.enemyList.end());
  DrawOpponentThumbs(i_scriptTeamHeroThumb, m_strHeroInfoList, m_strHeroInfoList.size());
  // The grade icon follows from the opponent's points; the opponent data has no grade of its own.
  i_spriteGrade->SetSpriteName(CUtils::GetSancGradeIcon(enemy.nPoint));
  i_labelGetPoint->SetText(Format("+ {0}", enemy.nGainPoint));
}

void SancEnemyPlayerDetail::OnClickHero(const std::string& buttonName) {
  OpenOpponentHero(m_strHeroInfoList, buttonName);
}

// Without a panel the click only makes its sound. Otherwise the lobby gets the opponent last set.
void SancEnemyPlayerDetail::OnClickSelect() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_panel) m_panel->OnClickStart(m_enemyPlayer);
}

}  // namespace heroes
