/*
 * Shows one option card over the hero card and lets the player equip, replace, upgrade or release
 * it. Of finds or builds the popup, Show and ShowReplace set the card id and the mode, and
 * OnClickButton picks the action from the tapped object's name. Equipping and releasing send a
 * command whose answer returns by method name, and a good answer refreshes the hero card and hides
 * the popup. The release price is worked out again at each step, from the price row and the
 * running events, and is not stored.
 */
#include "inventory/optioncards/OptionCardInfoScript.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/widgets/OptionCardFace.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/InventoryCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace inventory {
namespace {

constexpr const char* kArea = "option card popup";
// The popup's widgets sit above everything of the hero card (its own go up to about 20).
constexpr int kDepth = 40;
constexpr int kWidth = 600;

// The whole number after a price code's first letter; nothing when there is none.
std::optional<std::int64_t> CodeNumber(std::string_view code) {
  // A code needs its letter and at least one digit, so an empty or one-letter code has no number.
  if (code.size() < 2) return std::nullopt;
  std::int64_t n = 0;
  for (char ch : code.substr(1)) {
    // The size test runs before the next digit is added, so n stays at or below 1000000009 and
    // cannot overflow. "G300" gives 300, while "G3x" gives nothing.
    if (ch < '0' || ch > '9' || n > 100000000) return std::nullopt;
    n = n * 10 + (ch - '0');
  }
  return n;
}

// Accepts one to nine plain digits, so a sign, a blank or a decimal point is refused and the value
// fits a 32-bit int.
bool WholeGems(const std::string& text) {
  if (text.empty() || text.size() > 9) return false;
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// On the release item's button: a tap on the greyed button (which calls nothing) is refused
// aloud, with the affordability test's own message.
class ReleaseItemRefusal : public engine::Component, public engine::ui::TouchReceiver {
  // Sits on the same object as the item button and acts when that button is disabled. With the
  // button enabled it returns at once and leaves the tap to OnClickButton, so one tap is not
  // handled twice.
  ENGINE_COMPONENT(ReleaseItemRefusal, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ReleaseItemRefusal>&) {}
  void OnTouchClick() override {
    const auto* b = GetComponent<engine::ui::Button>();
    if (!b || b->isEnabled()) return;
    engine::log::Info(kArea, "no release item held; the release is refused");
    // The result is not needed, as the refusal is already known here; the call is made for the
    // message it shows.
    CUtils::CheckBeforeBuy("P48_1", true);
  }
};

void SetShown(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// One shared set of hooks, made at the first call. showUpgrade is filled from outside, and the
// Upgrade button tests it before the call, so the popup also works while it is empty.
OptionCardSlotScreens& OptionCardSlotScreens::Current() {
  static OptionCardSlotScreens screens;
  return screens;
}

// These names are used as strings by the gem button, the quest save, the confirm popup and the
// server commands. A renamed method needs its string changed here and at the place that passes it.
void OptionCardInfoScript::Bind(engine::ClassBinder<OptionCardInfoScript>& b) {
  b.Method("OnClickButton", &OptionCardInfoScript::OnClickButton);
  b.Method("OnClickRelease", &OptionCardInfoScript::OnClickRelease);
  b.Method("OnClickClose", &OptionCardInfoScript::OnClickClose);
  b.Method("ReleaseByGem", &OptionCardInfoScript::ReleaseByGem);
  b.Method("Equip", &OptionCardInfoScript::Equip);
  b.Method("ResultEquipOptionCard", &OptionCardInfoScript::ResultEquipOptionCard);
  b.Method("ResultReleaseOptionCard", &OptionCardInfoScript::ResultReleaseOptionCard);
  b.Method("ErrorRelease", &OptionCardInfoScript::ErrorRelease);
}

// --- Prices ---

std::string OptionCardInfoScript::ReleaseRowPrice() {
  // A missing row and a row without data both give an empty string, which the release steps take
  // as no price.
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(kReleaseRow);
  return row && *row ? (*row)->strPrice : std::string();
}

std::string OptionCardInfoScript::ReleasePrice() {
  // The row's price is the starting value and an active release event replaces it. Events do not
  // add up, the last usable one in the list wins: a row of "G300" with events of 200 and then 150
  // gives "G150".
  std::string price = ReleaseRowPrice();
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::OPTION_UNSET || !CUtils::IsEventActiveByEventInfo(e)) continue;
    if (!WholeGems(e.strValue2)) {
      engine::log::Info(kArea, "release event " + std::to_string(e.nId) + " names no gem amount; skipped");
      continue;
    }
    price = "G" + e.strValue2;
  }
  return price;
}

// Both codes lose their first letter before they are compared, and the division drops the
// fraction: "G300" against "G200" is 100 * 100 / 300, shown as 33. A row price that is missing,
// unreadable or zero gives 0, which also keeps the division from running on zero.
int OptionCardInfoScript::DiscountPercent(std::string_view rowPrice, std::string_view eventPrice) {
  const std::int64_t base = CodeNumber(rowPrice).value_or(0);
  const std::int64_t event = CodeNumber(eventPrice).value_or(0);
  if (base == 0) return 0;
  return static_cast<int>((base - event) * 100 / base);
}

// --- Building ---

OptionCardInfoScript& OptionCardInfoScript::Of(heroes::HeroDetailUI& card) {
  // The camera is looked for among inactive children too, so a hidden hero card is found as well.
  // The popup hangs under it by a fixed name, and a later call for the same card returns the popup
  // built earlier.
  engine::ui::UICamera* cam = card.gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  GameObject* root = cam ? &cam->gameObject() : &card.gameObject();
  engine::Transform* t = root->transform().Find("OptionCardInfo");
  GameObject* group = t ? &t->gameObject() : GameObject::Create("OptionCardInfo", root);
  if (auto* mine = group->GetComponent<OptionCardInfoScript>()) return *mine;
  auto* popup = group->AddComponent<OptionCardInfoScript>();
  popup->Build(card);
  return *popup;
}

void OptionCardInfoScript::Build(heroes::HeroDetailUI& card) {
  // A second run would add another full set of widgets under the same object and push six more
  // stars into the list.
  if (m_built) return;
  m_built = true;
  m_card = &card;
  GameObject* self = &gameObject();
  // Its own camera, put on top as it opens: the popup draws over the card's hero figure (which
  // the card's camera draws after its widgets) and is asked for touches before the card.
  m_camera = layerui::MakeCamera(self, heroes::HeroDetailUI::kDepth);
  GameObject* ui = &m_camera->gameObject();
  auto press = [self](const char* name, GameObject* parent, engine::Vec3 pos, int w, const std::string& caption) {
    engine::ui::Button* b = layerui::MakeButton(name, parent, pos, w, 64, caption, nullptr, nullptr, kDepth + 6);
    GameObject* o = &b->gameObject();
    // The handler passes the button's own object, because OnClickButton tells the buttons apart by
    // name. The name given to press therefore decides what the button does, and the caption plays
    // no part in it.
    b->AddOnClick([self, o] {
      if (auto* p = self->GetComponent<OptionCardInfoScript>()) p->OnClickButton(o);
    });
    return o;
  };
  // The shade takes every touch the popup leaves, so nothing of the card under it reacts.
  layerui::MakeSprite("Shade", ui, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, kDepth)
      ->SetTouchable(true);
  m_body = GameObject::Create("Body", ui);
  // The tween scales the body and not the whole popup, so the shade stays at full size while the
  // board grows from 0.9 to 1.
  m_tweenPopup = m_body->AddComponent<engine::ui::TweenScale>();
  m_tweenPopup->from = {0.9f, 0.9f, 1};
  m_tweenPopup->to = {1, 1, 1};
  m_tweenPopup->duration = 0.15f;
  i_spritePopupBG = layerui::MakeSprite("PopupBG", m_body, {0, 0, 0}, kWidth, kPickedHeight, "popup_board",
                                        Color{0.12f, 0.13f, 0.18f, 1}, kDepth + 1);
  i_spritePopupBG->SetTouchable(true);

  // The top block: close, the card face, title, level and description.
  GameObject* top = GameObject::Create("Top", m_body);
  press("Close", top, {250, -40, 0}, 64, "X");
  i_spBG = layerui::MakeSprite("CardBG", top, {-170, -150, 0}, 170, 170, "", Color::White(), kDepth + 2);
  i_spIcon = layerui::MakeSprite("CardIcon", top, {-170, -140, 0}, 120, 120, "", Color::White(), kDepth + 3);
  GameObject* stars = GameObject::Create("Rarity", top);
  stars->transform().SetLocalPosition({-220, -215, 0});
  i_gridRarity = stars->AddComponent<engine::ui::Grid>();
  i_gridRarity->cellWidth = 20;
  i_gridRarity->cellHeight = 20;
  // The star sprites are stored in the order of their names, 1 to 6, and SetOptionInfo hands that
  // list to the card face together with the grid.
  for (int k = 1; k <= 6; ++k)
    i_spriteRarity.push_back(layerui::MakeSprite(std::to_string(k).c_str(), stars, {0, 0, 0}, 18, 18,
                                                 "team_thumb_star_gold", Color::White(), kDepth + 4));
  i_labelOptionTitle = layerui::MakeLabel("Title", top, {90, -100, 0}, 330, 44, 28, kDepth + 2);
  i_labelOptionLv = layerui::MakeLabel("Level", top, {90, -150, 0}, 330, 36, 24, kDepth + 2,
                                       Color{0.45f, 0.96f, 0.99f, 1});
  i_labelOptionDesc = layerui::MakeLabel("Desc", top, {90, -210, 0}, 330, 70, 20, kDepth + 2,
                                         Color{0.85f, 0.86f, 0.9f, 1});
  i_objEffect = GameObject::Create("Effect", top);

  // The middle block: what equipping does.
  GameObject* middle = GameObject::Create("Middle", m_body);
  i_labelDescGain = layerui::MakeLabel("DescGain", middle, {0, 0, 0}, 520, 60, 22, kDepth + 2);
  i_labelDescGain->SetText(Localization::Get("OPTION_CARD_EQUIP_DESC"));
  i_labelDescReplace = layerui::MakeLabel("DescReplace", middle, {0, -60, 0}, 520, 60, 22, kDepth + 2,
                                          Color{1.0f, 0.7f, 0.45f, 1});
  i_labelDescReplace->SetText(Localization::Get("OPTION_CARD_REPLACE_DESC"));

  // The button row at the bottom edge; the release marker sits on the Release button.
  i_objButtons = GameObject::Create("Buttons", m_body);
  i_btnOK = press("OK", i_objButtons, {-140, 0, 0}, 240, Localization::Get("BUTTON_OK"));
  i_btnCancel = press("Cancel", i_objButtons, {140, 0, 0}, 240, Localization::Get("BASIC_CANCEL"));
  i_btnReplace = press("Replace", i_objButtons, {-190, 0, 0}, 170, Localization::Get("OPTION_CARD_REPLACE"));
  i_btnUpgrade = press("Upgrade", i_objButtons, {0, 0, 0}, 170, Localization::Get("BUTTON_OPTION_UPGRADE"));
  i_btnRelease = press("Release", i_objButtons, {190, 0, 0}, 170, Localization::Get("OPTION_CARD_RELEASE"));
  // The markers lie over their buttons' corners, beside them in the tree, so a tap on a button
  // is always the button's.
  i_objReleaseEvent = GameObject::Create("ReleaseEvent", i_objButtons);
  i_objReleaseEvent->transform().SetLocalPosition({245, 40, 0});
  layerui::MakeSprite("Tag", i_objReleaseEvent, {0, 0, 0}, 76, 32, "option_release_tag", Color{0.85f, 0.2f, 0.25f, 1},
                      kDepth + 8);
  i_labelReleaseEventLabel = layerui::MakeLabel("Label", i_objReleaseEvent, {0, 0, 0}, 70, 28, 20, kDepth + 9);

  // The release sub-popup over the popup.
  i_objReleaseInfoPopup = GameObject::Create("ReleaseInfoPopup", ui);
  GameObject* rel = i_objReleaseInfoPopup;
  m_tweenRelease = rel->AddComponent<engine::ui::TweenScale>();
  m_tweenRelease->from = {0.9f, 0.9f, 1};
  m_tweenRelease->to = {1, 1, 1};
  m_tweenRelease->duration = 0.15f;
  layerui::MakeSprite("Shade", rel, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.5f}, kDepth + 10)
      ->SetTouchable(true);
  layerui::MakeSprite("BG", rel, {0, 0, 0}, 560, 420, "popup_board", Color{0.15f, 0.16f, 0.22f, 1}, kDepth + 11)
      ->SetTouchable(true);
  layerui::MakeLabel("Title", rel, {0, 165, 0}, 480, 40, 28, kDepth + 12)
      ->SetText(Localization::Get("OPTION_CARD_RELEASE"));
  i_labelReleaseDesc = layerui::MakeLabel("Desc", rel, {0, 90, 0}, 500, 80, 22, kDepth + 12);
  i_spriteReleasePriceIcon = layerui::MakeSprite("PriceIcon", rel, {-60, 10, 0}, 56, 56, "gem", Color::White(),
                                                 kDepth + 12);
  i_labelReleasePrice = layerui::MakeLabel("Price", rel, {40, 10, 0}, 160, 40, 28, kDepth + 12);
  engine::ui::Button* gem = layerui::MakeButton("ReleaseGem", rel, {-135, -80, 0}, 230, 64,
                                                Localization::Get("OPTION_CARD_RELEASE_GEM"), nullptr, nullptr,
                                                kDepth + 13);
  // This button goes straight to OnClickRelease and not through OnClickButton, which has no case
  // for its name.
  gem->AddOnClick(self, "OnClickRelease");
  i_objPopupReleaseEvent = GameObject::Create("PopupReleaseEvent", rel);
  i_objPopupReleaseEvent->transform().SetLocalPosition({-45, -40, 0});
  layerui::MakeSprite("Tag", i_objPopupReleaseEvent, {0, 0, 0}, 76, 32, "option_release_tag",
                      Color{0.85f, 0.2f, 0.25f, 1}, kDepth + 15);
  i_labelPopupReleaseEventLabel = layerui::MakeLabel("Label", i_objPopupReleaseEvent, {0, 0, 0}, 70, 28, 20,
                                                     kDepth + 16);
  GameObject* item = press("Item", rel, {135, -80, 0}, 230, Localization::Get("OPTION_CARD_RELEASE_ITEM"));
  i_buttonReleaseItem = item->GetComponent<engine::ui::Button>();
  item->AddComponent<ReleaseItemRefusal>();
  // press makes its widgets for the main popup, at kDepth + 6 for the button, which lies under the
  // sub-popup's shade at + 10 and board at + 11. Raising them by 7 brings the button to + 13,
  // level with the gem button. The Cancel button below needs the same lift.
  for (auto* w : item->GetComponentsInChildren<engine::ui::Widget>(true)) w->SetDepth(w->depth() + 7);
  i_labelReleaseItemCount = layerui::MakeLabel("ItemCount", rel, {135, -135, 0}, 230, 30, 18, kDepth + 12,
                                               Color{0.8f, 0.82f, 0.88f, 1});
  // It shares its name with the Cancel of the main row, so a tap here closes the whole popup and
  // not just the release part, and button("Cancel") finds the one in the row.
  GameObject* back = press("Cancel", rel, {0, -175, 0}, 200, Localization::Get("BASIC_CANCEL"));
  for (auto* w : back->GetComponentsInChildren<engine::ui::Widget>(true)) w->SetDepth(w->depth() + 7);
  rel->SetActive(false);
  // Place looks up Top, Middle and the button row, so it has to come after they are made.
  Place(kPickedHeight);
  gameObject().SetActive(false);
}

