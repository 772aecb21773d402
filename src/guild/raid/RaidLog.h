// One battle row of the raid log popup: the lent hero used (from its 15-value record; "0" or an
// empty record shows the empty mark), the battle's text and its time (today's time, else the
// date and time).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

struct RaidLogRow;

class RaidLog : public engine::Component {
  ENGINE_COMPONENT(RaidLog, engine::Component)
 public:
  static constexpr int kWidth = 600, kHeight = 90;
  static void Bind(engine::ClassBinder<RaidLog>&) {}
  static RaidLog* Make(engine::GameObject& parent, const std::string& name, int depth);

  // The lent hero of a record: none when its first value is 0; the sub-stats only from a
  // record of more than 14 values.
  static std::optional<HeroInfo> HeroOf(const std::string& heroText);

  void SetInfo(const RaidLogRow& row);

  bool emptyShown() const;
  std::string descText() const;
  std::string heroText() const;
  std::string timeText() const;

 private:
  engine::GameObject* i_objBack = nullptr;
  engine::GameObject* i_objEmpty = nullptr;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Label* i_labelHero = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
};

}  // namespace guild
