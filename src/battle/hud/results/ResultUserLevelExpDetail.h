// The player block of a result screen: name, level and experience bar, and the experience and
// coins gained, which count up for two seconds while the bar runs from the experience before to
// the experience now. When the level rose it opens the level-up screen and reports completion
// only after that screen closes (OnClickUserLevelUp); otherwise at once.
#pragma once

#include <functional>
#include <optional>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class VictoryLevelUpDetail;

namespace tavrik {

class ResultUserLevelExpDetail : public engine::Component {
  ENGINE_COMPONENT(ResultUserLevelExpDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<ResultUserLevelExpDetail>& b) {
    b.Method("OnClickUserLevelUp", &ResultUserLevelExpDetail::OnClickUserLevelUp);
  }

  enum class ShowTypes { QPASS = 0, NORMAL = 1 };

  // Makes the block's widgets under this object; the level-up screen is a separate object.
  void Build();
  // A quick pass: the gains are the player's data now minus the snapshot.
  void Show(const UserRankUpInfo& prevRank, std::function<void()> callback);
  // A battle: the snapshot is the battle controller's, the gains the stage's rewards.
  void Show(std::function<void()> callback);
  void UpdateLvExpGauge(int userLv, int userExp);
  void OnClickUserLevelUp();
  bool IsShowing() const { return m_routine.has_value(); }

  engine::ui::Label* userNameLabel = nullptr;
  engine::ui::Label* userLevelLabel = nullptr;
  engine::ui::Label* userExpLabel = nullptr;
  engine::ui::Sprite* userExpGauge = nullptr;
  engine::ui::Label* gainCoinValueLabel = nullptr;
  engine::ui::Label* gainExpValueLabel = nullptr;
  VictoryLevelUpDetail* levelUpDetail = nullptr;

  std::function<void()> showCallback;
  ShowTypes showType = ShowTypes::NORMAL;
  UserRankUpInfo prevRank;

 protected:
  void Awake() override { Build(); }
  void OnDisable() override;

 private:
  void Restart();
  engine::Routine ShowRoutine();
  std::optional<engine::RoutineHandle> m_routine;
};

}  // namespace tavrik
