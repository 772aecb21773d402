// Result-screen cells for the tests of the battle library, whose real cells live in later
// libraries: the hero thumbnail (with the maze cell's HP look) and the guild-war hero cell draw
// a plain cell and the memory quest cell one line, each recording every call. The one reset
// of process state installs their makers.
#pragma once

#include <string>
#include <vector>

#include "battle/hud/results/GuildWarHeroThumbScript.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/MemoryQuestButton.h"
#include "data/game/HeroInfo.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class HeroThumbStandIn : public engine::Component, public MazeHeroThumbScript {
  ENGINE_COMPONENT(HeroThumbStandIn, engine::Component)

 public:
  static void Bind(engine::ClassBinder<HeroThumbStandIn>&) {}
  static constexpr int kSize = 96;

  void SetAce() override;
  void SetBlank() override;
  void SetHeroThumb(const HeroInfo& heroInfo) override;
  void SetHP(float fHP) override;
  engine::GameObject& CellObject() override { return gameObject(); }

  // Every call in order ("SetAce", "SetBlank", "SetHeroThumb 1101", "SetHP 0.5").
  std::vector<std::string> calls;
  bool m_isAce = false;
  bool m_isBlank = true;
  int m_nHeroId = 0;
  float m_fHP = 1.0f;

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Sprite* i_sliderHP = nullptr;
  engine::GameObject* i_objAce = nullptr;

 protected:
  void Awake() override { Build(); }

 private:
  void Build();
};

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
