// One area card of the trial (TRIAL_INFO) and lost (LOST_STAGE) lobbies, both kinds in one
// class with a table of their differences: the banner, the boss figure, the title, the reward
// cells read from the shared area table, and the enter button, live while the area's region
// event runs. A lost card whose event has not started counts down to it on its button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/player/EventInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
class Button;
}  // namespace engine::ui

// What a card calls of the lobby that lists it: open the area's detail view.
struct IAreaLobby {
  virtual ~IAreaLobby() = default;
  virtual void EnterDetailStage(int chapterId) = 0;
};

enum class AreaKind { LOST, TRIAL };

// One entry of a lobby's area list: the area (chapter id), the lobby and the region event.
struct AreaEntry {
  int chapterId = 0;
  IAreaLobby* lobby = nullptr;
  std::optional<EventInfo> event;
};

class AreaCard : public engine::Component {
  ENGINE_COMPONENT(AreaCard, engine::Component)
 public:
  static constexpr int kRewardCells = 4;
  static constexpr int kFirstFigureOrder = 5110;

  static void Bind(engine::ClassBinder<AreaCard>& b);
  static AreaCard* Make(engine::GameObject& parent, AreaKind kind);

  // The list form (with its enter button), the detail form (no button, no event), and again.
  void SetInfo(const AreaEntry& entry);
  void SetInfo(int chapterId, IAreaLobby* lobby, bool isBtnActive, std::optional<EventInfo> event);
  void SetInfo();
  void OnClickEnter();

  // The reward codes of an area row for this kind (empty texts: blank cells).
  static std::vector<std::string> RewardCodes(AreaKind kind, const std::vector<std::string>& row);

  AreaKind kind() const { return m_kind; }
  const std::string& banner() const { return m_strBanner; }
  int remainTime() const { return m_nRemainTime; }
  bool isButtonLive() const;
  const std::vector<std::string>& shownRewards() const { return m_rewards; }

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_textureBG = nullptr;
  engine::figure::Figure* i_skeletonHero = nullptr;  // the boss
  std::vector<engine::ui::Sprite*> i_rewardCells;
  std::vector<engine::ui::Label*> i_rewardCounts;  // each cell's amount, under it
  engine::GameObject* i_objRewardList = nullptr;
  engine::ui::Button* i_buttonEnter = nullptr;
  engine::ui::Label* i_labelButton = nullptr;

 private:
  engine::Routine UpdateTime();

  AreaKind m_kind = AreaKind::LOST;
  int m_nChapterId = 0;
  IAreaLobby* m_lobby = nullptr;
  bool m_isBtnActive = false;
  std::optional<EventInfo> m_eventInfo;
  int m_nRemainTime = 0;
  std::string m_strBanner;
  std::vector<std::string> m_rewards;
  bool m_isCounting = false;
};
