// Two small widgets of the pre-battle screens: the compact team cell (`StageHeroButton`, a
// text-and-icon form of a team slot) and the battle-item toggle (`StageInfoGameItemButton`,
// one of the three battle items switched on or off for the next battles, stored on the device
// as "GameItem_<id>" and read by the battle screen; items need player level 10).
#pragma once

#include <string>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
class Toggle;
}  // namespace engine::ui

class StageHeroButton : public engine::Component {
  ENGINE_COMPONENT(StageHeroButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<StageHeroButton>& b);
  static StageHeroButton* Make(engine::GameObject& parent, const std::string& name);

  void SetHeroInfo(const HeroInfo& hero);
  void SetHeroStatus(bool isActive, int position);
  void SetSelectStatus(bool show, engine::GameObject* target);
  void OnClick();
  int positionId() const { return m_nPositionId; }

  engine::ui::Label* i_labelHero = nullptr;
  engine::ui::Label* i_labelCost = nullptr;
  engine::ui::Label* i_labelPosition = nullptr;
  engine::ui::Sprite* m_spriteIcon = nullptr;

 private:
  int m_nPositionId = 0;
  engine::Ref<engine::GameObject> m_objTarget;
};

class StageInfoGameItemButton : public engine::Component {
  ENGINE_COMPONENT(StageInfoGameItemButton, engine::Component)
 public:
  static constexpr int kLevel = 10;
  static void Bind(engine::ClassBinder<StageInfoGameItemButton>& b);
  static StageInfoGameItemButton* Make(engine::GameObject& parent, int itemId);
  static std::string SettingKey(int itemId) { return "GameItem_" + std::to_string(itemId); }

  void OnClickToggle();
  void OnClickSound();
  void SetButton();
  bool isOn() const;

  engine::ui::Label* i_labelCost = nullptr;
  engine::ui::Toggle* i_toggle = nullptr;
  int m_nItemId = 1;

 protected:
  void Start() override;
};
