// The stage rows of one chapter block, shared by the normal, special, trial and lost blocks:
// one row per stage of the chapter in stage-table order, named by its stage id, dim once an
// earlier stage of the chapter is uncleared, with the pointer on the rows whose drop list
// holds the entry asked for. The rows of the previous call go at once.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class StageButton;

namespace stage {

// Rebuilds the rows under grid (a column kRowHeight apart from the grid's origin) with
// parent as the rows' receiver; returns them in order.
std::vector<StageButton*> BuildChapterRows(engine::GameObject& grid, engine::GameObject* parent, int chapterId,
                                           const std::string& dropId);

// A tap on a chapter block brings it to the origin of its scroll view: the target is the
// block's position in the view's space, negated, on the axes the view moves along (else the
// view's own position); the view springs there with strength 6 only when the target's y is
// above 0 and, when asked, only when the content is taller than the window. True when it
// springs; a block outside any clipped scroll view does not move.
bool SpringToBlock(engine::GameObject& block, bool onlyWhenScrollable);

}  // namespace stage