void OptionCardInfoScript::Place(int height) {
  i_spritePopupBG->SetHeight(height);
  // The body is centred on its origin, so the blocks hang from half the height. At a height of 600
  // Top sits at 300, Middle at -30 and the buttons at -240; a taller board widens the gap between
  // Middle and the buttons.
  const float top = static_cast<float>(height) / 2.0f, bottom = -top;
  m_body->transform().Find("Top")->SetLocalPosition({0, top, 0});
  m_body->transform().Find("Middle")->SetLocalPosition({0, top - 330, 0});
  i_objButtons->transform().SetLocalPosition({0, bottom + 60, 0});
}

GameObject* OptionCardInfoScript::button(std::string_view name) const {
  // The popup's own buttons first (the row's, then the sub-popup's item button), then any
  // button of that name in the popup, the first in tree order.
  for (GameObject* o : {i_btnOK, i_btnCancel, i_btnReplace, i_btnUpgrade, i_btnRelease})
    if (o && o->name() == name) return o;
  if (name == "Item" && i_buttonReleaseItem) return &i_buttonReleaseItem->gameObject();
  for (engine::ui::Button* b : gameObject().GetComponentsInChildren<engine::ui::Button>(true))
    if (b->gameObject().name() == name) return &b->gameObject();
  return nullptr;
}

