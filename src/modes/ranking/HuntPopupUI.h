// The stage-hunt event popup, an overlay with its own UI camera: the hunt tab (the target hero, the
// time left, the player's score and rank and the two reward steps with their progress) from the
// hunt information, and the rank tab (the event's top list, rows HuntRankContent) from the hunt
// ranking (net::ranking). Opened by the main screen's hunt widget through GetHuntInfo; the hero
// card hides it when it leaves for another screen.
#pragma once

#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "data/game/RaidUserRankInfo.h"

class HeroBaseInfo;
class UIReuseableGrid;
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

namespace modes {

class HuntPopupUI : public OverlayPopupFrame<HuntPopupUI> {
  ENGINE_COMPONENT(HuntPopupUI, OverlayPopupFrame<HuntPopupUI>)
 public:
  static constexpr const char* kMember = "HuntPopupUI";
  static constexpr const char* kLayout = "UI/CommonHuntPopupUIPrefab";
  static constexpr float kDepth = 9.0f;
  static constexpr int kSteps = 2;
  static void Bind(engine::ClassBinder<HuntPopupUI>& b);

  // The parts of a reward-code cell: "BG/Icon", "BG/Piece" (with its "Icon") and "Label".
  struct RewardCell {
    engine::GameObject* root = nullptr;
    engine::ui::Sprite* icon = nullptr;
    engine::GameObject* piece = nullptr;
    engine::ui::Sprite* pieceIcon = nullptr;
    engine::ui::Label* count = nullptr;
  };
  static RewardCell MakeRewardCell(engine::GameObject& parent, const char* name, engine::Vec3 pos, int depth);
  // Fills a reward-code cell ("C500" coins, "G" gems, "F" hearts, "EXP" experience, "GACHA_n",
  // "OP_n_count" packs, "J" hero pieces, "P" items); an unknown code leaves the cell as it was.
  static void SetReward(const std::string& code, const RewardCell& cell);

  void GetHuntInfo();
  void GetRankInfo();
  void OnClickTabHunt() { GetHuntInfo(); }
  void OnClickTabRank() { GetRankInfo(); }
  void OnClickEnemy();
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  void ShowHuntInfo(const std::string& answer);
  void ShowHuntRankList(const std::string& answer);
  void ErrorInfo(const std::string& answer);

  // Read by tests and screenshots.
  engine::GameObject* huntView() const { return i_objHunt; }
  engine::GameObject* rankView() const { return i_objRank; }
  bool huntTabMarked() const { return i_objTabHunt->activeSelf(); }  // the selected tab's bar
  bool rankTabMarked() const { return i_objTabRank->activeSelf(); }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* myInfoLabel() const { return i_labelMyInfo; }
  engine::ui::Label* stepLabel(int i) const { return i_labelSteps[static_cast<std::size_t>(i)]; }
  engine::ui::ProgressBar* stepBar(int i) const { return i_bars[static_cast<std::size_t>(i)]; }
  const RewardCell& rewardCell(int i) const { return i_rewards[static_cast<std::size_t>(i)]; }
  const std::vector<RaidUserRankInfo>& rows() const { return m_rows; }
  UIReuseableGrid* grid() const { return i_grid; }
  const HeroBaseInfo* target() const { return m_heroBaseInfo; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<HuntPopupUI>;

 private:
  void ShowTab(bool hunt);

  const HeroBaseInfo* m_heroBaseInfo = nullptr;
  std::vector<RaidUserRankInfo> m_rows;
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objHunt = nullptr;
  engine::GameObject* i_objRank = nullptr;
  engine::GameObject* i_objTabHunt = nullptr;
  engine::GameObject* i_objTabRank = nullptr;
  std::vector<engine::ui::Sprite*> i_icons;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelMyInfo = nullptr;
  std::vector<engine::ui::ProgressBar*> i_bars;
  std::vector<engine::ui::Label*> i_labelSteps;
  std::vector<RewardCell> i_rewards;
  UIReuseableGrid* i_grid = nullptr;
};

}  // namespace modes
