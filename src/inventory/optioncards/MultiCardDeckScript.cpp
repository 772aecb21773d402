/*
 * Lets the player pick one pack out of a grid and ask for it. Make builds a button for each key
 * and names the button after it, so the object's name is the key in the count lookups and in the
 * answer of GetOptionId. Show draws the counts and the price anew at each opening. The selection
 * itself is kept in the OptionCardButton of each pack, and GetOptionCard reads it back from there.
 */
#include "inventory/optioncards/MultiCardDeckScript.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroDetailUI.h"
#include "inventory/optioncards/CardSlotFace.h"
#include "inventory/optioncards/DeckRules.h"
#include "inventory/optioncards/OptionCardButton.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {

void MultiCardDeckScript::Bind(engine::ClassBinder<MultiCardDeckScript>& b) {
  b.Method("Hide", &MultiCardDeckScript::Hide);
  b.Method("GetOptionCard", &MultiCardDeckScript::GetOptionCard);
}

MultiCardDeckScript* MultiCardDeckScript::Make(GameObject& parent, const std::vector<std::string>& keys) {
  GameObject* panel = GameObject::Create("MultiCardDeck", &parent);
  auto* deck = panel->AddComponent<MultiCardDeckScript>();
  layerui::MakeSprite("Bg", panel, {0, 0, 0}, 620, 700, "popup_bg", engine::Color::FromBytes(0x28, 0x2c, 0x38), 1)
      ->SetTouchable(true);
  // The click handlers hold a Ref and test it, so a tap that comes after the deck is gone does
  // nothing.
  engine::Ref<MultiCardDeckScript> self(deck);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Packs fill rows of three from the top left: index 4 is column 1 of row 1, at x 0 and y -20.
    const float x = -180.0f + 180.0f * static_cast<float>(i % 3), y = 200.0f - 220.0f * static_cast<float>(i / 3);
    GameObject* button = MakePackButton(*panel, keys[i].c_str(), {x, y, 0}, [self, i] {
      if (MultiCardDeckScript* d = self.Get()) d->OnClickOptionCard(d->i_objButtonCards[i]);
    });
    deck->i_objButtonCards.push_back(button);
    deck->i_labelCount.push_back(layerui::MakeLabel("Count", button, {0, -100, 0}, 150, 30, 22, 5));
  }
  deck->i_labelPrice = layerui::MakeLabel("Price", panel, {-120, -300, 0}, 160, 30, 24, 4);
  layerui::MakeButton("Get", panel, {100, -300, 0}, 200, 64, Localization::Get("OPTION_CARD_GET"), [self] {
    if (MultiCardDeckScript* d = self.Get()) d->GetOptionCard();
  });
  panel->SetActive(false);
  return deck;
}

OptionCardButton* MultiCardDeckScript::ButtonOf(std::size_t i) const {
  return i < i_objButtonCards.size() && i_objButtonCards[i] ? i_objButtonCards[i]->GetComponent<OptionCardButton>()
                                                            : nullptr;
}

void MultiCardDeckScript::Show() {
  for (std::size_t i = 0; i < i_objButtonCards.size(); ++i)
    DrawPackCount(i_objButtonCards[i], i < i_labelCount.size() ? i_labelCount[i] : nullptr,
                  CUtils::GetOptionCardCount(i_objButtonCards[i]->name()));
  i_labelPrice->SetText(Format("X{0}", CUtils::GetPriceBuyCode("OPTION_CARD")));
  gameObject().SetActive(true);
}

void MultiCardDeckScript::Hide() {
  // Drops a pending back-key delay, which would otherwise hide the deck again soon after its next
  // opening.
  m_fBackDelay = -1;
  gameObject().SetActive(false);
}

void MultiCardDeckScript::OnClickOptionCard(GameObject* button) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A missing button is treated like a pack with none held: the toast shows and the selection
  // stays as it was.
  if (!button || CUtils::GetOptionCardCount(button->name()) == 0) {
    ToastUI::Instance().Show(Localization::Get("NOT_ENOUGH_OPTION_CARD"));
    return;
  }
  for (std::size_t i = 0; i < i_objButtonCards.size(); ++i) {
    OptionCardButton* b = ButtonOf(i);
    if (!b) continue;
    // The tapped pack is flipped while the others are cleared, so at most one stays selected and a
    // second tap on the same pack leaves none.
    if (i_objButtonCards[i] == button) b->OnClicked();
    else b->IsSelected(false);
  }
}

std::optional<std::string> MultiCardDeckScript::GetOptionId() const {
  for (std::size_t i = 0; i < i_objButtonCards.size(); ++i)
    if (OptionCardButton* b = ButtonOf(i); b && b->IsSelected()) return i_objButtonCards[i]->name();
  return std::nullopt;
}

void MultiCardDeckScript::GetOptionCard() { deck::GetChosenCard(GetOptionId()); }

void MultiCardDeckScript::Update() {
  if (deck::BackKeyHides(m_fBackDelay)) Hide();
}

}  // namespace inventory
