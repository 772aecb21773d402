// The platform's log: one line per message on standard error, and the trace lines that
// `--trace` turns on (scene changes, server commands and results). Tests can catch the lines.
// Secrets (tokens, the "params" field) are never passed here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error, Trace };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// The same with the area the line is about, printed as "<category>: <text>", as Trace does.
void Info(std::string_view category, std::string_view text);
void Warning(std::string_view category, std::string_view text);
void Error(std::string_view category, std::string_view text);
// Printed only while tracing is on, as "[trace] <category>: <text>".
void Trace(std::string_view category, std::string_view text);

void SetTraceEnabled(bool on);
bool TraceEnabled();

// Replaces where lines go (null restores standard error); returns the previous sink. A sink
// that passes lines on calls the previous sink, or Print when there was none.
using Sink = std::function<void(Level, std::string_view)>;
Sink SetSink(Sink sink);
// Writes one line to standard error with its level's prefix, as the log does with no sink.
void Print(Level level, std::string_view text);

}  // namespace engine::log
