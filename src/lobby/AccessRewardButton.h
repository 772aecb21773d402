// One cell of the access reward row (the daily hero gift): the reward's icon, count and title,
// the collected mark, a count-down bar and text for the reward that comes next, and a collect
// button that is live only when that reward is due. A press on a due reward asks the gift
// popup (the receiver) to claim it by the message "AchieveHeroGift"; the cell never talks to
// the server.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

class AccessRewardButton : public engine::Component {
  ENGINE_COMPONENT(AccessRewardButton, engine::Component)
 public:
  // What the gift popup hands each cell.
  struct Info {
    engine::GameObject* receiver = nullptr;
    float startUpTime = 0.0f;  // the engine's real time since start-up when the data was built
    std::string title;
    std::string rewardCode;
    int rewardValue = 0;
    int remainSeconds = 0;
    bool isComplete = false;
    bool isNextReward = false;
    int waitSeconds = 0;
    int vipMultiplier = 1;
  };

  static void Bind(engine::ClassBinder<AccessRewardButton>& b);
  static AccessRewardButton* Make(engine::GameObject& parent, engine::Vec3 position);

  void SetInfo(const Info& info);
  void SetReward(const std::string& code, int value);
  void SetTitle(const std::string& title, const std::string& code, int value);
  void RefreshRemainTime();
  void OnClickButton();
  engine::Routine UpdateRemainTime();

  // The bar's fill for a cell state; a waiting time of 0 fills the bar.
  static float BarFill(bool isComplete, bool isNext, int remain, int wait);
  static std::string TimeText(int seconds);

  // Read by tests.
  // The cell's frame: everything the cell shows lies inside it.
  engine::ui::Sprite* frame() const { return i_spriteRewardBG; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* rewardLabel() const { return i_labelReward; }
  engine::ui::Label* timeLabel() const { return i_labelTime; }
  engine::ui::Sprite* rewardSprite() const { return i_spriteReward; }
  engine::ui::Sprite* button() const { return i_spriteButton; }
  engine::ui::ProgressBar* bar() const { return i_sliderTime; }
  engine::ui::Label* vipInfo() const { return i_vipInfo; }
  int remainTime() const { return m_nRemainTime; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::GameObject> m_objReceiver;
  int m_nRemainTime = 0;
  int m_nGivenRemain = 0;
  bool m_bNextReward = false;
  bool m_bComplete = false;
  float m_fMaxTime = 0.0f;
  float m_fStartUpTime = 0.0f;

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteRewardBG = nullptr;
  engine::GameObject* i_objComplete = nullptr;
  engine::GameObject* i_objReward = nullptr;
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::ProgressBar* i_sliderTime = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteButton = nullptr;
  engine::ui::Label* i_vipInfo = nullptr;  // the VIP bonus text of the hero gift
};
