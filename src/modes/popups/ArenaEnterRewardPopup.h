// The season-result popup of the league arena: the grade or master rank the last season
// reached, its rewards (coins, experience, a hero's pieces) and the player's experience bar
// counting up from before to after the gained experience. The league arena panel shows it
// when a new season asks for a league; closing calls the panel back by name ("CheckLevelUp").
#pragma once

#include <string>

#include "battle/hud/results/ArenaGradeBlock.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Slider.h"

namespace modes {

class ArenaEnterRewardPopup : public engine::Component {
  ENGINE_COMPONENT(ArenaEnterRewardPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ArenaEnterRewardPopup>& b);
  static ArenaEnterRewardPopup* Make(engine::GameObject& parent);

  void SetGradeInfo(int grade, int stars, int rank, int rewardCount, int gainedExp, int pieceCount, int pieceHero,
                    int league, engine::GameObject* receiver, const std::string& callback);
  void OnClickClose();

  const ArenaGradeBlock& grade() const { return m_grade; }
  engine::GameObject* gradeRoot() const { return i_objGradeBlock; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  engine::ui::Label* leagueLabel() const { return i_labelArenaType; }
  engine::ui::Label* levelLabel() const { return i_labelUserLevel; }
  engine::ui::Label* expWithMaxLabel() const { return i_labelUserExpWithMax; }
  engine::ui::Label* expCountLabel() const { return i_labelUserExp; }
  engine::ui::ProgressBar* expBar() const { return i_sliderUserExp; }
  engine::ui::Label* gainLabel() const { return i_labelExp; }
  engine::ui::Label* rewardLabel() const { return i_labelReward; }
  engine::GameObject* pieceBox() const;
  engine::ui::Label* pieceLabel() const { return i_labelPieceCount; }
  engine::ui::Sprite* pieceIcon() const { return i_spritePieceIcon; }
  bool counting() const { return m_counting; }

 protected:
  void Awake() override;

 private:
  engine::Routine ShowUserInfo();
  // Level, progress text and bar for an experience total.
  void DrawExp(int exp);

  ArenaGradeBlock m_grade;
  engine::GameObject* i_objGradeBlock = nullptr;  // the grade block's object
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Label* i_labelUserLevel = nullptr;
  engine::ui::Label* i_labelUserExpWithMax = nullptr;
  engine::ui::Label* i_labelUserExp = nullptr;
  engine::ui::ProgressBar* i_sliderUserExp = nullptr;
  engine::ui::Grid* i_gridReward = nullptr;
  engine::ui::Label* i_labelExp = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::Label* i_labelPieceCount = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  int m_nPrevUserExp = 0;  // the player's experience before the reward
  int m_nGetUserExp = 0;   // the gained experience
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strCallbackFunc;
  bool m_counting = false;  // the count-up runs
};

}  // namespace modes
