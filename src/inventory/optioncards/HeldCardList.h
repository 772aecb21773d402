// The held-card list the combine and upgrade popups lay over themselves (its background, sort
// button, empty line, close button and recycling grid of card cells), and the input lock both
// show while their effect and result page run.
#pragma once

#include <functional>
#include <memory>

#include "core/ui/UIReuseableGrid.h"
#include "heroes/cell/HeroButtonScript.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace inventory {

struct HeldCardList {
  engine::GameObject* panel = nullptr;  // hidden when made
  engine::ui::Label* sortLabel = nullptr;
  engine::ui::Label* emptyLabel = nullptr;
  UIReuseableGrid* grid = nullptr;
  UIReuseableGrid::CellTemplate cell;  // a hero-cell list cell over `rows`
};

HeldCardList MakeHeldCardList(engine::GameObject& page, std::shared_ptr<const heroes::CellRowList> rows,
                              std::function<void()> onSort, std::function<void()> onClose);

// The frame both popups open with: the shade over the screen, and a body with its background of
// the given height, its title (a text key) and its close button along the top.
engine::GameObject* MakeCardPopupBody(engine::GameObject& page, int height, const char* titleKey,
                                      std::function<void()> onClose);

// A near-transparent blocker over the whole popup that takes every tap; hidden when made.
engine::GameObject* MakeInputLock(engine::GameObject& page);

// One frame of the back key over either popup. While a close is pending, its delay runs down
// and `close` runs when it ends. Otherwise a back key the popup takes (`taken` is asked only
// then) hides the held-card list when it shows, or else asks for the close a tenth of a second
// later.
void StepBackKey(float& backDelay, engine::GameObject* list, const std::function<bool()>& taken,
                 const std::function<void()>& close);

}  // namespace inventory
