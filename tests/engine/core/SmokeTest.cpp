/*
 * Makes a default engine and runs one frame; finishing is the pass.
 */
#include <gtest/gtest.h>
#include "engine/application/Engine.h"
TEST(Smoke, Builds) { engine::Engine e; e.Frame(); SUCCEED(); }