heroes::HeroDetailUI* OptionCardInfoScript::Card() const { return m_card.Get(); }

// Falls back to 0 when the hero card is gone. Equip and SendRelease test the card before they ask,
// so they do not send that fallback.
int OptionCardInfoScript::SlotPosition() const {
  heroes::HeroDetailUI* card = Card();
  return card ? heroes::HeroCardParts::Of(*card).slots->OptionSelectPosition() : 0;
}

// --- Opening ---

void OptionCardInfoScript::Show(int nOptionId, bool isReplace, bool isEnableChange) {
  // The release sub-popup could still be open from the card shown before, so each opening starts
  // with it hidden.
  SetShown(i_objReleaseInfoPopup, false);
  m_nOption = nOptionId;
  m_isReplace = isReplace;
  m_isEnableChange = isEnableChange;
  gameObject().SetActive(true);
  ModalLayerRules::SetCameraToTop(m_camera);
  // Cancels a back-key close left over from an earlier showing, which would otherwise shut this
  // one.
  m_fCloseDelay = -1.0f;
  Place(isEnableChange ? (isReplace ? kWornHeight : kPickedHeight) : kLockedHeight);
  SetShown(i_objButtons, isEnableChange);
  // This call shows or hides Upgrade by the card's level, and the test further down can only hide
  // it again. It must run first, or a picked card of a fitting level would keep an Upgrade button.
  SetOptionInfo(nOptionId);
  SetShown(i_objEffect, false);
  SetShown(&i_labelDescGain->gameObject(), !isReplace);
  SetShown(i_btnOK, !isReplace);
  SetShown(i_btnCancel, !isReplace);
  SetShown(&i_labelDescReplace->gameObject(), isReplace);
  SetShown(i_btnReplace, isReplace);
  // Only the card in the slot can leave it.
  SetShown(i_btnRelease, isReplace);
  SetShown(i_objReleaseEvent, false);
  SetShown(i_objPopupReleaseEvent, false);
  // The discount tags belong to the release buttons, so they are worked out for a worn card only.
  // They appear when the price in force differs from the row's price, and both tags carry the same
  // text.
  if (isReplace) {
    const std::string rowPrice = ReleaseRowPrice(), price = ReleasePrice();
    if (price != rowPrice) {
      const std::string text = Format("{0}%", DiscountPercent(rowPrice, price));
      i_labelReleaseEventLabel->SetText(text);
      i_labelPopupReleaseEventLabel->SetText(text);
      SetShown(i_objReleaseEvent, true);
      SetShown(i_objPopupReleaseEvent, true);
    }
  }
  if (!(isReplace && isEnableChange)) SetShown(i_btnUpgrade, false);
  m_tweenPopup->ResetToBeginning();
  m_tweenPopup->PlayForward();
  engine::log::Trace(kArea, Format("card {0}{1}{2}", nOptionId, isReplace ? " in the slot" : " picked",
                                   isEnableChange ? "" : ", no changes"));
}

