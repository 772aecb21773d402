// The story player: the main story's dialogue over any screen or a paused battle. One NPC
// figure (NPCs 10 to 19 are one figure with four looks) with an emotion figure, a name and a
// typed line per story line, tap to go on, and during the prologue a skip-all button that
// goes straight to "IntroScene". A popup singleton with its own UI camera; while open it
// takes input from every camera at or below its depth. It is also the battle's story overlay.
#pragma once

#include <memory>
#include <string>

#include "battle/controller/IBattleOverlay.h"
#include "core/ui/ModalLayer.h"
#include "engine/routines/Routine.h"

namespace engine::figure {
class Figure;
}
namespace engine::ui {
class Label;
class TweenPosition;
class TweenAlpha;
}  // namespace engine::ui
class TypeEffect;

class StoryUI : public ModalLayer<StoryUI>, public IBattleOverlay {
  ENGINE_COMPONENT(StoryUI, ModalLayer<StoryUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonStoryUIPrefab";
  static constexpr float kDepth = 15.0f;
  static void Bind(engine::ClassBinder<StoryUI>& b);

  // The emotion name of an emotion id (1 to 17); empty for any other.
  static const char* EmotionName(int id);
  // The figure, skin and animation an NPC is drawn with.
  struct NpcLook {
    int figure;
    std::string skin;
    std::string animation;
  };
  static NpcLook LookOf(int npc);

  void Show(int nStoryId) override;
  void Hide() override;
  bool IsActive() const override { return IsVisible(); }
  void OnClickNext();
  void OnClickSkipAll();
  void OnSuccessSkip();
  void ShowNext();
  void CloseAllPanel();
  engine::Routine ShowStory();

  int storyId() const { return m_nStoryId; }
  int loadedNpc() const { return m_nNPC; }
  const std::string& npcSkin() const { return m_strSkin; }
  const std::string& emotionSkin() const { return m_strEmotion; }
  bool emotionShown() const;
  bool skipShown() const;
  bool nextShown() const;
  bool typing() const;
  // The entrance slides played so far (each line that moves the NPC in).
  int slides() const { return m_nSlides; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* textLabel() const { return i_labelText; }

  engine::GameObject* i_objCutScene = nullptr;
  engine::GameObject* i_objCutSceneBody = nullptr;
  engine::ui::TweenPosition* i_tweenNPC = nullptr;
  engine::ui::TweenAlpha* i_tweenContent = nullptr;
  engine::figure::Figure* i_skeletonNPC = nullptr;
  engine::figure::Figure* i_skeletonEmoticon = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelText = nullptr;
  TypeEffect* typeEffect = nullptr;
  engine::GameObject* i_objNext = nullptr;
  engine::GameObject* i_objSkipAll = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int m_nStoryId = 0;
  int m_nNPC = 0;  // the figure loaded, 0 for none
  std::string m_strSkin;
  std::string m_strEmotion;
  int m_nSlides = 0;
  bool m_realTimeFigures = false;
  float m_fUnattended = 0.0f;  // real seconds the shown story has waited with nobody at the screen
};
