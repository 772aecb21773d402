/*
 * Runs one panel that chooses a number for either a sale or a purchase. ShowSellDetail and
 * ShowBuyDetail fill the same state (key, count, maximum, price, step) and finish in SetPrice,
 * which redraws the number, the total and the button states. Holding minus or plus goes through
 * StartRepeat, then Update calls Step on a frame schedule until release or a limit. A sale leaves
 * through a confirmation popup and ProcessSell, a purchase directly through OnClickBuy; both hand
 * count times step to a callback that the embedding panel sets.
 */
#include "gameui/widgets/ItemSellDetail.h"

#include <algorithm>
#include <charconv>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/OptionInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A button part that reports its press and release to the picker; a disabled button reports
// nothing.
class PickerHold : public Component, public TouchReceiver {
  // Minus, plus and maximum act on press through this part, which is why Make gives those buttons
  // no click callback.
  ENGINE_COMPONENT(PickerHold, Component)
 public:
  static void Bind(ClassBinder<PickerHold>&) {}
  Ref<ItemSellDetail> picker;
  void (ItemSellDetail::*press)() = nullptr;
  void OnTouchPress(bool pressed) override {
    ItemSellDetail* p = picker.Get();
    if (!p) return;
    // A release is passed on before the enabled check: a step that reaches the limit disables the
    // button under the finger, and its release must still end the hold.
    if (!pressed) {
      p->OnRelease();
      return;
    }
    const Button* b = GetComponent<Button>();
    if (b && !b->isEnabled()) return;
    (p->*press)();
  }
};

GameObject* Child(const GameObject* parent, std::string_view name) {
  Transform* t = parent ? parent->transform().Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void SetShown(Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

}  // namespace

// "P7" gives 7 and "P7_3" also gives 7. "P", "P_3", "P-3", "P7x" and a number too large for int
// all give 0, so callers cannot tell a bad key from the number 0.
int ItemSellDetail::KeyNumber(std::string_view key) {
  if (key.size() < 2) return 0;
  std::string_view digits = key.substr(1);
  digits = digits.substr(0, digits.find('_'));
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 0) return 0;
  return n;
}

std::string ItemSellDetail::KeyBase(std::string_view key) { return std::string(key.substr(0, key.find('_'))); }

// "P120_3" gives "ITEM_PRICE_120". Hero pieces share one row and option cards another, whatever
// their number.
std::string ItemSellDetail::SalePriceRow(std::string_view key) {
  if (key.empty()) return "ITEM_PRICE_";
  if (key[0] == 'J') return "ITEM_PRICE_J";
  if (key[0] == 'O') return "ITEM_PRICE_OP";
  return "ITEM_PRICE_" + KeyBase(key.substr(1));
}

// OnClickSell passes "ProcessSell" to the popup as text, so the name registered here has to stay
// the same as the one there.
void ItemSellDetail::Bind(ClassBinder<ItemSellDetail>& b) {
  b.Method("ProcessSell", &ItemSellDetail::ProcessSell);
  b.Method("OnClickSell", &ItemSellDetail::OnClickSell);
  b.Method("OnClickBuy", &ItemSellDetail::OnClickBuy);
  b.Method("Hide", &ItemSellDetail::Hide);
}