void OptionCardInfoScript::ShowReplace(const std::string& strOptionCard, bool bEmptySlot) {
  // The list's key may carry a suffix after an underscore, which is cut off: "12320_3" gives
  // 12320. Without an underscore the whole text is used. Text that yields no positive number opens
  // nothing.
  const std::string id = strOptionCard.substr(0, strOptionCard.find('_'));
  const int optionId = CUtils::ParseInt(id);
  if (optionId <= 0) {
    engine::log::Warning(kArea, "the held-card list gave \"" + strOptionCard + "\", no card");
    return;
  }
  Show(optionId, false, true);
  // Show has just hidden this line, as the picked card is not the one in the slot. It is turned on
  // afterwards to tell that the slot's present card will be replaced.
  if (!bEmptySlot) SetShown(&i_labelDescReplace->gameObject(), true);
}

void OptionCardInfoScript::SetOptionInfo(int nOptionId) {
  const OptionInfo* card = OptionCardFace::Find(nOptionId);
  OptionCardFace face;
  face.cover = i_spBG;
  face.icon = i_spIcon;
  face.stars = i_spriteRarity;
  face.starGrid = i_gridRarity;
  face.Draw(nOptionId, card);
  i_labelOptionTitle->SetText(CUtils::GetOptionNameWithoutLevel(nOptionId));
  i_labelOptionLv->SetText(card ? CUtils::GetOptionLevel(*card) : std::string());
  i_labelOptionDesc->SetText(card ? CUtils::GetOptionDesc(*card) : std::string());
  // A card missing from the table counts as level 0 and so gets no Upgrade button; levels 20 to 25
  // do.
  const int level = card ? card->nLevel : 0;
  SetShown(i_btnUpgrade, level >= 20 && level < 26);
}

