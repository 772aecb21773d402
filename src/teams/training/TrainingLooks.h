// The looks of training shared by the room tile, the room information and the result popup:
// the gate picture by room level and, per kind, the title text, background, title plate, bar
// and effect. One table each, so every screen draws a room the same way.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace training {

constexpr int kSpecialRoomId = 100;
constexpr int kSlotCount = 9;
constexpr int kSpecialSlot = 8;

// The effect objects of a tile, by kind.
enum class KindEffect { None, Upgrade, Exp, Fusion, Evolution, Skill, Prizm };

struct KindLook {
  const char* titleFormat = "";  // "[D1B688]{0}"
  const char* titleKey = "";     // "TRAINING_EXP"
  const char* background = "";
  const char* plate = "";
  const char* bar = "";
  KindEffect effect = KindEffect::None;
};

// The gate picture of a room; empty for a level above 6 (the picture stays as it was).
std::string GatePicture(int roomId, int roomLv);
// The look of a running kind; nullptr for NONE (and anything unknown).
const KindLook* LookOf(TrainingType type);
// The kind title as the tile shows it: the format with the localised key in place of "{0}".
std::string KindTitle(TrainingType type);
// The figure animation of a busy room's hero by kind; empty for UPGRADE and NONE.
std::string KindAnimation(TrainingType type, UnitType unit);
// The hero line of a room: "[FFFF00]Lv.{level}[-] {name}".
std::string HeroLine(const HeroInfo& hero);
// Draws the hero of a busy room the way the tile and the room information show it: the
// figure (shown, drawn at renderQueue), its stars in the grid, and the hero line.
void DrawRoomHero(engine::figure::Figure& figure, const std::vector<engine::ui::Sprite*>& stars, engine::ui::Grid* grid,
                  engine::ui::Label& line, const HeroInfo& hero, int renderQueue);
// Hides the stars of a room with no hero.
void HideRoomStars(const std::vector<engine::ui::Sprite*>& stars);
// Whether a training event runs now (an active event of the training-success kind).
bool TrainingEventRuns();

// The user level needed to buy room n ("TRAINING_ROOM_{n}"): 1 for rooms 2 to 9, none (0)
// for room 1 and the special room.
int RoomUnlockLevel(int roomId);
// The price id of buying room n.
std::string UnlockPriceId(int roomId);

}  // namespace training
