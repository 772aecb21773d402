// The memory-story player: the story of the memory stages with NPC and background pictures,
// title cards, a white flash, shake and knock motions, and a queue of stories played one after
// another. A popup singleton with its own UI camera that takes input from the screens below
// it while open; taps count only once a line is drawn.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenPosition;
class TweenAlpha;
}  // namespace engine::ui
class TypeEffect;

class MStoryUI : public ModalLayer<MStoryUI> {
  ENGINE_COMPONENT(MStoryUI, ModalLayer<MStoryUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonMStoryUIPrefab";
  static constexpr float kDepth = 15.0f;
  static void Bind(engine::ClassBinder<MStoryUI>& b);

  void Show(int nStoryId);
  // Plays the first id and queues the rest; an empty list does nothing.
  void Show(const std::vector<int>& storyIds);
  void Hide();
  bool IsActive() const { return IsVisible(); }
  void CloseAllPanel();
  void ShowNext();
  void OnClickNext();
  void NextStory();
  void StopTween();
  void CloseWhite();
  engine::Routine ShowStory();
  engine::Routine ShowTween();

  int storyId() const { return m_nStoryId; }
  int loadedPicture() const { return m_nNPC; }
  bool isTouch() const { return m_isTouch; }
  bool titleShown() const;
  bool whiteShown() const;
  bool bodyShown() const;
  // The stories played to their end, in order (for the queue).
  const std::vector<int>& finishedStories() const { return m_finished; }

  engine::GameObject* i_objCutScene = nullptr;
  engine::GameObject* i_objCutSceneWhite = nullptr;
  engine::GameObject* i_objCutSceneBody = nullptr;
  engine::GameObject* i_objCutSceneTitle = nullptr;
  engine::GameObject* i_objNPCRoot = nullptr;
  engine::ui::TweenPosition* i_tweenNPC = nullptr;
  engine::ui::TweenAlpha* i_tweenContent = nullptr;
  engine::ui::Sprite* i_textureNPC = nullptr;
  engine::ui::Sprite* i_textureBG = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelText = nullptr;
  TypeEffect* typeEffect = nullptr;
  engine::GameObject* i_objNext = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  TypeEffect* typeEffectTitle = nullptr;

 protected:
  void Awake() override;

 private:
  void Open();
  int m_nStoryId = 0;
  int m_nFirstOfStory = 0;  // the first line of the story being played
  std::deque<int> m_listStory;
  int m_nNPC = -1;  // the picture loaded, -1 for none
  bool m_isTouch = false;
  std::vector<int> m_finished;
};
