// One battle row of the guild-war log popup: what happened, when it ended (today's time, or
// the date and time) and the crowns won or lost, coloured by the outcome.
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}

namespace guild {

// A battle row's data.
struct GuildWarLogRow {
  std::string desc;
  std::int64_t endTime = 0;
  int crown = 0;
  int status = 0;
};

class GuildWarLogDetail : public engine::Component {
  ENGINE_COMPONENT(GuildWarLogDetail, engine::Component)
 public:
  static constexpr int kWidth = 600, kHeight = 70;
  static void Bind(engine::ClassBinder<GuildWarLogDetail>&) {}
  static GuildWarLogDetail* Make(engine::GameObject& parent, const std::string& name);

  // The crowns as shown for a status: 1 "[00FF00]+n[-]", -2 "[FF0000]-n[-]", 2 and -1 "0";
  // nothing for any other status (the label keeps its text).
  static bool CrownText(int status, int crown, std::string& out);

  void SetInfo(const GuildWarLogRow& row);

  std::string descText() const;
  std::string timeText() const;
  std::string crownText() const;

 private:
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Label* i_labelCrown = nullptr;
};

}  // namespace guild
