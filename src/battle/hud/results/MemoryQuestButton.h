// A quest cell of the memory stage result as the screen uses it: condition text, progress,
// reward, and the completion effect for a quest of status 2. The memory lobby installs its
// cells through SetMaker at start; without a maker no cell is made (logged) and the screen
// shows no quest rows.
#pragma once

#include <functional>
#include <string>

#include "data/tables/StageQuest.h"

namespace engine {
class GameObject;
}

class MemoryQuestButton {
 public:
  virtual ~MemoryQuestButton() = default;

  virtual void SetQuest(const StageQuest& quest) = 0;
  virtual engine::GameObject& CellObject() = 0;

  // Makes a cell as a child of parent through the installed maker; null without one.
  static MemoryQuestButton* Create(engine::GameObject& parent, const std::string& name);
  using Maker = std::function<MemoryQuestButton*(engine::GameObject& parent, const std::string& name)>;
  static void SetMaker(Maker maker);
};
