#include "engine/routines/RoutineName.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

namespace {
// Every name made so far. Names are made while classes register and when a routine is started
// under a text of its own; the table is shared by every engine of the process.
struct NameTable {
  std::mutex lock;
  std::deque<std::string> texts{std::string()};                 // by number; 0 is no name; never moves
  std::unordered_map<std::string_view, std::uint32_t> numbers;  // views into texts
};

NameTable& Table() {
  static NameTable* table = new NameTable();  // outlives every static that holds a name
  return *table;
}
}  // namespace

RoutineName::RoutineName(std::string_view text) {
  if (text.empty()) return;
  NameTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.numbers.find(text);
  if (it != t.numbers.end()) {
    id_ = it->second;
    return;
  }
  id_ = static_cast<std::uint32_t>(t.texts.size());
  const std::string& kept = t.texts.emplace_back(text);
  t.numbers.emplace(std::string_view(kept), id_);
}

RoutineName RoutineName::Find(std::string_view text) {
  RoutineName name;
  if (text.empty()) return name;
  NameTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.numbers.find(text);
  if (it != t.numbers.end()) name.id_ = it->second;
  return name;
}

const char* RoutineName::text() const {
  NameTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  return id_ < t.texts.size() ? t.texts[id_].c_str() : "";
}

}  // namespace engine
