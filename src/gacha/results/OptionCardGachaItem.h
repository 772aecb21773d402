// The option cards of the option-card result page. `OptionCardGachaItem` is one card of a
// draw: it slides in from the right, waits face down for a tap (or the page's skip) and turns
// over in 2.5 s, then tells the page. `OptionCardLook` is the card's body, shared with the
// combine and upgrade card: background, cover, icon, stars, name, level and description.
#pragma once

#include <vector>

#include "data/tables/OptionInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

namespace gacha {

class OptionCardGachaResultDetail;

struct OptionCardLook {
  static constexpr int kWidth = 210;
  static constexpr int kHeight = 310;
  static constexpr int kStars = 6;

  engine::GameObject* body = nullptr;  // moved by the turn-over tween
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteFrontBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objRarity = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::ui::Grid* i_gridRarity = nullptr;
  engine::ui::TweenPosition* i_tweenOpen = nullptr;
  engine::ui::Sprite* hit = nullptr;  // takes the card's tap, over the whole card

  // Builds the card's parts under root; the turn-over tween calls onOpenEnd when it ends.
  void Build(engine::GameObject& root, std::function<void()> onOpenEnd);
  // Face down: tween at its start, cover on, stars, info and effect off.
  void Reset();
  // Draws the face of the card from the option table; null when the table lacks it (logged).
  const OptionInfo* Draw(int optionId);
  // The turn-over tween's end: where the body stands once the card is face up.
  void JumpOpen();
};

// A prism card: family 4.
bool IsPrismOptionCard(int optionId);

class OptionCardGachaItem : public engine::Component {
  ENGINE_COMPONENT(OptionCardGachaItem, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OptionCardGachaItem>& b);
  static OptionCardGachaItem* Create(engine::GameObject& parent, int index);

  void SetOptionInfo(int nOptionId, float fDelay, OptionCardGachaResultDetail* objReceiver);
  void Init();
  void OnClick();
  void PlaySkip();
  void TweenOpenEnd();
  void SkipReady();
  bool CanSkip() const { return m_bCanSkip; }
  bool IsEnd() const { return m_bEnd; }
  bool IsPlayed() const { return m_bPlayed; }
  int optionId() const { return m_nOptionId; }

  OptionCardLook look;

 private:
  engine::Routine PlayOpenTween();
  engine::Routine SkipOpen();

  engine::Ref<OptionCardGachaResultDetail> m_objReciever;
  int m_nOptionId = 0;
  const OptionInfo* m_optionInfo = nullptr;
  bool m_bCanSkip = false;
  bool m_bEnd = false;
  bool m_bPlayed = false;
};

}  // namespace gacha
