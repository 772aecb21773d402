// A planted gacha screen.
#pragma once
