// The art cut-in of a skin hero's cast: the hero's illustration slides over the battle, from
// the left for the player's side and mirrored from the right for the enemy's. Skipped while
// the stored setting "NO_ART_ACTION" exists.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Sprite;
}
class HeroInfo;

class SkillUI : public engine::Component {
  ENGINE_COMPONENT(SkillUI, engine::Component)

 public:
  void Build();
  void ShowSkillUI(const HeroInfo& hero, bool isTeam);
  void HideSkillUI();
  bool IsShown() const;
  // The illustration's asset name for a hero and its skin.
  static std::string ImageName(int nDesignId, int nSkin);

  engine::GameObject* i_objRoot = nullptr;
  engine::ui::Sprite* i_spriteImage = nullptr;
  std::string m_strImage;

 protected:
  void Awake() override {
    if (!i_objRoot) Build();
  }
};
