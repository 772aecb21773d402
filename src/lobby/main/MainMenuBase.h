// The base of the mode doors of the main screen's strip: four looks (locked, unlocked, idle,
// ready), decoration effects, the six door operations the main screen calls, and the shared
// mechanisms the doors are built from: the level and active-event tests, the "[m:ss]" time text,
// the time gauge and the charge timer of the count-and-cool-time doors.
#pragma once

#include <string>
#include <vector>

#include "data/player/EventInfo.h"
#include "data/player/GameEventType.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace engine::figure {
class Figure;
}
class MainPanel;
class StageInfo;

namespace maindoor {

// "[{0}]" with the time string of t (m:ss under an hour, else h:mm:ss), spaces trimmed.
std::string TimeText(int seconds);
// The gauge width of a wait of t seconds on a full scale of F seconds and width W: truncated,
// and never below 10.
int GaugeWidth(int fullSeconds, int fullWidth, int seconds);
bool LevelAtLeast(int level);
// The opening hour of the arena (setting "ARENA_OPEN_TIME", server day) on the device's clock,
// "{0:D2}:{1:D2}".
std::string ArenaOpenTime();
// The free arena entries left and their maximum, written by the arena door and the arena lobby
// from their answers and read by both (one pair for the process).
struct ArenaFree {
  int remain = 0;
  int max = 0;
};
ArenaFree& SharedArenaFree();
// One entry of the player's event list of this kind is active.
bool EventActive(GameEventType kind);

// The player's active daily, guerrilla and special stage events in list order, each merged
// into the list (MergeStageEvent); with withDevil also the active devil stage events while
// the quest "T9" is not held.
std::vector<EventInfo> ActiveStageEvents(bool withDevil);
// The first stage of the stage table in a chapter; null when the chapter has none.
const StageInfo* FirstStageOfChapter(int chapter);

// Adds an active stage event to a list of them: the first entry of the same kind and chapter
// (second value) with fewer seconds left gives way; the new entry is always appended.
void MergeStageEvent(std::vector<EventInfo>& list, const EventInfo& entry);
// The special dungeon's order: chapters 5200 to 5299 first, then the others, each group with
// the higher chapter first ("{0}_{1}" compared as text).
std::string SpecialSortValue(const EventInfo& entry);
void SortByChapterId(std::vector<EventInfo>& list);

// The count-and-cool-time timer of the PvP, defence-war and status doors. A cool time of 0 or
// less never starts a timer.
struct ChargeTimer {
  int maxCount = 0;
  int count = 0;
  int coolTime = 0;
  float remainTime = 0;  // seconds to the next charge; 0 = no timer
  float timeStamp = 0;   // real time when remainTime was last brought up to date

  // From the server's now and the next charge moment dest (whole server seconds).
  void Setup(std::int64_t now, std::int64_t dest, float realNow);
  // Brings the timer up to realNow and returns the whole seconds to the next charge (0: none).
  int Step(float realNow);
};

}  // namespace maindoor

class MainMenuBase : public engine::Component {
  ENGINE_COMPONENT(MainMenuBase, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MainMenuBase>& b) {
    b.Method("OnClick", &MainMenuBase::OnClick);
    b.Method("ShowChampion", &MainMenuBase::ShowChampion);
    b.Routine("ShowAutoAnimation", &MainMenuBase::ShowAutoAnimation);
  }

  // In slot order.
  virtual bool IsAvailable() { return false; }
  virtual int GetRemindTime() { return 0; }
  virtual void SetData(const std::string& strData, MainPanel* mainPanel);
  virtual void SetClose() {}
  virtual void HideEffect();
  virtual void ShowEffect();

  StageType GetStageType() const { return m_stageType; }
  // The door's tap: hands the stage type to the main screen.
  void OnClick();

  // The looks and effects, made by the door's builder.
  engine::GameObject* i_objOff = nullptr;
  engine::GameObject* i_objOn = nullptr;
  engine::GameObject* i_objNormal = nullptr;
  engine::GameObject* i_objActive = nullptr;
  std::vector<engine::GameObject*> i_objEffect;

  // --- The champion figure of the ladder doors (arena, sky arena, defence war, Sanc) ---
  struct Champion {
    int hero = 0;
    int imageType = 0;
    std::string name;  // already in its colour mark
  };
  // The champion the door shows, read from the main screen; none for the other doors.
  virtual Champion CurrentChampion() const { return {}; }
  // Shows the champion (a hero id below 1, or one the hero table lacks, hides the group and
  // stops its animation), then restarts "ShowAutoAnimation".
  void ShowChampion();
  // Every 3 to 8 s the champion plays "win" once over its "normal" loop.
  engine::Routine ShowAutoAnimation();
  // Champion group off and its animation stopped.
  void HideChampion();
  engine::GameObject* i_objChampion = nullptr;
  engine::ui::Label* i_labelChampionName = nullptr;
  engine::figure::Figure* i_objCharacter = nullptr;

 protected:
  // A delayed call of one of the door's named methods (it outlives the door's routines).
  void InvokeLater(const char* method, float seconds);
  static void Show(engine::GameObject* o, bool on);
  static bool Shown(const engine::GameObject* o);

  StageType m_stageType = StageType::NORMAL;
  MainPanel* m_mainPanel = nullptr;
};
