// The guild VIP page of the gem shop (GemShopUI::ShowGVIPInfo): the guild's VIP tier, its
// points towards the next tier with a bar, the time left, and the benefits of each of the 10
// tiers, one tier per tab (the previous and next tiers named beside it, browsing wraps round).
// It tells its owner "HideVIPInfo" (false) when closed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
}  // namespace engine::ui

namespace shop {

class GuildVIPInfoPopupDetail : public engine::Component {
  ENGINE_COMPONENT(GuildVIPInfoPopupDetail, engine::Component)
 public:
  static constexpr int kMaxLevel = 10;
  static constexpr int kRows = 10;    // benefit rows 0 to 9
  static constexpr int kHidden = -1;  // a benefit the tier does not have
  static constexpr int kShown = 0;    // a row of fixed text, shown at that tier
  static void Bind(engine::ClassBinder<GuildVIPInfoPopupDetail>& b);

  // Keeps the owner, then the summary of that tier, its points and seconds left.
  void Show(engine::GameObject* objParent, int level, int mileage, int remainSeconds);
  void SetInfo(int level, int mileage, int remainSeconds);
  // The pages of a tier (0 shows tier 1).
  void SetTabInfo(int level);
  void OnClickNext();
  void OnClickPrev();
  void OnClickClose();

  // The points a guild needs for a tier (1 to 10).
  int PointOf(int tier) const;

  // Read by tests.
  int level() const { return m_nLevel; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::ui::Label* pointLabel() const { return i_labelPoint; }
  engine::ui::Label* nextLabel() const { return i_labelNext; }
  engine::ui::Label* timeLabel() const { return i_labelTime; }
  float barValue() const;
  engine::ui::Label* tabLabel(int k) const { return i_labelTab[static_cast<std::size_t>(k)]; }
  engine::ui::Label* tabPointLabel(int k) const { return i_labelTabPoint[static_cast<std::size_t>(k)]; }
  engine::GameObject* row(int r) const { return i_objRows[static_cast<std::size_t>(r)]; }
  engine::ui::Label* rowLabel(int r) const { return i_labelRows[static_cast<std::size_t>(r)]; }
  engine::ui::Sprite* rowBackground(int r) const { return i_spriteRowBg[static_cast<std::size_t>(r)]; }

 protected:
  void Awake() override { Build(); }

 private:
  void Build();

  int m_nLevel = 1;                             // the tier whose benefits are shown
  engine::Ref<engine::GameObject> m_objParent;  // told "HideVIPInfo" on close
  int m_nMaxLevel = kMaxLevel;
  std::vector<int> m_nPoint;                       // points of tier t at t - 1
  std::array<std::vector<int>, kRows> m_dicValue;  // row -> value of tiers 1 to 10
  bool m_built = false;

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelNext = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::ProgressBar* i_bar = nullptr;
  std::array<engine::ui::Label*, 3> i_labelTab = {};
  std::array<engine::ui::Label*, 3> i_labelTabPoint = {};
  std::array<engine::GameObject*, kRows> i_objRows = {};
  std::array<engine::ui::Label*, kRows> i_labelRows = {};
  std::array<engine::ui::Sprite*, kRows> i_spriteRowBg = {};
  engine::ui::Grid* i_grid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
};

}  // namespace shop
