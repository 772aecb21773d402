// The one tutorial overlay of the lobby and the battle scenes: shows a step of the tutorial
// table by id (a guide's dialogue line, a highlight box, a box the player must touch, or a
// special action) and on the player's tap the step with the next id, until the sequence ends.
// Touch steps hand the tap to the scene's "UIManager" as "ClickTutorialNext" with the step's
// action number. While a step is up it blocks every UI layer below it and the back key. The
// battle controller reaches it through IBattleOverlay.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "battle/controller/IBattleOverlay.h"
#include "core/ui/ModalLayer.h"
#include "data/tables/TutorialInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

namespace engine::figure {
class Figure;
}

class TutorialUI : public ModalLayer<TutorialUI>, public IBattleOverlay {
  ENGINE_COMPONENT(TutorialUI, ModalLayer<TutorialUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonTutorialUIPrefab";
  // A step shown while a layer that places itself on top is open (a popup, the hero card)
  // stands under it, at kDepth, so that layer stays usable. With none open it stands at
  // kTopDepth: above every such layer, so the card or popup a step's action opens comes up under
  // it and the next box takes the finger over it; still under the story players, the error
  // popup and the busy layer. A sequence shown with ShowOverOpenLayer is the exception: its
  // dialogue is about the layer open under it and is read above it.
  static constexpr float kDepth = 4.0f;
  static constexpr float kTopDepth = 14.0f;
  static constexpr float kPlacedOnTopBelow = 10.0f;  // the layers placed on top stay below this depth
  static constexpr int kCanvasHalfWidth = 360;       // the overlay canvas is 720 units wide
  static constexpr int kCornerLimit = 355;           // corner marks stay within +-355
  static constexpr int kHighlightLabelEdge = 350;
  // A pointer's line plate fits its text: the plate is the text's size and this margin, and the
  // text wraps beyond the widest plate that stays on screen at either label's edge.
  static constexpr std::array<int, 2> kLinePlatePadding = {20, 10};
  static constexpr int kLineMaxWidth = 2 * kHighlightLabelEdge - kLinePlatePadding[0];
  static constexpr int kLastIntroStep = 300;   // the skip-all button shows up to this id
  static constexpr int kPressCloseStep = 806;  // closes on the first press
  static constexpr float kTypeSpeed = 40.0f;   // characters a real second

  static void Bind(engine::ClassBinder<TutorialUI>& b);

  // The vertical bound of the overlay for a screen of that size.
  static int HeightMax(int width, int height);
  // The pause before a step shows: above 0.5 s halved, never below 0.5 s.
  static float StepWait(float fWaitTime);
  // A step's table row, or none.
  static const TutorialInfo* Step(int id);

  // Whether the overlay exists and a step is up.
  static bool IsShowing() { return HasInstance() && IsVisible(); }

  void Show(int nId) override { Show(nId, 0); }
  void Show(int nId, int nValue) { ShowStep(nId, nValue, false); }
  // Shows a sequence whose dialogue speaks of the layer open under it (the completed tutorial
  // quest the start-up chain opens with step 2601): the dialogue is read above that layer, which
  // takes no tap meanwhile; the sequence's first pointer goes back under it and waits there, the
  // layer taking the finger again, until it closes. With no such layer open it is Show.
  void ShowOverOpenLayer(int nId) { ShowStep(nId, 0, true); }
  void Hide() override;
  bool IsActive() const override { return IsVisible(); }
  void OnClickNext();
  void OnPress(bool pressed);
  void OnClickSkipAll();
  void OnSuccessSkip();
  void OnClickSkip();
  void OnResultQASkip(const engine::Value& answer);
  int NTempValue() const { return m_nTempValue; }
  void ShowNext();

  // --- Read by tests and the screenshot road ---
  const TutorialInfo* current() const { return m_tutorialInfo ? &*m_tutorialInfo : nullptr; }
  bool isNext() const { return m_isNext; }
  int heightMax() const { return m_nHeightMax; }
  const std::array<int, 4>& box() const { return m_nBox; }
  bool IsTyping() const { return m_nTyped < m_strText.size(); }
  engine::GameObject* cutScene() const { return i_objCutScene; }
  engine::GameObject* highlightScene() const { return i_objHLScene; }
  engine::GameObject* touchScene() const { return i_objTouchGuide; }
  engine::GameObject* skipAll() const { return i_objSkipAll; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* textLabel() const { return i_labelText; }
  engine::ui::Label* highlightLabel() const { return i_labelHL; }
  engine::ui::Label* touchLabel() const { return i_labelTouch; }
  engine::ui::Sprite* touchBox() const { return i_widgetTouchHLBox; }
  const std::array<engine::ui::Sprite*, 4>& touchCorners() const { return i_spriteTouchHLBox; }
  const std::array<engine::ui::Sprite*, 4>& highlightCorners() const { return i_spriteHLBox; }
  engine::ui::TweenPosition* npcSlide() const { return i_tweenNPC; }
  // How many times the dialogue's slide-in started.
  int slideIns() const { return m_nSlideIns; }
  const std::string& npcSkin() const { return m_strNpcSkin; }
  const std::string& npcAnimation() const { return m_strNpcAnimation; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Whether a layer that places itself on top (a popup, the hero card) is open over the screens.
  static bool LayerOnTopIsOpen();
  void ShowStep(int nId, int nValue, bool overOpenLayer);
  friend class ModalLayer<TutorialUI>;
  static void OnInstanceMade(TutorialUI& ui);

  engine::Routine CO_Step(int nGeneration);
  engine::Routine CO_Shake(int nGeneration, int nNextId);
  engine::Routine CO_SlideIn(int nGeneration);
  void CloseAllPanel();
  void ShowCutScene();
  void ShowHighlight();
  void ShowTouch();
  void RunSpecial();
  void ShowQuestion();
  // Places the box of the current step with the page's corner marks.
  void PlaceBox(const std::array<engine::ui::Sprite*, 4>& corners, engine::GameObject* page);
  void SetStepText(engine::ui::Label* label);
  // Sizes a pointer's line and the plate under it to the line's text.
  static void FitLinePlate(engine::ui::Label& label);
  void PlaceLabel(engine::ui::Label* label, int edge);
  void SendToManager(const char* method, int value);
  void OnTapAnywhere();

  int m_nHeightMax = 635;
  std::optional<TutorialInfo> m_tutorialInfo;
  bool m_isNext = false;
  bool m_isOverOpenLayer = false;  // raised over an open layer for its sequence's dialogue
  int m_nTempValue = 0;
  int m_nGeneration = 0;  // counts shows and hides: a routine of an older step ends
  std::array<int, 4> m_nBox{};
  // The typewriter of the dialogue: the whole text and how many bytes of it show.
  std::string m_strText;
  std::size_t m_nTyped = 0;
  float m_fTypeClock = 0.0f;
  int m_nSlideIns = 0;
  float m_fUnattended = 0.0f;  // real seconds a step waited for a tap with nobody at the screen
  bool m_isNpcAsked = false;   // the guide's figure was looked up (once per overlay)
  std::string m_strNpcSkin;
  std::string m_strNpcAnimation;

  engine::GameObject* i_objCutScene = nullptr;
  engine::GameObject* i_objCutSceneBody = nullptr;
  engine::figure::Figure* i_skeletonNPC = nullptr;
  engine::ui::TweenPosition* i_tweenNPC = nullptr;
  engine::ui::TweenAlpha* i_tweenContent = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelText = nullptr;
  engine::GameObject* i_objNext = nullptr;
  engine::GameObject* i_objHLScene = nullptr;
  std::array<engine::ui::Sprite*, 4> i_spriteHLBox{};
  engine::ui::Sprite* i_widgetHLBox = nullptr;
  engine::ui::Label* i_labelHL = nullptr;
  engine::GameObject* i_objTouchGuide = nullptr;
  engine::GameObject* i_objTouchImg = nullptr;
  std::array<engine::ui::Sprite*, 4> i_spriteTouchHLBox{};
  engine::ui::Sprite* i_widgetTouchHLBox = nullptr;
  engine::ui::Label* i_labelTouch = nullptr;
  engine::GameObject* i_objSkipAll = nullptr;
  engine::ui::Sprite* i_spriteTapArea = nullptr;  // the whole screen: taps of LC and HL steps
};