ItemSellDetail* ItemSellDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("ItemSellDetail", &parent);
  auto* d = root->AddComponent<ItemSellDetail>();
  // The button callbacks hold a Ref and look the picker up at each click, so a click after the
  // picker is gone does nothing.
  Ref<ItemSellDetail> self(d);
  auto call = [self](void (ItemSellDetail::*fn)()) {
    return [self, fn] {
      if (ItemSellDetail* s = self.Get()) (s->*fn)();
    };
  };
  const Color caption = Color::FromBytes(0xc8, 0xc0, 0xd8);
  layerui::MakeSprite("BG", root, {0, 0, 0}, 560, 540, "popup_bg", Color::FromBytes(0x28, 0x2c, 0x38), 2);
  d->i_labelTitle = layerui::MakeLabel("Title", root, {0, 225, 0}, 460, 44, 30, 4);

  // The thing: an item icon, a piece (frame and hero face) or an option card.
  layerui::MakeSprite("IconBack", root, {-160, 110, 0}, 132, 132, "item_slot_bg", Color::FromBytes(0x1c, 0x20, 0x2a),
                      3);
  d->i_spriteIcon = layerui::MakeSprite("Icon", root, {-160, 110, 0}, 110, 110, "", Color::White(), 4);
  // The piece frame is opaque: the hero's face lies on it.
  d->i_spritePiece = layerui::MakeSprite("Piece", root, {-160, 110, 0}, 116, 116, "piece_frame", Color::White(), 4);
  d->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", root, {-160, 110, 0}, 100, 100, "", Color::White(), 5);
  d->i_objOptionCard = GameObject::Create("OptionCard", root);
  d->i_objOptionCard->transform().SetLocalPosition({-160, 110, 0});
  // SetOptionCardInfo finds these parts by name: OptionItem with OptionBg, OptionIcon, RarityIcon
  // and Label, and Empty beside it. Rename them in both places.
  GameObject* card = GameObject::Create("OptionItem", d->i_objOptionCard);
  layerui::MakeSprite("OptionBg", card, {0, 0, 0}, 110, 110, "", Color::White(), 4);
  layerui::MakeSprite("OptionIcon", card, {0, 6, 0}, 76, 76, "", Color::White(), 5);
  GameObject* stars = GameObject::Create("RarityIcon", card);
  stars->transform().SetLocalPosition({-40, -40, 0});
  auto* starGrid = stars->AddComponent<Grid>();
  starGrid->cellWidth = 16;
  starGrid->cellHeight = 16;
  // The stars are named "1" to "6", and SetOptionCardInfo looks them up by those numbers.
  for (int k = 1; k <= 6; ++k)
    layerui::MakeSprite(std::to_string(k).c_str(), stars, {0, 0, 0}, 16, 16, "team_thumb_star_gold", Color::White(), 6);
  layerui::MakeLabel("Label", card, {0, 40, 0}, 100, 24, 18, 6);
  layerui::MakeSprite("Empty", d->i_objOptionCard, {0, 0, 0}, 110, 110, "opcard_empty", Color::White(), 4);

  // The owned count and the unit price.
  layerui::MakeLabel("CountCaption", root, {10, 145, 0}, 140, 36, 22, 4, caption)
      ->SetText(Localization::Get("ITEM_SELL_OWNED"));
  d->i_labelCount = layerui::MakeLabel("Count", root, {170, 145, 0}, 160, 36, 26, 4);
  layerui::MakeLabel("PriceCaption", root, {10, 80, 0}, 140, 36, 22, 4, caption)
      ->SetText(Localization::Get("ITEM_SELL_UNIT_PRICE"));
  d->i_spritePriceIcon = layerui::MakeSprite("PriceIcon", root, {105, 80, 0}, 34, 34, "icon_coin", Color::White(), 4);
  d->i_labelPrice = layerui::MakeLabel("Price", root, {190, 80, 0}, 130, 36, 26, 4);

  // The chosen number between minus, plus and maximum.
  layerui::MakeSprite("CountBack", root, {-40, -15, 0}, 170, 64, "count_field_bg", Color::FromBytes(0x1c, 0x20, 0x2a),
                      3);
  d->i_labelSellCount = layerui::MakeLabel("SellCount", root, {-40, -15, 0}, 150, 52, 34, 4);
  d->i_buttonMinus = layerui::MakeButton("Minus", root, {-190, -15, 0}, 90, 64, "-", nullptr, nullptr, 4);
  d->i_buttonPlus = layerui::MakeButton("Plus", root, {110, -15, 0}, 90, 64, "+", nullptr, nullptr, 4);
  d->i_buttonMax = layerui::MakeButton("Max", root, {215, -15, 0}, 100, 64, Localization::Get("BASIC_MAX"), nullptr,
                                       nullptr, 4);
  for (auto [button, press] : {std::pair{d->i_buttonMinus, &ItemSellDetail::OnPressMinus},
                               std::pair{d->i_buttonPlus, &ItemSellDetail::OnPressPlus},
                               std::pair{d->i_buttonMax, &ItemSellDetail::OnPressMax}}) {
    auto* hold = button->gameObject().AddComponent<PickerHold>();
    hold->picker = self;
    hold->press = press;
  }

  // The total.
  layerui::MakeLabel("TotalCaption", root, {-60, -105, 0}, 140, 36, 22, 4, caption)
      ->SetText(Localization::Get("ITEM_SELL_TOTAL"));
  d->i_spriteTotalPriceIcon = layerui::MakeSprite("TotalPriceIcon", root, {35, -105, 0}, 34, 34, "icon_coin",
                                                  Color::White(), 4);
  d->i_labelSellPrice = layerui::MakeLabel("SellPrice", root, {140, -105, 0}, 170, 40, 28, 4);

  layerui::MakeButton("Close", root, {-125, -205, 0}, 200, 64, Localization::Get("BASIC_CLOSE"),
                      call(&ItemSellDetail::Hide), nullptr, 4);
  d->i_buttonSell = layerui::MakeButton("Sell", root, {125, -205, 0}, 200, 64, Localization::Get("ITEM_SELL_BUTTON"),
                                        call(&ItemSellDetail::OnClickSell), nullptr, 4);
  // Buy lies exactly on top of Sell; each opening shows one and hides the other.
  d->i_buttonBuy = layerui::MakeButton("Buy", root, {125, -205, 0}, 200, 64, Localization::Get("ITEM_BUY_BUTTON"),
                                       call(&ItemSellDetail::OnClickBuy), nullptr, 4);
  root->SetActive(false);
  return d;
}

