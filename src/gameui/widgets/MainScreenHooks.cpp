/*
 * Both functions share one finder, created on first use; while it is empty, FindMainScreen returns
 * no value.
 */
#include "gameui/widgets/MainScreenHooks.h"

#include <utility>

namespace MainScreenHooks {
namespace {
Finder& Current() {
  static Finder finder;
  return finder;
}
}  // namespace

void SetFinder(Finder finder) { Current() = std::move(finder); }

std::optional<MainScreenInfo> FindMainScreen() {
  const Finder& f = Current();
  return f ? f() : std::nullopt;
}

}  // namespace MainScreenHooks
