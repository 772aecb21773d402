// What the result pages share: the group and appear-tween widgets they build, and the skip,
// exit and back-key rules of the hero and option-box reveal pages. Each page owns
// its flags and its delayed-Next routine; these say what a press does with them.
#pragma once

#include "engine/objects/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Grid;
class UITweener;
}  // namespace ui
}  // namespace engine

namespace gacha::reveal {

// A hidden group object at a local position.
engine::GameObject* Group(const char* name, engine::GameObject* parent, engine::Vec3 pos);
// The appear tween of a button group, on its own panel: it fades in when played, so a button
// that waits for the reveal's end is not on show before it.
engine::ui::UITweener* AppearTween(engine::GameObject* o);
// Back to its start, not playing.
void ResetTween(engine::ui::UITweener* t);

// The reveal pages' cell area: a hidden group that grows in from 0.9 when its tween plays, and
// in it a grid of cells five to a row (the page adds the cells under `cells`, then repositions).
struct CellArea {
  engine::GameObject* info = nullptr;
  engine::ui::UITweener* appear = nullptr;
  engine::GameObject* cells = nullptr;
  engine::ui::Grid* grid = nullptr;
};
CellArea MakeCellArea(engine::GameObject* parent, float gridY, float cellHeight);
// The hidden "tap to skip" line under the cells.
engine::GameObject* MakeSkipNotice(engine::GameObject* parent);

// Each frame: true when the back key asks for a Next 0.1 s later (outside the tutorial, and
// once until that Next has run); `backPending` is set for the page's routine to clear.
bool BackKeyAsksNext(bool& backPending);

// Next: at the end it only puts the game back at its own speed; while the page holds the
// reveal (`skipLock`) the skip is refused and traced with `refusal`; otherwise the reveal
// skips at `scale`.
void Next(bool isEnd, bool skipLock, bool& isSkip, float scale, const char* area, const char* refusal);

// Exit: only at the end (traced otherwise): the game at its own speed, the click, the result
// popup closed and the lobby music back. False when refused.
bool Exit(bool isEnd, const char* area);

}  // namespace gacha::reveal
