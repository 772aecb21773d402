// The arena team view: one ranked player's rank, level, name and six-hero team over the lobby,
// with its own UI camera. Opened from a row of the master rank popup.
#pragma once

#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/ui/Label.h"
#include "net/commands/ArenaRankCommands.h"

class TeamHeroButton;

namespace modes {

class ArenaTeamUI : public OverlayPopupFrame<ArenaTeamUI> {
  ENGINE_COMPONENT(ArenaTeamUI, OverlayPopupFrame<ArenaTeamUI>)
 public:
  static constexpr const char* kMember = "ArenaTeamUI";
  static constexpr const char* kLayout = "UI/CommonArenaTeamUIPrefab";
  static constexpr float kDepth = 9.4f;
  static constexpr int kSlots = 6;
  static void Bind(engine::ClassBinder<ArenaTeamUI>& b);

  // Fills the view with the player's record and shows it.
  void SetTeamInfo(const net::arenarank::ArenaRankInfo& info);
  void Show();
  void Hide();
  void OnPressCancel() { Hide(); }

  const std::vector<TeamHeroButton*>& heroButtons() const { return i_heroButtons; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* rankLabel() const { return i_labelRank; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<ArenaTeamUI>;

 private:
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  std::vector<TeamHeroButton*> i_heroButtons;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
};

}  // namespace modes
