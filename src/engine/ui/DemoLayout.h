// A small layout that shows what the toolkit draws: a title label, a sliced button sprite with
// a caption, a line of Korean text, a row of sprites laid out by a grid, a progress bar and two figure tokens. The
// client shows it while its first scene has no content of its own; the screenshot test
// checks its pixels.
#pragma once

#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

struct DemoLayout {
  GameObject* root = nullptr;
  UICamera* camera = nullptr;
  Label* title = nullptr;
  Sprite* background = nullptr;
  Sprite* button = nullptr;
  Label* caption = nullptr;
  Label* korean = nullptr;  // drawn with the Korean font
  Grid* grid = nullptr;
  std::vector<Sprite*> cells;
  ProgressBar* bar = nullptr;
  std::vector<figure::Figure*> figures;
};

DemoLayout BuildDemoLayout(const std::string& rootName = "DemoRoot");

}  // namespace engine::ui
