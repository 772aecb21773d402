// A quest cell of the memory stage result as the screen uses it: condition text, progress,
// reward, and the completion effect for a quest of status 2. The memory lobby can install its
// own cells through SetMaker; until then MemoryQuestButtonStandIn shows the quest as one line
// and records every call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/StageQuest.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}

class MemoryQuestButton {
 public:
  virtual ~MemoryQuestButton() = default;

  virtual void SetQuest(const StageQuest& quest) = 0;
  virtual engine::GameObject& CellObject() = 0;

  static MemoryQuestButton* Create(engine::GameObject& parent, const std::string& name);
  using Maker = std::function<MemoryQuestButton*(engine::GameObject& parent, const std::string& name)>;
  static void SetMaker(Maker maker);
};

class MemoryQuestButtonStandIn : public engine::Component, public MemoryQuestButton {
  ENGINE_COMPONENT(MemoryQuestButtonStandIn, engine::Component)

 public:
  static void Bind(engine::ClassBinder<MemoryQuestButtonStandIn>&) {}

  void SetQuest(const StageQuest& quest) override;
  engine::GameObject& CellObject() override { return gameObject(); }

  // Every call in order ("SetQuest {type} {data} {status}").
  std::vector<std::string> calls;
  bool m_isComplete = false;  // the completion effect shows (status 2)

  engine::ui::Label* i_labelQuest = nullptr;
  engine::GameObject* i_objComplete = nullptr;

 protected:
  void Awake() override { Build(); }

 private:
  void Build();
};
