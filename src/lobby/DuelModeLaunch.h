// `tessar --battle arena` (and arena:event, arena:test, sanc, fmatch, skyarena): once in the
// lobby, one battle of that mode against a sample opponent made of the account's own heroes.
// A mode team that names no owned hero is filled with the first owned heroes on the device. The
// sky arena's battle is fought in the account's own league, asked of the world first.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"

namespace lobby {

// What a road's battle waits for before it starts: with the start-up road answered by itself,
// a second for a trace or screenshot to show the lobby; then the alert banner's queue played
// out, so the lobby's banners are seen in the lobby: the battle's loading screen stops game
// time, in which the banner slides, and a banner caught sliding would wait under it and slide
// on over the battle's first seconds.
engine::Routine CO_BeforeRoadBattle();
// The mode names the route takes.
bool IsDuelModeName(std::string_view name);
engine::Routine CO_StartDuelMode(std::string mode);
// Sends a command a battle launch needs answered first and waits for its answer: `out` gets
// the answer's text, empty when refused (the refusal is logged with its reason).
engine::Routine CO_AskBeforeBattle(std::string command, std::string what, std::shared_ptr<std::string> out);

}  // namespace lobby
