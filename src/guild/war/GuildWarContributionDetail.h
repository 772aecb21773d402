// One member's row in the war log's contribution list: level and name, guild role, the war
// record (attacks, wins, losses, defences, crowns), the representative hero's thumbnail and a
// mark per attack used (dark grey) or left (white).
#pragma once

#include <array>
#include <string>

#include "engine/objects/Component.h"
#include "guild/war/GuildWarLogInfo.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace heroes {
class HeroThumbScript;
}

namespace guild {

class GuildWarContributionDetail : public engine::Component {
  ENGINE_COMPONENT(GuildWarContributionDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarContributionDetail>&) {}
  static constexpr int kMarks = 5;
  static constexpr int kWidth = 600, kHeight = 130;
  static GuildWarContributionDetail* Make(engine::GameObject& parent, const std::string& name);

  void SetInfo(const GuildWarMemberLogInfo& info);

  // Read-only views for tests.
  std::string nameText() const;
  std::string rankText() const;
  std::string recordText() const;
  // Whether attack mark i is drawn dark (used).
  bool markDark(int i) const;

 private:
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelRecord = nullptr;
  heroes::HeroThumbScript* i_hero = nullptr;
  std::array<engine::ui::Sprite*, kMarks> i_spriteMarks{};
};

}  // namespace guild
