/*
 * Shows a hero's picture sliding in over a dark band when a skill is used. The widgets are built
 * on the first show and then reused, and the picture stays until HideSkillUI is called.
 */
#include "battle/hud/SkillUI.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Format.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr float kSlide = 420.0f;
}

void SkillUI::Build() {
  i_objRoot = GameObject::Create("SkillCutIn", &gameObject());
  layerui::MakeSprite("Band", i_objRoot, {0, 0, 0}, 720, 360, "skill_cutin_band", Color(0, 0, 0, 0.6f), 70);
  i_spriteImage = layerui::MakeSprite("Image", i_objRoot, {0, 0, 0}, 420, 360, "", Color::FromBytes(0xd8, 0xc8, 0xff),
                                      71);
  i_objRoot->SetActive(false);
}

std::string SkillUI::ImageName(int nDesignId, int nSkin) {
  // Design 12 with skin 3 gives "hero_image_12_3".
  return engine::ui::Format("hero_image_{0}_{1}", nDesignId, nSkin);
}

void SkillUI::ShowSkillUI(const HeroInfo& hero, bool isTeam) {
  // The key's presence alone turns the cut-in off, whatever value it holds.
  if (engine::StoredSettings::Current().HasKey("NO_ART_ACTION")) return;
  if (!i_objRoot) Build();
  m_strImage = ImageName(hero.nDesignId, hero.nType);
  i_spriteImage->SetSpriteName(m_strImage);
  i_spriteImage->SetMirror(!isTeam);
  i_objRoot->SetActive(true);
  // The team's picture slides from -420 to -120, the enemy's from 420 to 120 and mirrored.
  const float side = isTeam ? -1.0f : 1.0f;
  // Resetting the position makes a repeated show slide in from the outside again.
  i_spriteImage->transform().SetLocalPosition({side * kSlide, 0, 0});
  engine::tween::TweenArgs args;
  args.time = 0.25f;
  args.isLocal = true;
  // Keeps the slide at full speed while the game is slowed or paused.
  args.ignoreTimeScale = true;
  args.ease = engine::tween::Ease::EaseOutCubic;
  engine::tween::Tweens::MoveTo(&i_spriteImage->gameObject(), {side * 120.0f, 0, 0}, args);
}

void SkillUI::HideSkillUI() {
  if (i_objRoot) i_objRoot->SetActive(false);
}

bool SkillUI::IsShown() const { return i_objRoot && i_objRoot->activeSelf(); }
