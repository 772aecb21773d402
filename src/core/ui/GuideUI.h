// The guide layer: made at the splash scene and kept for the whole run. It draws a short
// touch effect wherever a finger touches the screen, in every scene, and holds a guide frame
// (side bars with artwork by language) that is normally hidden and can be drawn white or black
// ("GUIDE_BLACK"). Its camera takes no touches, so it never stands in the way of a screen.
#pragma once

#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "engine/objects/Math.h"
#include "engine/ui/Sprite.h"

class GuideUI : public ModalLayer<GuideUI> {
  ENGINE_COMPONENT(GuideUI, ModalLayer<GuideUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonGuideUIPrefab";
  static constexpr float kCameraDepth = 25.0f;
  static constexpr float kEffectSeconds = 0.4f;

  static void OnInstanceMade(GuideUI& layer);

  // Activates the layer's camera when it is off.
  void Init();
  // Shows or hides the guide frame; showing picks the side-bar artwork by "ZL_Locale".
  void Show(bool show);
  // Switches the frame between white and black (stored as "GUIDE_BLACK").
  void OnClickGuide();
  // The virtual screen of the layer for the current screen resolution.
  void ChangeScreenSize();
  // One touch effect at a touch position in screen pixels (origin bottom left).
  void ShowEffect(engine::Vec2 pixels);

  // Where a touch in pixels (origin bottom left) of a screen of pw x ph pixels lands on a
  // virtual screen of w x h units.
  static engine::Vec2 EffectPosition(engine::Vec2 pixels, float pw, float ph, float w, float h);

  float screenWidth() const { return m_fScreenWidth; }
  float screenHeight() const { return m_fScreenHeight; }
  engine::GameObject* guideFrame() const { return i_objGuide; }
  engine::GameObject* effectRoot() const { return root; }
  const std::vector<engine::ui::Sprite*>& horizontalBars() const { return i_spriteHBG; }
  const std::vector<engine::ui::Sprite*>& verticalBars() const { return i_spriteVBG; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Recolour();

  engine::GameObject* i_objEffect = nullptr;  // the touch effect template (inactive)
  engine::GameObject* root = nullptr;         // parent of the touch effects
  engine::GameObject* i_objGuide = nullptr;   // the guide frame
  std::vector<engine::ui::Sprite*> i_spriteHBG;
  std::vector<engine::ui::Sprite*> i_spriteVBG;
  float m_fScreenWidth = 720.0f;
  float m_fScreenHeight = 1280.0f;
  bool m_isHideVBG = false;             // vertical bars hidden; set by every size computation
  int m_resWidth = 0, m_resHeight = 0;  // the screen resolution seen last
};
