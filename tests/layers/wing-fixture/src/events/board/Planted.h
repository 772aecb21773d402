// An events screen that opens the shop by its class, in angle brackets.
#pragma once

#include <lobby/neighbours/LobbyNeighbours.h>
#include <shop/popup/ShopUI.h>
