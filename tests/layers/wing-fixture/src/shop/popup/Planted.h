// A shop screen that reaches its floors and, on line 6, the gacha wing.
#pragma once

#include "heroes/tokens/Tessar.h"
#include "lobby/neighbours/LobbyNeighbours.h"
#include "gacha/results/GachaPopupUI.h"
