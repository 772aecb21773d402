// The beginner draw: a hero draw offered during the player's beginner period (its end is the
// player model's dateEventBeginner). Five sets of three featured heroes, one set at a time as
// figures rotating every 2 s and all five as rows of thumbnails, with the time left counting
// down each second. The draw opens the shared draw-result view, whose beginner buttons draw
// again or keep the heroes through this popup's commands. An overlay of the popup frame
// opened by the main screen's beginner button.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "events/popups/EventPopupTexts.h"
#include "net/commands/EventBoxCommands.h"

namespace engine::figure {
class Figure;
}
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui
namespace heroes {
class HeroThumbScript;
}

namespace events {

class BeginnerEventPopupUI : public OverlayPopupFrame<BeginnerEventPopupUI> {
  ENGINE_COMPONENT(BeginnerEventPopupUI, OverlayPopupFrame<BeginnerEventPopupUI>)
 public:
  static constexpr const char* kMember = "BeginnerEventPopupUI";
  static constexpr const char* kLayout = "UI/CommonBeginnerEventPopupUIPrefab";
  static constexpr float kDepth = 6.0f;
  static constexpr int kSets = 5;
  static constexpr int kHeroes = 3;
  static constexpr int kFigureOrder = 3200;
  static void Bind(engine::ClassBinder<BeginnerEventPopupUI>& b);

  void GetEventBeginner();
  void ShowEventBeginnerInfo(const std::string& answer);
  void ErrorInfo(const std::string& answer);
  void SetHeroSet();
  void OnClickLeft();
  void OnClickRight();
  void OnClickInfoPopup();
  void OnCloseInfoPopup();
  void OnClickGacha();
  void SuccessOpenItem(const std::string& answer);
  // The draw-result view's beginner buttons.
  void RequestRegacha();
  void ClaimHeroes();
  void HandleRegacha(const std::string& answer);
  void HandleClaim(const std::string& answer);
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  int setIndex() const { return m_nSetIndex; }
  engine::GameObject* runningPage() const { return i_objInfo1; }
  engine::GameObject* endedPage() const { return i_objInfo2; }
  engine::ui::Label* info1() const { return i_labelInfo1; }
  engine::ui::Label* info2() const { return i_labelInfo2; }
  engine::ui::Label* remindTime() const { return i_labelInfoRemindTime; }
  engine::ui::ProgressBar* remindBar() const { return i_sliderRemindTime; }
  engine::ui::Sprite* marker(int k) const { return i_spriteIndexIcons[static_cast<std::size_t>(k)]; }
  engine::GameObject* infoPopup() const { return m_info.root(); }
  engine::figure::Figure* figure(int k) const { return i_hero[static_cast<std::size_t>(k)]; }
  engine::GameObject* setRow(int i) const { return i_objGachaSet[static_cast<std::size_t>(i)]; }
  // The hero shown by figure k (0 when none).
  int figureHero(int k) const { return m_figureHeroes[static_cast<std::size_t>(k)]; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  bool BackKeyStep();
  friend class OverlayPopupFrame<BeginnerEventPopupUI>;

 private:
  engine::Routine RotationHero();
  engine::Routine UpdateTime();
  void StopRoutines();

  std::int64_t m_nTotalTime = 0;
  std::vector<net::eventbox::BeginnerSet> m_heroArray;
  int m_nSetIndex = 1;
  std::array<int, kHeroes> m_figureHeroes{};
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objInfo1 = nullptr;
  engine::ui::Label* i_labelInfo1 = nullptr;
  engine::ui::Label* i_labelInfoRemindTime = nullptr;
  engine::ui::ProgressBar* i_sliderRemindTime = nullptr;
  engine::GameObject* i_objInfo2 = nullptr;
  engine::ui::Label* i_labelInfo2 = nullptr;
  std::array<engine::figure::Figure*, kHeroes> i_hero{};
  std::array<engine::ui::Sprite*, kSets> i_spriteIndexIcons{};
  std::array<engine::GameObject*, kSets> i_objGachaSet{};
  std::array<std::array<heroes::HeroThumbScript*, kHeroes>, kSets> m_thumbs{};
  popups::InfoSubPopup m_info;
};

}  // namespace events
