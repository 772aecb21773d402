// A planted inventory screen.
#pragma once
