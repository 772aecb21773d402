// The record of every call the device-service stand-ins receive on Linux, in order: the
// service, the call and its arguments as texts. Tests read it; `--trace` prints each entry as
// it is made ("[trace] service: push.SetTag(uid, 42)"). Nothing secret is ever recorded: the
// services carry no tokens, and web addresses are traced without their query.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct ServiceCall {
  std::string service;  // "push", "notifications", "offerwall", "analytics", "video", ...
  std::string call;     // "SetTag"
  std::vector<std::string> args;
  // "service.call(arg, arg)"
  std::string Text() const;
};

class ServiceLog {
 public:
  // The oldest entries are dropped beyond this many, so a long run stays small.
  static constexpr std::size_t kMaxEntries = 4096;

  static ServiceLog& Current();

  // Records one call; traceArgs, when given, replaces the arguments in the trace line.
  void Record(std::string service, std::string call, std::vector<std::string> args = {},
              const std::vector<std::string>* traceArgs = nullptr);
  const std::deque<ServiceCall>& calls() const { return m_calls; }
  // The calls to one service, as "call(arg, arg)" texts.
  std::vector<std::string> Of(std::string_view service) const;
  // Every call as "service.call(arg, arg)" texts.
  std::vector<std::string> Texts() const;
  void Clear() { m_calls.clear(); }

 private:
  std::deque<ServiceCall> m_calls;
};

// Shorthand for ServiceLog::Current().Record.
void Record(std::string service, std::string call, std::vector<std::string> args = {});

}  // namespace services
