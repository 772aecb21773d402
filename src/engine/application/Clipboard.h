// The device clipboard. Game code puts a text on it with SetText; the window backend installs
// the writer to the desktop's clipboard while a window is open. Without one (headless runs,
// tests) the text is only kept here, where LastText reads it back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
 public:
  // Writes the text to the system clipboard; true when it got there.
  using Writer = std::function<bool(const std::string& text)>;

  // Keeps the text and hands it to the system writer when there is one. True when the system
  // clipboard took it; false when it was only kept (no window) or the writer failed.
  static bool SetText(std::string_view text);
  // The last text given to SetText (empty before the first).
  static const std::string& LastText();

  // The window backend installs its writer when it opens a window and removes it (null) when
  // it closes.
  static void SetSystemWriter(Writer writer);
  static bool HasSystemWriter();

  // Forgets the kept text (tests).
  static void Clear();
};

}  // namespace engine
