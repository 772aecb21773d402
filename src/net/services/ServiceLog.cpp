/*
 * Keeps a bounded, ordered record of service calls and renders the entries as text. Record traces
 * a call first and then stores it; Of and Texts build fresh strings from what is still held, so
 * entries already dropped are missing from both.
 */
#include "net/services/ServiceLog.h"

#include "engine/application/Log.h"

namespace services {

namespace {
std::string CallText(const std::string& call, const std::vector<std::string>& args) {
  std::string text = call + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The separator goes before every argument but the first: SetTag with uid and 42 gives
    // "SetTag(uid, 42)", and no arguments give "SetTag()".
    if (i) text += ", ";
    text += args[i];
  }
  return text + ")";
}
}  // namespace

std::string ServiceCall::Text() const { return service + "." + CallText(call, args); }

ServiceLog& ServiceLog::Current() {
  static ServiceLog* log = new ServiceLog();  // lives to the end of the process
  return *log;
}

void ServiceLog::Record(std::string service, std::string call, std::vector<std::string> args,
                        const std::vector<std::string>* traceArgs) {
  // This must come before the push_back, which moves the three texts away.
  if (engine::log::TraceEnabled())
    engine::log::Trace("service", service + "." + CallText(call, traceArgs ? *traceArgs : args));
  m_calls.push_back({std::move(service), std::move(call), std::move(args)});
  while (m_calls.size() > kMaxEntries) m_calls.pop_front();
}

std::vector<std::string> ServiceLog::Of(std::string_view service) const {
  std::vector<std::string> out;
  for (const ServiceCall& c : m_calls)
    if (c.service == service) out.push_back(CallText(c.call, c.args));
  return out;
}

std::vector<std::string> ServiceLog::Texts() const {
  std::vector<std::string> out;
  for (const ServiceCall& c : m_calls) out.push_back(c.Text());
  return out;
}

void Record(std::string service, std::string call, std::vector<std::string> args) {
  ServiceLog::Current().Record(std::move(service), std::move(call), std::move(args));
}

}  // namespace services
