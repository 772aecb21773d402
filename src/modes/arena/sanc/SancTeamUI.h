// The Sanc team view: one ranked player's grade icon, "Lv.{level} {name}" and team of five
// over the lobby, with its own UI camera (the panel below takes no taps while it shows).
// Opened from a row of the Sanc top ranking.
#pragma once

#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/commands/SancCommands.h"

class TeamHeroButton;

namespace modes {

class SancTeamUI : public OverlayPopupFrame<SancTeamUI> {
  ENGINE_COMPONENT(SancTeamUI, OverlayPopupFrame<SancTeamUI>)
 public:
  static constexpr const char* kMember = "SancTeamUI";
  static constexpr const char* kLayout = "UI/CommonSancTeamUIPrefab";
  static constexpr float kDepth = 9.4f;
  static constexpr int kSlots = 5;
  static void Bind(engine::ClassBinder<SancTeamUI>& b);

  void SetTeamInfo(const net::sanc::RankInfo& info);
  void Show();
  void Hide();
  void OnPressCancel() { Hide(); }

  const std::vector<TeamHeroButton*>& heroButtons() const { return i_heroButtons; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Sprite* gradeSprite() const { return i_spriteGrade; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<SancTeamUI>;

 private:
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  std::vector<TeamHeroButton*> i_heroButtons;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
};

}  // namespace modes