void ItemSellDetail::ShowSellDetail(const std::string& strItemId, int nMaxCount) {
  gameObject().SetActive(true);
  // Drops a hold left over from an earlier opening, which would otherwise go on changing the new
  // count.
  OnRelease();
  m_isBuy = false;
  log::Trace("count picker", Format("sale of {0}, {1} owned", strItemId, nMaxCount));
  m_strItemId = strItemId;
  m_nItemMaxCount = nMaxCount;
  m_nItemCount = nMaxCount;  // selling everything is the starting choice
  m_nitemCountDelta = 1;
  if (i_labelTitle) i_labelTitle->SetText(Localization::Get("ITEM_SELL_TITLE"));
  if (i_labelCount) i_labelCount->SetText(std::to_string(nMaxCount));
  // An empty key is treated as item 0, so strItemId[0] is not read from an empty string.
  const char kind = strItemId.empty() ? 'P' : strItemId[0];
  ShowFace(kind, KeyNumber(strItemId));
  m_nPrice = CUtils::GetPriceBuyCode(SalePriceRow(strItemId));
  if (i_labelPrice) i_labelPrice->SetText(Format("{0:n0}", m_nPrice));
  SetShown(i_buttonSell, true);
  SetShown(i_buttonBuy, false);
  // Comes last because it reads the count, maximum, step and price set above.
  SetPrice();
}

// For "P7_3" at "P5_30" the stored key is "P7", the currency is item 5 and the price is 30. With
// 100 of item 5 owned the maximum is 100 / 30 = 3.
void ItemSellDetail::ShowBuyDetail(const std::string& strItemId, const std::string& strPrice) {
  gameObject().SetActive(true);
  OnRelease();
  m_isBuy = true;
  log::Trace("count picker", Format("purchase of {0} at {1}", strItemId, strPrice));
  m_strItemId = KeyBase(strItemId);
  m_nItemMaxCount = 100;
  // The product with key number 7 is counted in lots of 1000. The price is for one lot, so a count
  // of 3 at price 30 shows 3000 pieces and a total of 90.
  m_nitemCountDelta = KeyNumber(m_strItemId) == 7 ? 1000 : 1;
  m_nItemCount = 1;
  if (i_labelTitle) i_labelTitle->SetText(Localization::Get("ITEM_BUY_TITLE"));
  const std::size_t cut = strPrice.find('_');
  const std::string currency = strPrice.substr(0, cut);
  // A price text without "_" has no unit part; it must be caught here because cut + 1 would wrap
  // round to 0 and return the whole text.
  const std::string unit = cut == std::string::npos ? std::string() : strPrice.substr(cut + 1);
  const int currencyId = KeyNumber(currency);
  for (Sprite* s : {i_spritePriceIcon, i_spriteTotalPriceIcon})
    if (s) CThumbnailManager::Instance().SetItemThumb(s, currencyId);
  m_nPrice = std::max(0, CUtils::ParseInt(unit));
  if (i_labelPrice) i_labelPrice->SetText(Format("{0:n0}", m_nPrice));
  // Rounds down to what the currency pays for. A price of 0 gives a maximum of 0, which avoids
  // dividing by zero and leaves Buy disabled.
  m_nItemMaxCount = m_nPrice > 0 ? CUtils::GetItemCount(currencyId) / m_nPrice : 0;
  const char kind = m_strItemId.empty() ? 'P' : m_strItemId[0];
  const int id = KeyNumber(m_strItemId);
  ShowFace(kind, id);
  // The owned count is that of the product, not of the currency, and is for display only; it does
  // not limit the purchase.
  int owned = 0;
  if (kind == 'J') owned = CUtils::GetHeroPieceCount(id);
  else if (kind == 'O') owned = CUtils::GetOptionCardCount(m_strItemId.substr(1));
  else owned = CUtils::GetItemCount(id);
  if (i_labelCount) i_labelCount->SetText(std::to_string(owned));
  SetShown(i_buttonSell, false);
  SetShown(i_buttonBuy, true);
  SetPrice();
}

