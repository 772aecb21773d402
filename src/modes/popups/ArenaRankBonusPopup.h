// The start-grade popup: the grade a new season starts at (or the event arena's result rank)
// with its icon, stars and a text. The league arena panel shows it after its main answer, the
// event arena panel for the event result; closing calls the receiver's method by name when one
// was given.
#pragma once

#include <string>

#include "battle/hud/results/ArenaGradeBlock.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace modes {

class ArenaRankBonusPopup : public engine::Component {
  ENGINE_COMPONENT(ArenaRankBonusPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ArenaRankBonusPopup>& b);
  static ArenaRankBonusPopup* Make(engine::GameObject& parent);

  void SetBonusInfo(int grade, int stars, int rank, int league, engine::GameObject* receiver,
                    const std::string& callback);
  void OnClickClose();

  const ArenaGradeBlock& grade() const { return m_grade; }
  engine::GameObject* gradeRoot() const { return i_objGradeBlock; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  engine::ui::Label* leagueLabel() const { return i_labelArenaType; }

 protected:
  void Awake() override;

 private:
  ArenaGradeBlock m_grade;
  engine::GameObject* i_objGradeBlock = nullptr;  // the grade block's object
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strCallbackFunc;
};

// The league's localised name, or empty for a league these popups do not name.
std::string ArenaLeagueName(int league);

}  // namespace modes
