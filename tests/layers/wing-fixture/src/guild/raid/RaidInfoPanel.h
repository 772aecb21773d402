// A planted guild screen.
#pragma once