// Exactly one of the three faces is shown: the piece pair for 'J', the option card for 'O' and the
// plain icon for every other letter.
void ItemSellDetail::ShowFace(char kind, int id) {
  SetShown(i_spritePiece, kind == 'J');
  SetShown(i_spritePieceIcon, kind == 'J');
  if (i_objOptionCard) i_objOptionCard->SetActive(kind == 'O');
  SetShown(i_spriteIcon, kind != 'J' && kind != 'O');
  if (kind == 'J') CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(id), 1);
  else if (kind == 'O') SetOptionCardInfo(i_objOptionCard, id);
  else CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, id);
}

void ItemSellDetail::SetOptionCardInfo(GameObject* face, int cardId) {
  if (!face) return;
  GameObject* card = Child(face, "OptionItem");
  GameObject* empty = Child(face, "Empty");
  const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(cardId);
  // Both the lookup result and the row it points to can be null, so both are checked.
  const OptionInfo* info = row && *row ? row->get() : nullptr;
  if (cardId == 0 || !info) {
    if (cardId != 0) log::Info("count picker", Format("no option card row {0}; the empty face shows", cardId));
    if (card) card->SetActive(false);
    if (empty) empty->SetActive(true);
    return;
  }
  if (card) card->SetActive(true);
  if (empty) empty->SetActive(false);
  if (!card) return;
  if (GameObject* bg = Child(card, "OptionBg"))
    CThumbnailManager::Instance().SetEtcThumb(bg->GetComponent<Sprite>(), CUtils::GetOptionIconCoverBg(cardId));
  if (GameObject* icon = Child(card, "OptionIcon"))
    CThumbnailManager::Instance().SetOptionThumb(icon->GetComponent<Sprite>(), cardId);
  if (GameObject* stars = Child(card, "RarityIcon")) {
    for (int k = 1; k <= 6; ++k) {
      GameObject* star = Child(stars, std::to_string(k));
      if (!star) continue;
      // k counts from 1 while rarity and level are compared from 0. With rarity 6 and level 23,
      // all six stars show, 1 to 3 red and 4 to 6 gold; at level 20 or below none is red.
      star->SetActive(k - 1 < info->nRarity);
      const bool red = info->nLevel >= 21 && k - 1 < info->nLevel - 20;
      if (auto* s = star->GetComponent<Sprite>())
        s->SetSpriteName(red ? "team_thumb_star_red" : "team_thumb_star_gold");
    }
    // Runs after the loop so that the layout follows the stars just switched on or off.
    if (auto* g = stars->GetComponent<Grid>()) g->Reposition();
  }
  if (GameObject* label = Child(card, "Label"))
    if (auto* l = label->GetComponent<Label>()) l->SetText(CUtils::GetOptionLevel(*info));
}

// Call this after every change to the count, maximum, step or price; the buttons and labels do not
// follow by themselves.
void ItemSellDetail::SetPrice() {
  if (i_buttonMinus) i_buttonMinus->SetEnabled(m_nItemCount > 1);
  const bool more = m_nItemMaxCount >= 1 && m_nItemCount < m_nItemMaxCount;
  if (i_buttonPlus) i_buttonPlus->SetEnabled(more);
  if (i_buttonMax) i_buttonMax->SetEnabled(more);
  // A purchase count starts at 1 even when nothing is affordable, so Buy is judged by the maximum
  // and not by the count.
  if (i_buttonBuy) i_buttonBuy->SetEnabled(m_nItemMaxCount >= 1);
  // A sale of nothing (an owned count below 1) is not offered.
  if (i_buttonSell) i_buttonSell->SetEnabled(m_nItemCount >= 1);
  // Both products are widened to 64 bits before multiplying: a price of 3,000 times a count of
  // 1,000,000 is already beyond int.
  if (i_labelSellCount)
    i_labelSellCount->SetText(std::to_string(static_cast<std::int64_t>(m_nItemCount) * m_nitemCountDelta));
  if (i_labelSellPrice) i_labelSellPrice->SetText(Format("{0:n0}", static_cast<std::int64_t>(m_nPrice) * m_nItemCount));
}

