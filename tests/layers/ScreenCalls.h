// The screen-call check: a screen of one library (a class built on a modal layer, ModalLayer<T>
// or OverlayPopupFrame<T>) is reached by `X::Instance()` only from its own library. Another
// library opens it through a face in src/lobby/neighbours/ or a hook. The install functions
// (files whose name ends in "Setup") make those faces, so they may call the screen; the
// program's set-up under src/app/ wires every library. The common popup layers of the floors
// named as shared (src/core/: the popup, alert, error and loading layers) are shown by all.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "LayerCheck.h"

namespace layers {

// Screen class name -> the libraries (first folder below src/) whose headers define it.
std::map<std::string, std::vector<std::string>> ScreenClasses(const fs::path& src);

// Every `X::Instance()` of a screen X of another library in the .h/.hpp/.cpp/.cc files under
// src (code only: comments and literals do not count); libraries in `shared` and the folders
// in `wiring` (relative to src) are not checked as callees and callers respectively.
std::vector<Violation> CheckScreenCalls(const fs::path& src, const std::vector<std::string>& shared,
                                        const std::vector<std::string>& wiring, const fs::path& base);

}  // namespace layers
