/*
 * Joins log text into lines and hands each one to a single replaceable sink, or to standard error
 * while no sink is set. The level functions all go through Write, which picks the destination; the
 * category forms first join their two texts into one. The trace switch and the sink are state
 * shared by the whole program.
 */
#include "engine/application/Log.h"

#include <cstdio>
#include <string>

namespace engine::log {

namespace {
bool g_trace = false;
Sink g_sink;

std::string WithCategory(std::string_view category, std::string_view text) {
  std::string line(category);
  line.append(": ");
  line.append(text);
  return line;
}

void Write(Level level, std::string_view text) {
  // An empty std::function tests false, which is how a null sink restores Print. The sink gets the
  // bare text, without level prefix or newline.
  if (g_sink) {
    g_sink(level, text);
    return;
  }
  Print(level, text);
}
}  // namespace

void Print(Level level, std::string_view text) {
  const char* prefix = "";
  switch (level) {
    case Level::Info: prefix = "[info] "; break;
    case Level::Warning: prefix = "[warning] "; break;
    case Level::Error: prefix = "[error] "; break;
    case Level::Trace: prefix = "[trace] "; break;
  }
  std::string line(prefix);
  line.append(text);
  line.push_back('\n');
  // The finished line goes out in one call.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }
void Info(std::string_view category, std::string_view text) { Write(Level::Info, WithCategory(category, text)); }
void Warning(std::string_view category, std::string_view text) { Write(Level::Warning, WithCategory(category, text)); }
void Error(std::string_view category, std::string_view text) { Write(Level::Error, WithCategory(category, text)); }

void Trace(std::string_view category, std::string_view text) {
  // Tested before the texts are joined, so a disabled trace builds no string.
  if (!g_trace) return;
  Write(Level::Trace, WithCategory(category, text));
}

void SetTraceEnabled(bool on) { g_trace = on; }
bool TraceEnabled() { return g_trace; }

Sink SetSink(Sink sink) {
  Sink old = std::move(g_sink);
  g_sink = std::move(sink);
  return old;
}

}  // namespace engine::log