// The card id and the mode are kept, and the Upgrade branch relies on that: it reads m_nOption
// after this call.
void OptionCardInfoScript::Hide() {
  gameObject().SetActive(false);
  SetShown(i_objReleaseInfoPopup, false);
}

void OptionCardInfoScript::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Hide();
}

// --- Buttons ---

void OptionCardInfoScript::OnClickButton(GameObject* button) {
  if (!button) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string& name = button->name();
  heroes::HeroDetailUI* card = Card();
  if (name == "OK") {
    // With a quest to save, the return leaves the equipping to the answer, so the command is not
    // sent twice. Without a quest, or with no lobby, Equip runs directly.
    if (CUtils::CheckQuest(static_cast<int>(QuestType::USE_OPTIONCARD), 1, 0, 0)) {
      // The quest save goes first; its answer calls Equip.
      if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) return lobby->SaveQuest(&gameObject(), "Equip", "", "");
      engine::log::Info(kArea, "no lobby to save the quests; the card is equipped at once");
    }
    Equip();
  } else if (name == "Replace") {
    const OptionInfo* shown = OptionCardFace::Find(m_nOption);
    // A worn card of level 21 or more cannot be swapped out: the toast shows and the popup stays
    // open. Level 20 still passes.
    if (shown && shown->nLevel >= 21) {
      ToastUI::Instance().Show(Localization::Get("OP_UPGRADE_REPLACE_ERROR"));
      return;
    }
    if (card) heroes::HeroCardParts::Of(*card).slots->ShowOptionCardList();
    Hide();
  } else if (name == "Upgrade") {
    // Slot and hero id are read before the popup and the hero card are hidden, so the upgrade
    // screen gets the values of the card as it was open. With no hero card both are 0.
    const int slot = SlotPosition();
    const int invenId = card ? card->HeroData().nId : 0;
    Hide();
    if (card) card->Hide();
    if (const auto& upgrade = OptionCardSlotScreens::Current().showUpgrade)
      upgrade(&gameObject(), m_nOption, invenId, slot);
    else
      engine::log::Info(kArea, Format("CardUpgradeUI.Show {0} on hero {1} slot {2}: no screen installed", m_nOption,
                                      invenId, slot));
  } else if (name == "Release") {
    ShowReleaseInfoPopup();
  } else if (name == "Item") {
    if (!CUtils::CheckBeforeBuy("P48_1", true)) {
      engine::log::Info(kArea, "no release item held; the release is refused");
      return;
    }
    // The price argument carries an item code here, where the gem release passes a bare number.
    // The check above uses the code with its count, "P48_1", and the command the code alone.
    SendRelease("P48");
  } else if (name == "Cancel" || name == "Close") {
    Hide();
  }
}

