// A gacha screen on its own floors only.
#pragma once

#include "heroes/tokens/Tessar.h"
#include "lobby/neighbours/LobbyNeighbours.h"
