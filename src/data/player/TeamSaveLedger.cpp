/*
 * Saves wait in a queue and the answers settle the oldest first: an accepted save becomes the kept
 * lists, a refused one has them written back through the caller's accessor. Each request therefore
 * needs one Sent, in sending order.
 */
#include "data/player/TeamSaveLedger.h"

#include <algorithm>
#include <utility>

void TeamSaveLedger::Keep(const std::vector<int>& keys, const Access& list) {
  for (int key : keys) {
    const bool sending = std::any_of(m_sent.begin(), m_sent.end(),
                                     [key](const Lists& save) { return save.contains(key); });
    // A list with a save still unanswered may yet be refused, so it must not become the list to
    // restore.
    if (!sending) m_kept[key] = list(key);
  }
}

void TeamSaveLedger::Sent(Lists lists) { m_sent.push_back(std::move(lists)); }

void TeamSaveLedger::Accepted() {
  if (m_sent.empty()) return;
  for (auto& [key, team] : m_sent.front()) m_kept[key] = std::move(team);
  m_sent.pop_front();
}

bool TeamSaveLedger::Refused(const Access& list) {
  if (m_sent.empty()) return false;
  const Lists refused = std::move(m_sent.front());
  m_sent.pop_front();
  for (const auto& entry : refused) {
    const auto kept = m_kept.find(entry.first);
    // A team with no kept list stays as it is.
    if (kept != m_kept.end()) list(entry.first) = kept->second;
  }
  return true;
}
