// The currencies a priced button or shop entry shows its amount in; NONE is a plain button.
#pragma once

enum class CashType { COINS = 0, GEMS = 1, FPOINTS = 2, STAMINA = 3, ITEM = 4, NONE = 5 };
