// The drop preview on a special-mode tile of the lobby's main menu: one reward code (the
// special stage's icon code) drawn as a hero (icon, stars, element, unit type), a hero piece
// ("J" and the hero id) or an item ("P" and an item id, "C" coins, "EXP", "W" a named icon).
// A code naming no known hero hides the hero; "0" hides the preview whole.
#pragma once

#include <array>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::ui {
class Sprite;
}

class LobbySpecialInfo : public engine::Component {
  ENGINE_COMPONENT(LobbySpecialInfo, engine::Component)
 public:
  static constexpr int kStars = 6;
  // The preview's scale on a door and the distance between two previews' centres there: four
  // of its 112-unit backgrounds fit a door's 164-unit frame.
  static constexpr float kTileScale = 0.32f;
  static constexpr float kTileStep = 40.0f;
  static void Bind(engine::ClassBinder<LobbySpecialInfo>&) {}
  static LobbySpecialInfo* Make(engine::GameObject& parent, const char* name, engine::Vec3 pos);

  void HideAll();
  void SetDropInfo(const std::string& code);

  // Read by tests and screenshots.
  bool backgroundShown() const;
  bool heroShown() const;
  bool pieceShown() const;
  bool itemShown() const;
  engine::ui::Sprite* heroIcon() const { return i_spriteHero; }
  engine::ui::Sprite* itemIcon() const { return i_spriteItem; }
  engine::ui::Sprite* pieceIcon() const { return i_spritePiece; }
  engine::ui::Sprite* star(int i) const { return i_spriteStars[i]; }

 private:
  void ShowItem(const std::string& code);
  bool ShowHero(int heroId);

  engine::GameObject* i_objBG = nullptr;
  engine::GameObject* i_objHero = nullptr;
  engine::GameObject* i_objPiece = nullptr;
  engine::GameObject* i_objItem = nullptr;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Sprite* i_spriteElement = nullptr;
  engine::ui::Sprite* i_spriteUnit = nullptr;
  std::array<engine::ui::Sprite*, kStars> i_spriteStars{};
  engine::ui::Sprite* i_spriteItem = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
};