void OptionCardInfoScript::Equip() {
  heroes::HeroDetailUI* card = Card();
  // Equip is also called by name from the quest answer, which can arrive after the hero card is
  // gone, so it tests the card again. The slot is the one selected at the time of sending.
  if (!card || m_nOption <= 0) {
    engine::log::Warning(kArea, "no hero card or no card to equip");
    return;
  }
  const HeroInfo& hero = card->HeroData();
  CWWWConnect::Instance().Connect(net::inventory::UseOptionText(m_nOption, hero.nId, SlotPosition(), hero.nHeroId),
                                  &gameObject(), "ResultEquipOptionCard", "");
}

void OptionCardInfoScript::ShowReleaseInfoPopup() {
  SetShown(i_objReleaseInfoPopup, true);
  m_tweenRelease->ResetToBeginning();
  m_tweenRelease->PlayForward();
  // The icon, the description and the amount come from one reading of the price, so they agree
  // with each other even if an event ends meanwhile.
  const std::string price = ReleasePrice();
  CThumbnailManager::Instance().SetEtcThumb(i_spriteReleasePriceIcon, CUtils::GetPriceIconName(price));
  // The icon differs by price, so the sprite first takes the new image's own size and is then
  // fitted to 56; the other way round the fitted size would be lost.
  i_spriteReleasePriceIcon->MakePixelPerfect();
  CUtils::ResizeSprite(*i_spriteReleasePriceIcon, 56, false);
  const int amount = CUtils::GetPrice(price);
  i_labelReleaseDesc->SetText(Format(Localization::Get("OPTION_CARD_RELEASE_DESC"), amount));
  i_labelReleasePrice->SetText(Format("x{0:N0}", amount));
  const int held = CUtils::GetItemCount(kReleaseItem);
  i_labelReleaseItemCount->SetText(Format(Localization::Get("RELEASE_ITEM_COUNT"), held));
  const bool usable = held >= 1;
  // A disabled button does not call OnClickButton, and ReleaseItemRefusal on the same object
  // answers the tap in its place.
  i_buttonReleaseItem->SetEnabled(usable);
  if (auto* face = i_buttonReleaseItem->GetComponent<engine::ui::Sprite>())
    face->SetSpriteName(usable ? "00_button_gold_blue_s" : "00_button_gold_gray_s");
}

