// Result-screen cells for the tests of the battle library, whose real cells live in later
// libraries: the guild-war hero cell draws a plain cell and the memory quest cell one line,
// each recording every call. The one reset
// of process state installs their makers.
#pragma once

#include <string>
#include <vector>

#include "battle/hud/results/GuildWarHeroThumbScript.h"
#include "battle/hud/results/MemoryQuestButton.h"
#include "data/game/HeroInfo.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class GuildWarHeroThumbStandIn : public engine::Component, public GuildWarHeroThumbScript {
  ENGINE_COMPONENT(GuildWarHeroThumbStandIn, engine::Component)

 public:
  static void Bind(engine::ClassBinder<GuildWarHeroThumbStandIn>&) {}
  static constexpr int kSize = 80;

  void SetBlank() override;
  void SetHeroThumb(const HeroInfo& heroInfo) override;
  void SetStatus(bool isAlive) override;
  engine::GameObject& CellObject() override { return gameObject(); }

  // Every call in order ("SetBlank", "SetHeroThumb 1101", "SetStatus 0").
  std::vector<std::string> calls;
  bool m_isBlank = true;
  bool m_isAlive = true;
  int m_nHeroId = 0;

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::GameObject* i_objDie = nullptr;

 protected:
  void Awake() override { Build(); }

 private:
  void Build();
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

namespace testsupport {
// Installs the makers of the cells above.
void InstallResultCellStandIns();
}  // namespace testsupport
