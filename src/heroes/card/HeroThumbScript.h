// The small square hero thumbnail of opponent cards, result, ranking and preview screens: a
// portrait with its stars, class icon, element guide ring, potential mark, level line and
// rental mark, or a blank cell; an ace mark; taps reported to its DidClick listeners.
// The result screens get it through ResultHeroThumb, installed by heroes::InstallHeroes.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/results/HeroThumbScript.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace heroes {

class HeroThumbScript : public engine::Component {
  ENGINE_COMPONENT(HeroThumbScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroThumbScript>& b);

  static constexpr int kCellSize = 110;
  static constexpr int kPortraitSize = 100;
  static constexpr float kPortraitX = -5.0f;
  static constexpr int kStarSlots = 7;
  // The bottom of the portrait holds two bands: the level line just inside the guide ring's
  // lower edge, and the star row (and skin count) above it, clear of the line's letters.
  static constexpr float kLevelLineY = -kCellSize / 2.0f + 15.0f;
  static constexpr float kStarRowY = -kCellSize / 2.0f + 35.0f;

  // Which optional parts a made cell has (owning screens without them leave them out).
  struct Parts {
    bool potential = true;
    bool level = true;
    bool rent = true;
    bool ace = true;
    bool tap = true;  // a tap trigger on the cell's object
  };
  // Makes a cell under parent with those parts; T is this class or a variant of it.
  template <class T = HeroThumbScript>
  static T* MakeCell(engine::GameObject& parent, const std::string& name, const Parts& parts) {
    engine::GameObject* root = engine::GameObject::Create(name, &parent);
    T* cell = root->AddComponent<T>();
    cell->BuildCell(parts);
    return cell;
  }
  static HeroThumbScript* MakeCell(engine::GameObject& parent, const std::string& name) {
    return MakeCell<HeroThumbScript>(parent, name, Parts{});
  }

  // Draws the hero (and wires the tap once per cell).
  virtual void SetHeroThumb(const HeroInfo& hero);
  // Shows an empty cell.
  virtual void SetBlank();
  // Shows the ace mark.
  void SetAce();
  // Raises DidClick with the cell when it has listeners.
  void Handle_Click();

  // DidClick: listeners are added and removed one at a time; a disabled cell drops them all.
  using ClickListener = std::function<void(HeroThumbScript&)>;
  int AddDidClick(ClickListener listener);
  void RemoveDidClick(int id);
  std::size_t DidClickCount() const { return m_didClick.size(); }

  // Free slots for the owner (a pick-one preview's choice index and hero id); never read here.
  int choiceIndex = -1;
  int heroId = -1;

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;  // optional
  engine::ui::Label* i_labelDesc = nullptr;         // optional
  engine::ui::Label* i_labelSkinCount = nullptr;
  engine::GameObject* i_objRent = nullptr;  // optional
  engine::GameObject* i_objAce = nullptr;   // optional

 protected:
  void OnDisable() override;
  // Builds the widget tree under the cell's object.
  void BuildCell(const Parts& parts);

 private:
  std::vector<std::pair<int, ClickListener>> m_didClick;
  int m_nNextListener = 1;
  bool m_isClickWired = false;  // Handle_Click is on the tap trigger
};

// The thumbnail as the result screens use it (the battle side's cell interface), with the maze
// result's remaining-HP look.
// Inside it "HeroThumbScript" names both bases' classes, so the cell's is written in full.
class ResultHeroThumb : public heroes::HeroThumbScript, public ::MazeHeroThumbScript {
  ENGINE_COMPONENT(ResultHeroThumb, heroes::HeroThumbScript)
 public:
  static constexpr float kResultScale = 0.8f;
  static ResultHeroThumb* Make(engine::GameObject& parent, const std::string& name);

  void SetAce() override { heroes::HeroThumbScript::SetAce(); }
  void SetBlank() override;
  void SetHeroThumb(const HeroInfo& hero) override;
  // The HP bar at the fraction, and the body at alpha 0.3 at 0 or less, else 1.
  void SetHP(float fHP) override;
  engine::GameObject& CellObject() override { return gameObject(); }

  engine::ui::Sprite* i_sliderHP = nullptr;
};

// Makes the result screens' thumbnails from this cell.
void InstallResultHeroThumbs();

}  // namespace heroes
