// The hero rental event: the player rents one featured hero, three rental missions count
// progress, and once all three are complete the hero may be kept. The page shows the hero as
// a figure and a thumbnail, the event's time left (set once per answer), the missions with
// bars and the rent and keep buttons with their "new" marks. An overlay of the popup frame
// opened by the main screen's rental button with a full refresh; the server decides the hero,
// counts the missions and grants the hero.
#pragma once

#include <array>
#include <string>

#include "core/ui/OverlayPopupFrame.h"

namespace engine::figure {
class Figure;
}
namespace engine::ui {
class Button;
class Label;
class ProgressBar;
}  // namespace engine::ui
namespace heroes {
class HeroThumbScript;
}

namespace events {

class RentEventPopupUI : public OverlayPopupFrame<RentEventPopupUI> {
  ENGINE_COMPONENT(RentEventPopupUI, OverlayPopupFrame<RentEventPopupUI>)
 public:
  static constexpr const char* kMember = "RentEventPopupUI";
  static constexpr const char* kLayout = "UI/CommonRentEventPopupUIPrefab";
  static constexpr float kDepth = 6.0f;
  static constexpr int kFigureOrder = 3250;
  static void Bind(engine::ClassBinder<RentEventPopupUI>& b);

  void GetRentInfo(bool isRefesh);
  void ShowRentInfo(const std::string& answer);
  void ErrorInfo(const std::string& answer);
  void OnClickRent();
  void SuccessRent(const std::string& answer);
  void OnClickGet();
  void Success(const std::string& answer);
  void FailAction(const std::string& answer);
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  // A mission's bar: progress over goal, clamped to 0..1; a goal of 0 draws 1 once there is
  // progress, else 0.
  static float MissionBar(int progress, int goal);

  engine::GameObject* mainInfo() const { return i_objMainInfo; }
  engine::ui::Button* rentButton() const { return i_buttonRent; }
  engine::ui::Button* getButton() const { return i_buttonGet; }
  engine::GameObject* rentMark() const { return i_objNewRent; }
  engine::GameObject* getMark() const { return i_objNewGet; }
  engine::ui::Label* missionTitle(int k) const { return i_labelMissionTitle[static_cast<std::size_t>(k)]; }
  engine::ui::Label* missionCount(int k) const { return i_labelMissionCount[static_cast<std::size_t>(k)]; }
  engine::ui::ProgressBar* missionBar(int k) const { return i_sliderMission[static_cast<std::size_t>(k)]; }
  engine::ui::Label* rentTime() const { return i_labelRentTime; }
  engine::ui::Label* rentDesc() const { return i_labelRentDesc; }
  engine::ui::Label* eventTitle() const { return i_labelEventTitle; }
  engine::ui::Label* eventEndTime() const { return i_labelEventEndTime; }
  engine::figure::Figure* character() const { return i_objCharacter; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<RentEventPopupUI>;

 private:
  void SetButtons(bool rent, bool get);

  bool m_isRefesh = false;  // the pending request hid the page
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objMainInfo = nullptr;
  engine::figure::Figure* i_objCharacter = nullptr;
  heroes::HeroThumbScript* i_heroThumb = nullptr;
  engine::ui::Button* i_buttonRent = nullptr;
  engine::GameObject* i_objNewRent = nullptr;
  engine::ui::Button* i_buttonGet = nullptr;
  engine::GameObject* i_objNewGet = nullptr;
  engine::ui::Label* i_labelRentTime = nullptr;
  engine::ui::Label* i_labelRentDesc = nullptr;
  engine::ui::Label* i_labelEventTitle = nullptr;
  engine::ui::Label* i_labelEventEndTime = nullptr;
  std::array<engine::ui::Label*, 3> i_labelMissionTitle{};
  std::array<engine::ui::Label*, 3> i_labelMissionCount{};
  std::array<engine::ui::ProgressBar*, 3> i_sliderMission{};
};

}  // namespace events
