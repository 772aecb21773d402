// The mentor overlay behind lobby::IMentoUI, installed as the lobby's mentor neighbour: the
// main screen's mentor button and the start-up chain's mentor help reach MentoUI through it.
#pragma once

#include "lobby/neighbours/LobbyNeighbours.h"

namespace social {

class MentorNeighbour : public lobby::IMentoUI {
 public:
  void Init() override;
  void Show() override;
};

}  // namespace social
