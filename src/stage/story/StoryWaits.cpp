/*
 * Joins two visibility checks into one answer that ShowStory polls.
 */
#include "stage/story/StoryWaits.h"

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LoadingUI.h"

namespace storywait {
bool Blocked() { return LoadingUI::IsVisible() || ErrorPopupUI::IsVisible(); }
}  // namespace storywait
