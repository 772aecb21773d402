// The team lists a team screen's saves sent and the lists the server last kept, so a refused
// save puts the server's lists back into the account. The team menu, the ladders' team editor
// and the stage information's teams keep one each.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

class TeamSaveLedger {
 public:
  using Lists = std::map<int, std::vector<int>>;  // team key -> hero list
  using Access = std::function<std::vector<int>&(int key)>;

  // Takes the lists as the server keeps them, but for teams whose save is still unanswered.
  void Keep(const std::vector<int>& keys, const Access& list);
  // A save of these lists went out.
  void Sent(Lists lists);
  // The oldest unanswered save was kept by the server.
  void Accepted();
  // The oldest unanswered save was refused: its teams get the server's lists back. False when
  // no save was waiting.
  bool Refused(const Access& list);

 private:
  Lists m_kept;              // each team's list as the server last kept it
  std::deque<Lists> m_sent;  // the lists of each save sent and not yet answered, in order
};
