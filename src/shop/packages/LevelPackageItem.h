// The reward rows of the level-package tiles (beginner, master, master 2, master 3): each row
// is one reward step, paid at its player level (level 0 at once), with its gems, a second
// reward on the master tiles and a done mark once the package is bought and the level reached.
// The four row kinds differ only in their rule (LevelPackageRule): bought key, texts, rewards.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace shop {

// One reward step: gems and, on the master tiles, a second reward code ("P24_30").
struct LevelPackageReward {
  int level = 0;
  int gems = 0;
  std::string second;
};

struct LevelPackageRule {
  std::string boughtKey;                    // the bought-package record that marks it bought ("BEGINNER")
  std::string level0Key;                    // the description of the step paid at once
  std::string levelKey;                     // the description of a level step ("{0}": the level)
  bool twoSlots = false;                    // a second reward and the gems as item slots, else one gem label
  std::vector<LevelPackageReward> rewards;  // in row order
};

class LevelPackageItem : public engine::Component {
  ENGINE_COMPONENT(LevelPackageItem, engine::Component)
 public:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 34;
  static void Bind(engine::ClassBinder<LevelPackageItem>&) {}

  // The rule of this row kind.
  virtual const LevelPackageRule& Rule() const = 0;

  // Fills the row: the done mark, the description, the rewards. Runs on every enabling.
  void SetInfo();
  // The gems of the row's level (0 when the table has no step there).
  int GetReward() const;
  // The second reward code of the row's level (empty when none).
  std::string GetSecondReward() const;
  // Shows a reward code on an icon and its count label.
  static void SetReward(const std::string& code, engine::ui::Sprite* icon, engine::ui::Label* count);

  engine::ui::Sprite* i_spriteBG = nullptr;
  int m_nLevel = 0;
  engine::ui::Label* i_labelGem = nullptr;      // the one-gem-label rows
  engine::ui::Sprite* i_spriteItem1 = nullptr;  // the two-slot rows: second reward
  engine::ui::Label* i_labelItem1 = nullptr;
  engine::ui::Sprite* i_spriteItem2 = nullptr;  // the two-slot rows: gems
  engine::ui::Label* i_labelItem2 = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_spriteComplete = nullptr;

 protected:
  void OnEnable() override { SetInfo(); }
};

class StartupPackageItem : public LevelPackageItem {
  ENGINE_COMPONENT(StartupPackageItem, LevelPackageItem)
 public:
  static void Bind(engine::ClassBinder<StartupPackageItem>&) {}
  static const LevelPackageRule& TheRule();
  const LevelPackageRule& Rule() const override { return TheRule(); }
};
class MasterPackageItem : public LevelPackageItem {
  ENGINE_COMPONENT(MasterPackageItem, LevelPackageItem)
 public:
  static void Bind(engine::ClassBinder<MasterPackageItem>&) {}
  static const LevelPackageRule& TheRule();
  const LevelPackageRule& Rule() const override { return TheRule(); }
};
class Master2PackageItem : public LevelPackageItem {
  ENGINE_COMPONENT(Master2PackageItem, LevelPackageItem)
 public:
  static void Bind(engine::ClassBinder<Master2PackageItem>&) {}
  static const LevelPackageRule& TheRule();
  const LevelPackageRule& Rule() const override { return TheRule(); }
};
class Master3PackageItem : public LevelPackageItem {
  ENGINE_COMPONENT(Master3PackageItem, LevelPackageItem)
 public:
  static void Bind(engine::ClassBinder<Master3PackageItem>&) {}
  static const LevelPackageRule& TheRule();
  const LevelPackageRule& Rule() const override { return TheRule(); }
};

// Makes the reward rows of a level-package tile under parent, one per step of the rule's
// table, in two columns; T is the row kind.
template <class T>
std::vector<LevelPackageItem*> MakeLevelPackageRows(engine::GameObject& parent);

}  // namespace shop
