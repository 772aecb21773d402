// The quest popup's guild tab content: the guild library's quest view, built on the tab's panel
// by the maker the program installs (the view answers "CheckGuildMission" by name). Until one
// is installed, a notice that the guild quest shows in the guild lobby stands in.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace events {

struct GuildMissionTab {
  using Maker = std::function<void(engine::GameObject& panel)>;
  static Maker& Current();
  // The stand-in: a notice on the panel that answers "CheckGuildMission".
  static void MakeStandIn(engine::GameObject& panel);
};

}  // namespace events
