/*
 * Shows the three packs of one colour and passes the selected one on to the deck rules. Show
 * stores the colour code, and a pack's item key is that code plus the grade letter of its button,
 * so "OG" and Button_3 give "OGA". The selection itself lives in the OptionCardButton components;
 * OnClickOptionCard changes it and GetOptionId reads it back when Get is pressed. Make must run
 * before Show, which writes to the labels and buttons created there.
 */
#include "inventory/optioncards/SingleCardDeckScript.h"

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
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroDetailUI.h"
#include "inventory/optioncards/CardSlotFace.h"
#include "inventory/optioncards/DeckRules.h"
#include "inventory/optioncards/OptionCardButton.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {

namespace {

// One colour's row: type is the text Show is called with, code is the start of the item keys, and
// cover and in are the sprite names for a pack's "Cover" and "In" parts.
struct Colour {
  const char* type;
  const char* code;
  const char* keys[4];  // title, description, info title, info value
  const char* cover;
  const char* in;
};
constexpr Colour kColours[] = {
    {"Gold",
     "OG",
     {"OPTION_CARD_GOLD_TITLE", "OPTION_CARD_GOLD_DESC", "OPTION_CARD_GOLD_INFO_TITLE", "OPTION_CARD_GOLD_INFO_VALUE"},
     "opcard_cover_yellow01",
     "opcard_cover_yellow02"},
    {"Red",
     "OR",
     {"OPTION_CARD_RED_TITLE", "OPTION_CARD_RED_DESC", "OPTION_CARD_RED_INFO_TITLE", "OPTION_CARD_RED_INFO_VALUE"},
     "opcard_cover_red01",
     "opcard_cover_red02"},
    {"Blue",
     "OB",
     {"OPTION_CARD_BLUE_TITLE", "OPTION_CARD_BLUE_DESC", "OPTION_CARD_BLUE_INFO_TITLE", "OPTION_CARD_BLUE_INFO_VALUE"},
     "opcard_cover_blue01",
     "opcard_cover_blue02"},
};
// Button i (Button_1 .. Button_3) holds grade C, B, A.
constexpr char kGrades[] = {'C', 'B', 'A'};
// Shares its index with kGrades and i_objButtonCards; reordering one alone would pair buttons with
// the wrong grade.
constexpr const char* kButtonNames[] = {"Button_1", "Button_2", "Button_3"};

// A button without the named part is left alone, but a part that exists must carry a Sprite.
void SetSprite(GameObject* button, const char* part, const std::string& name) {
  if (engine::Transform* t = button->transform().Find(part))
    t->gameObject().GetComponent<engine::ui::Sprite>()->SetSpriteName(name);
}

}  // namespace

void SingleCardDeckScript::Bind(engine::ClassBinder<SingleCardDeckScript>& b) {
  b.Method("Hide", &SingleCardDeckScript::Hide);
  b.Method("GetOptionCard", &SingleCardDeckScript::GetOptionCard);
}

SingleCardDeckScript* SingleCardDeckScript::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create("SingleCardDeck", &parent);
  auto* deck = panel->AddComponent<SingleCardDeckScript>();
  layerui::MakeSprite("Bg", panel, {0, 0, 0}, 620, 700, "popup_bg", engine::Color::FromBytes(0x28, 0x2c, 0x38), 1)
      ->SetTouchable(true);
  deck->i_labelTitle = layerui::MakeLabel("Title", panel, {0, 300, 0}, 500, 44, 30, 4);
  deck->i_labelDesc = layerui::MakeLabel("Desc", panel, {0, 240, 0}, 560, 56, 20, 4);
  deck->i_labelDesc->SetMaxLineCount(2);
  // The callbacks hold this reference instead of the raw pointer and do nothing once it yields
  // null.
  engine::Ref<SingleCardDeckScript> self(deck);
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject* button = nullptr;
    // The button is read from the array at press time, since the array entry is only filled after
    // this call returns. The packs sit at x -180, 0 and 180.
    button = MakePackButton(*panel, kButtonNames[i], {-180.0f + 180.0f * static_cast<float>(i), 60, 0}, [self, i] {
      if (SingleCardDeckScript* d = self.Get()) d->OnClickOptionCard(d->i_objButtonCards[i]);
    });
    deck->i_objButtonCards[i] = button;
    deck->i_labelButtonSingleCard[i] = layerui::MakeLabel("Count", button, {0, -100, 0}, 150, 30, 22, 5);
  }
  deck->i_labelOptionCardInfoTitle = layerui::MakeLabel("InfoTitle", panel, {0, -110, 0}, 560, 30, 22, 4);
  deck->i_labelOptionCardInfoValue = layerui::MakeLabel("InfoValue", panel, {0, -150, 0}, 560, 30, 20, 4);
  deck->i_labelPrice = layerui::MakeLabel("Price", panel, {-120, -260, 0}, 160, 30, 24, 4);
  layerui::MakeButton("Get", panel, {100, -260, 0}, 200, 64, Localization::Get("OPTION_CARD_GET"), [self] {
    if (SingleCardDeckScript* d = self.Get()) d->GetOptionCard();
  });
  panel->SetActive(false);
  return deck;
}

