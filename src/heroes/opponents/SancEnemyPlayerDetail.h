// The Sanc ladder opponent card: name and level in the opponent's colour, its points, five
// hero thumbnails, the grade icon of its points, the points a win gains and the battle button.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/opponents/OpponentLobbies.h"
#include "heroes/opponents/SancEnemyPlayer.h"

class HeroThumbScript;

namespace heroes {

class SancEnemyPlayerDetail : public engine::Component {
  ENGINE_COMPONENT(SancEnemyPlayerDetail, engine::Component)
 public:
  static constexpr int kThumbs = 5;
  static void Bind(engine::ClassBinder<SancEnemyPlayerDetail>& b);

  void SetSancData(const SancEnemyPlayer& enemy, SancInfoPanel* panel);
  void OnClickHero(const std::string& buttonName);
  void OnClickSelect();

  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* pointLabel() const { return i_labelPoint; }
  engine::ui::Label* gainLabel() const { return i_labelGetPoint; }
  engine::ui::Sprite* gradeSprite() const { return i_spriteGrade; }
  const std::vector<::HeroThumbScript*>& thumbs() const { return i_scriptTeamHeroThumb; }

 protected:
  void Awake() override;

 private:
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  std::vector<::HeroThumbScript*> i_scriptTeamHeroThumb;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGetPoint = nullptr;
  engine::ui::Button* i_objButton = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  SancEnemyPlayer m_enemyPlayer;
  std::vector<HeroInfo> m_strHeroInfoList;
  SancInfoPanel* m_panel = nullptr;
};

}  // namespace heroes
