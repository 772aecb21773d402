// The sky-arena opponent card: name and level in the opponent's colour, three hero
// thumbnails, the league grade icon and figure, and the battle button, whose face follows the
// lobby's cool time each frame (a countdown with the video offer while it runs). A fought
// opponent shows its result and a disabled button.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/opponents/OpponentLobbies.h"
#include "heroes/opponents/SkyArenaEnemyPlayer.h"

class HeroThumbScript;

namespace heroes {

class SkyEnemyPlayerDetail : public engine::Component {
  ENGINE_COMPONENT(SkyEnemyPlayerDetail, engine::Component)
 public:
  static constexpr int kThumbs = 3;
  // The rank's outline colour when the opponent has no league grade.
  static constexpr engine::Color kRankOutline{0.6039216f, 0.39215687f, 0.015686275f, 1.0f};
  static void Bind(engine::ClassBinder<SkyEnemyPlayerDetail>& b);

  void SetEnemyData(const SkyArenaEnemyPlayer& enemy, SkyArenaInfoPanel* panel);
  void OnClickHero(const std::string& buttonName);
  void OnClickSelect();

  // Read by tests and screenshots.
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::ui::Sprite* gradeSprite() const { return i_spriteGrade; }
  engine::Color gradeOutline() const { return m_gradeOutline; }
  engine::ui::Label* buttonLabel() const { return i_labelButton; }
  engine::ui::Label* timerLabel() const { return i_labelTimer; }
  engine::ui::Button* button() const { return i_objButton; }
  bool normalShown() const { return i_objNormal->activeSelf(); }
  bool adShown() const { return i_objAd->activeSelf(); }
  const std::vector<::HeroThumbScript*>& thumbs() const { return i_scriptTeamHeroThumb; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The button's face: the video variant (its icon and the cool time) or the normal one (its
  // caption), never both over each other.
  void ShowAdFace(bool ad);
  engine::ui::Label* i_labelName = nullptr;
  std::vector<::HeroThumbScript*> i_scriptTeamHeroThumb;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::ui::Button* i_objButton = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
  engine::GameObject* i_objNormal = nullptr;
  engine::GameObject* i_objAd = nullptr;
  engine::ui::Label* i_labelTimer = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::Color m_gradeOutline = engine::Color::Black();
  SkyArenaEnemyPlayer m_enemyPlayer;
  std::vector<HeroInfo> m_strHeroInfoList;
  SkyArenaInfoPanel* m_panel = nullptr;
};

// Shared by both cards: opens the hero card for entry n - 1 of the list when the button's
// name reads as a position n within it; anything else does nothing.
void OpenOpponentHero(const std::vector<HeroInfo>& list, const std::string& buttonName);
// Draws list entries on the thumbnails that exist: a hero, or a blank for an empty entry.
void DrawOpponentThumbs(const std::vector<::HeroThumbScript*>& thumbs, const std::vector<HeroInfo>& list,
                        std::size_t count);

}  // namespace heroes
