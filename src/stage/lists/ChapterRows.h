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

}  // namespace stage
