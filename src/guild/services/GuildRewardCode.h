// How the guild's entry reward popup reads one reward code: the icon it draws, the width the
// icon is fitted to and the count it writes. Kept apart from the popup so the rule table can be
// read and tested without a scene.
#pragma once

#include <string>

namespace guild {

struct GuildRewardLook {
  enum class Source { NONE, MISC, HERO, ITEM };
  Source source = Source::NONE;  // NONE: a code of no known kind, the icon is left as it was
  std::string icon;              // MISC: the misc icon's name
  int id = 0;                    // HERO, ITEM: the hero or item whose thumbnail is drawn
  int width = 0;                 // the icon's fitted width
  std::string count;             // the count label's text ("x2"), empty where none is shown
};

// The look of a code by the popup's rules, tested in the order "C", "JGACHA", "GACHA", "OP",
// "G", "F", "J", "P" (so draw tickets never reach the gem and piece rows). The fields are the
// code after its first character split at "_".
GuildRewardLook ReadGuildReward(const std::string& code);

}  // namespace guild
