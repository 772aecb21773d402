// The full-size picture of a hero's skin form, above every other layer. The hero card's image
// button opens it; while it shows, the UI layers at or below its camera take no input. The
// back key and the close button play its closing tweens and hide it 0.3 s later.
#pragma once

#include <vector>

#include "core/ui/ModalLayer.h"
#include "data/game/HeroInfo.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class HeroImageUI : public ModalLayer<HeroImageUI> {
  ENGINE_COMPONENT(HeroImageUI, ModalLayer<HeroImageUI>)
 public:
  static constexpr const char* kLayout = "UI/HeroImageUI";
  static constexpr float kDepth = 9.5f;
  static constexpr float kCloseSeconds = 0.3f;  // closing tweens before OnHide
  static void Bind(engine::ClassBinder<HeroImageUI>& b);

  // Shows the picture "hero_image_{nHeroId}_{nType}i"; a second Show while shown only
  // replaces the picture.
  void Show(const HeroInfo& hero);
  void Hide();
  void OnHide();
  static bool IsActive() { return IsVisible(); }

  // Read-only views for tests.
  engine::ui::Texture* picture() const { return i_imageTexture; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Texture* i_imageTexture = nullptr;
  float m_fBackDelay = -1.0f;       // seconds before the back key's Hide; negative when none
  std::vector<float> m_hideDelays;  // seconds before each pending OnHide
};

}  // namespace heroes