void OptionCardInfoScript::OnClickRelease() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string price = ReleasePrice();
  // A price needs its letter and something after it. This also keeps substr(1) below from being
  // called on an empty string, which would throw.
  if (price.size() < 2) {
    engine::log::Warning(kArea, "no release price (row " + std::string(kReleaseRow) + "); the release is refused");
    return;
  }
  // Nothing is sent yet: ReleaseByGem is passed by name, and the sending waits for that call.
  PopupUI::Instance().Show("", Format(Localization::Get("OPTION_RELEASE_CONFIRM"), price.substr(1)), 2, &gameObject(),
                           "ReleaseByGem");
}

void OptionCardInfoScript::ReleaseByGem() {
  // Read again and not carried over from the question, so an event that starts or ends while the
  // question is open changes the amount checked and sent.
  const std::string price = ReleasePrice();
  if (price.size() < 2) {
    engine::log::Warning(kArea, "no release price; the release is refused");
    return;
  }
  if (!CUtils::CheckBeforeBuy(price, true)) {
    engine::log::Info(kArea, "too few gems for the release (" + price + ")");
    return;
  }
  // The command takes the amount without its letter: "G300" is sent as "300".
  SendRelease(price.substr(1));
}

void OptionCardInfoScript::SendRelease(const std::string& price) {
  heroes::HeroDetailUI* card = Card();
  // Without the hero card there is no hero or slot to name, so nothing is sent. Both ways of
  // paying end here, and they differ in the price text alone.
  if (!card) return;
  const HeroInfo& hero = card->HeroData();
  CWWWConnect::Instance().Connect(net::inventory::UnsetOptionText(hero.nId, SlotPosition(), price, hero.nHeroId,
                                                                  m_nOption),
                                  &gameObject(), "ResultReleaseOptionCard", "ErrorRelease");
}

// --- Answers ---

void OptionCardInfoScript::ResultEquipOptionCard(const std::string&) {
  // The answer's text is not read; the hero card is refreshed before the popup over it goes away.
  if (heroes::HeroDetailUI* card = Card()) card->Refresh();
  Hide();
}

void OptionCardInfoScript::ResultReleaseOptionCard(const std::string&) {
  Hide();
  if (heroes::HeroDetailUI* card = Card()) card->Refresh();
  // A release is paid for with gems or an item, so the lobby's player panel is refreshed too when
  // there is a lobby.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

// The popup stays open after a refusal, so the player can try again or pay the other way.
void OptionCardInfoScript::ErrorRelease(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void OptionCardInfoScript::Update() {
  // A back key closes the popup a tenth of a second after the press, through OnClickClose, so it
  // sounds like a tap on Close. Presses during the wait are ignored. A new one counts only while
  // this popup's camera takes input and no tutorial runs.
  if (m_fCloseDelay >= 0.0f) {
    m_fCloseDelay -= engine::Time::unscaledDeltaTime();
    if (m_fCloseDelay < 0.0f) OnClickClose();
    return;
  }
  if (!ModalLayerBackKeyPressed() || !ModalLayerRules::IsCollisionEnabled(m_camera) || ModalLayerRules::InTutorial())
    return;
  m_fCloseDelay = 0.1f;
}

}  // namespace inventory
