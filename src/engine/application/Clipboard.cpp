/*
 * Holds the last text and the installed writer as process-wide state, shared by every caller.
 */
#include "engine/application/Clipboard.h"

#include "engine/application/Log.h"

namespace engine {

namespace {
std::string g_text;
Clipboard::Writer g_writer;
}  // namespace

bool Clipboard::SetText(std::string_view text) {
  // The text is kept before the writer is tried, so LastText returns it even after a refusal.
  g_text.assign(text);
  if (!g_writer) return false;
  if (g_writer(g_text)) return true;
  log::Warning("clipboard", "the system clipboard refused the text");
  return false;
}

const std::string& Clipboard::LastText() { return g_text; }

void Clipboard::SetSystemWriter(Writer writer) { g_writer = std::move(writer); }
bool Clipboard::HasSystemWriter() { return static_cast<bool>(g_writer); }

void Clipboard::Clear() { g_text.clear(); }

}  // namespace engine