bool ItemSellDetail::Step() {
  // Nothing can be chosen with a maximum below 1: the count stays 1 and nothing moves.
  const int hi = std::max(1, m_nItemMaxCount);
  if (m_nRepeat < 0) {
    if (m_nItemCount <= 1) {
      SetPrice();
      return false;
    }
    // A large step stops at the limit: 3 minus 5 becomes 1, and below, 98 plus 5 with a maximum of
    // 100 becomes 100. Landing there still returns true; the next call returns false and ends the
    // hold.
    m_nItemCount = std::clamp(m_nItemCount - m_nStepSize, 1, hi);
  } else {
    if (m_nItemCount >= m_nItemMaxCount) {
      SetPrice();
      return false;
    }
    m_nItemCount = std::clamp(m_nItemCount + m_nStepSize, 1, hi);
  }
  SetPrice();
  return true;
}

// The direction is set before Step, which reads it. The first step happens at once, so a short tap
// changes the count by one, and the next is due 30 frames after the press.
void ItemSellDetail::StartRepeat(int direction) {
  OnRelease();
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_nRepeat = direction;
  m_nPressFrame = Time::frameCount();
  m_nWait = 30;
  m_nStepSize = 1;
  if (!Step()) {
    m_nRepeat = 0;
    return;
  }
  m_nNextStep = static_cast<std::uint64_t>(m_nWait);
}

// From the press, single steps fall on frames 0, 30, 45, 52 and 55 as the wait goes 30, 15, 7, 3,
// 1. From frame 56 on, each frame takes a big step.
void ItemSellDetail::Update() {
  if (m_nRepeat == 0) return;
  const std::uint64_t elapsed = Time::frameCount() - m_nPressFrame;
  if (elapsed < m_nNextStep) return;
  // The wait just ended: halve it; once it was down to one frame, every frame steps by 5 (or
  // by 10 from a maximum of 501).
  if (m_nWait > 1) {
    m_nWait /= 2;
  } else {
    m_nWait = 1;
    m_nStepSize = m_nItemMaxCount < 501 ? 5 : 10;
  }
  if (!Step()) {
    m_nRepeat = 0;
    return;
  }
  // Counted from the current frame, so a late update does not cause a burst of catch-up steps.
  m_nNextStep = elapsed + static_cast<std::uint64_t>(m_nWait);
}

// Update takes no steps after release, so a panel hidden in mid-hold does not resume the hold when
// it is shown again.
void ItemSellDetail::OnDisable() { OnRelease(); }

void ItemSellDetail::OnPressMinus() { StartRepeat(-1); }
void ItemSellDetail::OnPressPlus() { StartRepeat(1); }
void ItemSellDetail::OnRelease() { m_nRepeat = 0; }

// Jumps once and starts no repeat, so holding the button has no further effect.
void ItemSellDetail::OnPressMax() {
  OnRelease();
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nItemMaxCount < 1) {
    log::Info("count picker", "nothing can be bought: the maximum is below 1");
    SetPrice();
    return;
  }
  m_nItemCount = m_nItemMaxCount;
  SetPrice();
}

void ItemSellDetail::OnClickSell() {
  OnRelease();
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The popup gets the object and a method name; the sale itself waits for ProcessSell.
  PopupUI::Instance().Show("", Localization::Get("SELL_CONFIRM"), 2, &gameObject(), "ProcessSell");
}

// Reads the count at confirmation time and leaves the panel open, unlike a purchase.
void ItemSellDetail::ProcessSell() {
  const int number = m_nItemCount * m_nitemCountDelta;
  if (number < 1) {
    log::Info("count picker", Format("no sale of {0}: nothing is chosen", m_strItemId));
    return;
  }
  if (!onSell) {
    log::Info("count picker", Format("sale of {0} x {1} confirmed with no seller to take it", m_strItemId, number));
    return;
  }
  onSell(number);
}

void ItemSellDetail::OnClickBuy() {
  OnRelease();
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The count is at least 1 here even with nothing affordable, so the maximum is what has to be
  // tested.
  if (m_nItemMaxCount < 1) {
    log::Info("count picker", "nothing can be bought: the maximum is below 1");
    return;
  }
  const int number = m_nItemCount * m_nitemCountDelta;
  if (onBuy) onBuy(number);
  else log::Info("count picker", Format("purchase of {0} x {1} with no shop to take it", m_strItemId, number));
  // The panel closes after the callback has run, and also when no callback is set.
  gameObject().SetActive(false);
}

void ItemSellDetail::Hide() {
  OnRelease();
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}