// Null when the button was not made or has no OptionCardButton; callers test for it.
OptionCardButton* SingleCardDeckScript::ButtonOf(std::size_t i) const {
  return i_objButtonCards[i] ? i_objButtonCards[i]->GetComponent<OptionCardButton>() : nullptr;
}

// An unknown type is kept as the code itself, with blank texts and sprite names and counts of 0.
void SingleCardDeckScript::Show(const std::string& type) {
  const Colour* colour = nullptr;
  for (const Colour& c : kColours)
    if (type == c.type) colour = &c;
  const std::string code = colour ? colour->code : type;
  // The selection is dropped only when the colour changes, so showing the same colour again keeps
  // it. The comparison needs the old m_strType and therefore comes before the assignment.
  if (code != m_strType)
    for (std::size_t i = 0; i < 3; ++i)
      if (OptionCardButton* b = ButtonOf(i)) b->IsSelected(false);
  m_strType = code;
  auto text = [&](int k) { return colour ? Localization::Get(colour->keys[k]) : std::string(); };
  i_labelTitle->SetText(text(0));
  i_labelDesc->SetText(text(1));
  i_labelOptionCardInfoTitle->SetText(text(2));
  i_labelOptionCardInfoValue->SetText(text(3));
  // Runs k = 2, 1, 0. The test happens before the decrement, which lets an unsigned index stop
  // after 0.
  for (std::size_t k = 3; k-- > 0;) {
    SetSprite(i_objButtonCards[k], "Cover", colour ? colour->cover : "");
    SetSprite(i_objButtonCards[k], "In", colour ? colour->in : "");
    DrawPackCount(i_objButtonCards[k], i_labelButtonSingleCard[k],
                  colour ? CUtils::GetOptionCardCount(code + kGrades[k]) : 0);
  }
  // A price of 0 leaves the label blank; a price of 5 reads "X5".
  const int price = CUtils::GetPriceBuyCode("OPTION_CARD");
  i_labelPrice->SetText(price == 0 ? std::string() : Format("X{0}", price));
  gameObject().SetActive(true);
}

// Clearing the delay stops a pending back-key countdown from hiding the deck again after a later
// Show. The selected pack is not touched.
void SingleCardDeckScript::Hide() {
  m_fBackDelay = -1;
  gameObject().SetActive(false);
}

// Matches on the object's name, so the buttons must keep the names given in Make. A null button
// gives an empty key.
std::string SingleCardDeckScript::KeyOf(const GameObject* button) const {
  for (std::size_t i = 0; i < 3; ++i)
    if (button && button->name() == kButtonNames[i]) return m_strType + kGrades[i];
  return {};
}

// A pack with a count of 0, or a button without a key, only brings up the toast and leaves the
// current selection as it was.
void SingleCardDeckScript::OnClickOptionCard(GameObject* button) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string key = KeyOf(button);
  if (key.empty() || CUtils::GetOptionCardCount(key) == 0) {
    ToastUI::Instance().Show(Localization::Get("NOT_ENOUGH_OPTION_CARD"));
    return;
  }
  // The pressed pack handles its own click while the other two are deselected, which keeps at most
  // one pack selected.
  for (std::size_t i = 0; i < 3; ++i) {
    OptionCardButton* b = ButtonOf(i);
    if (!b) continue;
    if (i_objButtonCards[i] == button) b->OnClicked();
    else b->IsSelected(false);
  }
}

// Built from the current colour code and the first selected button: with "OR" shown and Button_2
// selected it returns "ORB".
std::optional<std::string> SingleCardDeckScript::GetOptionId() const {
  for (std::size_t i = 0; i < 3; ++i)
    if (OptionCardButton* b = ButtonOf(i); b && b->IsSelected()) return m_strType + kGrades[i];
  return std::nullopt;
}

// Also called with nothing selected; the empty optional is passed on for GetChosenCard to handle.
void SingleCardDeckScript::GetOptionCard() { deck::GetChosenCard(GetOptionId()); }

// The delay is a member so that the countdown carries over from one frame to the next.
void SingleCardDeckScript::Update() {
  if (deck::BackKeyHides(m_fBackDelay)) Hide();
}

}  // namespace inventory
