// The potential panel of the hero card: every step of the hero's base hero, the next step's
// three costs with the owned amounts (red when short), and its purchase (the potential
// step); the answer rebuilds the card, which reloads this panel. A cost code
// that is empty or carries no amount counts as not covered.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/potential/HeroPotentialButton.h"

namespace heroes {

class HeroCardHost;

class HeroPotentialDetail : public engine::Component {
  ENGINE_COMPONENT(HeroPotentialDetail, engine::Component)
 public:
  static constexpr int kSteps = 10;  // step buttons on the panel
  static void Bind(engine::ClassBinder<HeroPotentialDetail>& b);

  void SetHeroInfo(const HeroInfo& hero, HeroCardHost* card);
  void OnClickPotential();
  void BuyPotential();
  void OnResult(const std::string& answer);
  void ProcessSubmit();
  void OnClickClose();

  // One cost as "code_amount": the code and amount; false when empty or without an amount.
  static bool SplitCost(const std::string& text, std::string& code, int& amount);

  bool isPossible() const { return m_isPossible; }
  HeroPotentialButton* step(int k) const { return i_heroPotentials[static_cast<std::size_t>(k)]; }
  engine::ui::Label* costLabel(int i) const { return i_labelItems[static_cast<std::size_t>(i)]; }
  bool pieceShown(int i) const { return i_objPieces[static_cast<std::size_t>(i)]->activeSelf(); }

 protected:
  void Awake() override;

 private:
  std::vector<HeroPotentialButton*> i_heroPotentials;
  std::array<engine::GameObject*, 3> i_objPieces{};
  std::array<engine::ui::Sprite*, 3> i_spritePieces{};
  std::array<engine::ui::Sprite*, 3> i_spriteItems{};
  std::array<engine::ui::Label*, 3> i_labelItems{};
  bool m_isPossible = false;
  HeroCardHost* m_objTarget = nullptr;
  HeroInfo m_heroInfo;
};

}  // namespace heroes
