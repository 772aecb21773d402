// Small helpers the event popups share: the running event of a kind, the trimmed time-left
// text of an event, the failure toast of an answer, and the main menu's refresh after a
// reward changed the player.
#pragma once

#include <string>
#include <string_view>

#include "data/player/EventInfo.h"
#include "engine/objects/GameObject.h"

namespace events::popups {

// The child at a path of names joined by "/" ("BG/Icon"); nullptr when a step is missing.
engine::GameObject* Child(engine::GameObject& root, std::string_view path);
// The first event of that kind in the player's list that is active now; nullptr when none.
const EventInfo* ActiveEvent(GameEventType type);
// The text without the white space around it.
std::string Trim(const std::string& text);
// "{key}" formatted with the event's time left (very short form), trimmed.
std::string TimeLeftText(const std::string& key, const EventInfo& event);
void Toast(const std::string& key);
// A toast of a text already localised.
void ToastText(const std::string& text);
// The lobby shows its main menu: the main screen asks the server again ("GetServerInfo"
// false), or refreshes itself ("OnRefresh" false) when `refresh` is set.
void RefreshMainMenu(bool refresh);

}  // namespace events::popups
