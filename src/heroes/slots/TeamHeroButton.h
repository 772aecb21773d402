// One team slot of the team screens: the hero as an animated figure with its level and star
// row, marks for selectable, filled, empty, locked and leader, a refusal label and an optional
// HP bar. A tap goes by name ("OnSelectHero" with the position) to the screen that owns the
// slot. The team screen draws every slot of its strip with it; the arena, defence-war,
// guild-war and sky-arena team screens override its four virtual operations.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

class TeamHeroButton : public engine::Component {
  ENGINE_COMPONENT(TeamHeroButton, engine::Component)
 public:
  static constexpr int kStarSlots = 6;
  static constexpr int kLockedPosition = 4;  // locked below user level 5
  static constexpr int kLockLevel = 5;
  static void Bind(engine::ClassBinder<TeamHeroButton>& b);

  // Builds a slot under parent (120 x 170 units); withHP adds the HP bar box.
  static TeamHeroButton* Make(engine::GameObject& parent, const char* name, engine::Vec3 pos, bool withHP = false);
  // The same slot with a screen's own slot class (a subclass overriding the operations).
  template <class T>
  static T* MakeAs(engine::GameObject& parent, const char* name, engine::Vec3 pos, bool withHP = false) {
    engine::GameObject* root = engine::GameObject::Create(name, &parent);
    root->transform().SetLocalPosition(pos);
    T* c = root->AddComponent<T>();
    c->BuildWidgets(*root, withHP);
    return c;
  }

  virtual void SetHeroInfo(const HeroInfo& hero);
  virtual void SetHeroStatus(bool isActive, int nPositionId, bool isFriendHero);
  virtual void SetSelectStatus(bool isShow, engine::GameObject* objTarget);
  virtual void OnClickHero();

  void SetStatusLabel(const std::string& strBlockReason);
  void OnClickShowMode();
  void SetHeroAnimation(const std::string& name);
  void SetHP(float fHP);
  void ReverseHero(bool bReverse);
  void RefreshRarity() {}

  // Read-only views for the owner screen and tests.
  int positionId() const { return m_nPositionId; }
  const HeroInfo& heroInfo() const { return m_heroInfo; }
  engine::GameObject* target() const { return m_objTarget.Get(); }
  const std::string& blockReason() const { return m_strBlockReason; }
  bool selectShown() const;
  bool activeShown() const;
  bool emptyShown() const;
  bool lockShown() const;
  bool leaderShown() const;
  const std::string& levelText() const { return i_labelHeroLv->text(); }
  const std::string& statusText() const { return i_labelStatus->text(); }
  bool statusShown() const { return i_labelStatus->enabled(); }
  // Sprite names of the star row, empty for a hidden star.
  std::vector<std::string> starSprites() const;
  engine::figure::Figure* figure() const { return i_hero; }
  std::string animation();  // track 0's animation, empty when none

 protected:
  bool LockedHere() const;
  // Builds the slot's widgets under its own object.
  void BuildWidgets(engine::GameObject& root, bool withHP);

  engine::figure::Figure* i_hero = nullptr;
  engine::Ref<engine::GameObject> i_objSelect;
  engine::Ref<engine::GameObject> i_objActive;
  engine::Ref<engine::GameObject> i_objNoOne;
  engine::Ref<engine::GameObject> i_objLock;
  engine::Ref<engine::GameObject> i_objLeaderIcon;  // may be absent
  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Label* i_labelHeroLv = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::Ref<engine::GameObject> i_objHP;  // may be absent
  engine::ui::ProgressBar* i_sliderHP = nullptr;

  int m_nPositionId = 0;
  engine::Ref<engine::GameObject> m_objTarget;  // the screen told of a tap; none refuses taps
  std::string m_strBlockReason;
  HeroInfo m_heroInfo;
  engine::Vec3 m_vOriginal{0, 180, 0};
  engine::Vec3 m_vReverse{0, 0, 0};
};
