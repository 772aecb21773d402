// A social screen that opens the item card by its class.
#pragma once

#include "heroes/tokens/Tessar.h"
#include "inventory/items/ItemDetailUI.h"
