/*
 * Lets the player pick one of several offered heroes. GetServerData hides the page's contents and
 * asks for the offer; SetInfo fills the slots and keeps two parallel lists, the offer's idx and
 * the hero id. A tap on a slot sets m_nIndex and opens the sub-popup, from which OnClickBuy asks
 * for confirmation, ProcessBuy sends the idx, and SuccessBuy or FailedBuy takes the answer. These
 * steps run at separate times, joined by method names and by m_nIndex, so each one that uses the
 * index tests HasChosenSlot first.
 */
#include "shop/offers/SuperChoicePopupDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "gameui/figures/HeroFigure.h"
#include "heroes/card/HeroThumbScript.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/OfferCommands.h"
#include "shop/offers/ShopUI2.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kSuperChoicePopupDetailArea = "hero choice";
}

// The server requests and the confirm popup name these methods as text, so a changed binding has
// to be changed in those calls too.
void SuperChoicePopupDetail::Bind(ClassBinder<SuperChoicePopupDetail>& b) {
  b.Method("SetInfo", &SuperChoicePopupDetail::SetInfo);
  b.Method("ProcessBuy", &SuperChoicePopupDetail::ProcessBuy);
  b.Method("SuccessBuy", &SuperChoicePopupDetail::SuccessBuy);
  b.Method("FailedBuy", &SuperChoicePopupDetail::FailedBuy);
  b.Method("OnClickDetailPopup", &SuperChoicePopupDetail::OnClickDetailPopup);
}

SuperChoicePopupDetail* SuperChoicePopupDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("SuperChoicePopup", &parent);
  // Made switched off: the page asks for the offer when it is shown, not when it is made.
  root->SetActive(false);
  auto* d = root->AddComponent<SuperChoicePopupDetail>();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 640, 620, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 1);
  d->i_textureTitle = layerui::MakeSprite("Title", root, {0, 250, 0}, 420, 80, "title_super6",
                                          Color::FromBytes(0x80, 0x50, 0xc0), 2);
  layerui::MakeLabel("TitleLabel", root, {0, 250, 0}, 420, 50, 32, 3, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SUPER_CHOICE_TITLE"));
  d->i_objBody = GameObject::Create("Body", root);
  // Slot 1, for example, stands at x -210 + 140 = -70. The cells are made once, blank, and
  // refilled by SetInfo.
  for (int i = 0; i < kSlots; ++i) {
    auto* cell = heroes::HeroThumbScript::MakeCell(*d->i_objBody, Format("Slot{0}", i));
    cell->transform().SetLocalPosition({-210.0f + 140.0f * static_cast<float>(i), 60, 0});
    cell->SetBlank();
    d->i_objHeros.push_back(cell);
  }
  layerui::MakeButton("Close", root, {0, -240, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                      [] { ShopUI2::Instance().OnPressCancel(); });
  // The sub-popup of one slot: its figure (a tap plays an animation), name, stars, the hero
  // card and the pick.
  Sprite* detail = layerui::MakeSprite("DetailPopup", root, {0, 0, 0}, 600, 700, "popup_frame",
                                       Color::FromBytes(0x24, 0x28, 0x3c), 30);
  detail->SetTouchable(true);
  d->i_objDetailPopup = &detail->gameObject();
  d->i_objDetailPopup->AddComponent<Panel>()->SetDepth(40);  // over the page's slots
  d->i_tweenDetail = d->i_objDetailPopup->AddComponent<TweenScale>();
  d->i_tweenDetail->from = {0.9f, 0.9f, 1.0f};
  d->i_tweenDetail->to = {1.0f, 1.0f, 1.0f};
  d->i_tweenDetail->duration = 0.15f;
  d->i_labelTitle = layerui::MakeLabel("HeroName", d->i_objDetailPopup, {0, 318, 0}, 520, 46, 30, 32);
  d->i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  GameObject* figure = GameObject::Create("Hero", d->i_objDetailPopup);
  figure->transform().SetLocalPosition({0, 90, 0});
  d->i_hero = figure->AddComponent<figure::Figure>();
  d->i_hero->radius = 100.0f;
  Sprite* heroTap = layerui::MakeSprite("HeroTap", d->i_objDetailPopup, {0, 90, 0}, 220, 220, "", Color(0, 0, 0, 0),
                                        33);
  heroTap->SetTouchable(true);
  heroTap->gameObject().AddComponent<Button>()->AddOnClick([d] { d->OnClickHero(); });
  for (int i = 0; i < kStars; ++i)
    d->heroStars.push_back(layerui::MakeSprite("Star", d->i_objDetailPopup,
                                               {-75.0f + 30.0f * static_cast<float>(i), 240, 0}, 26, 26,
                                               "tessar_icon_star", Color::White(), 32));
  layerui::MakeButton(
      "HeroCard", d->i_objDetailPopup, {-140, -170, 0}, 240, 70, Localization::Get("SUPER_CHOICE_HERO_CARD"),
      [d] { d->OnClickHeroDetail(); }, nullptr, 34);
  layerui::MakeButton(
      "Pick", d->i_objDetailPopup, {140, -170, 0}, 240, 70, Localization::Get("SUPER_CHOICE_PICK"),
      [d] { d->OnClickBuy(); }, nullptr, 34);
  layerui::MakeButton(
      "DetailClose", d->i_objDetailPopup, {0, -280, 0}, 240, 66, Localization::Get("BASIC_CLOSE"),
      [d] { d->OnClickClose(); }, nullptr, 34);
  d->i_objDetailPopup->SetActive(false);
  return d;
}

// Builds the record from the id and fixed values, without looking at the player's own heroes.
// Thumbnail, stars, name and warning text all come from here and so agree. The hero card gets the
// same 1 and 6 in OnClickHeroDetail; keep the two in step.
HeroInfo SuperChoicePopupDetail::OfferedHero(int heroId) {
  return CGameManager::Instance().GenerateHeroInfoData(heroId, 1, 6, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
}

// Chooses each star's sprite from three numbers. Stars from m up are hidden, those from f up
// compare with the rarity, and those below f show the fusion count. With m 6, r 3 and f 1, star 0
// is star3, stars 1 and 2 are the plain star, and 3 to 5 are star2. With m 6, r 4 and f 6, stars 0
// and 1 are star4, since i < 6 - 4, and 2 to 5 are star3.
void SuperChoicePopupDetail::SetHeroStar(const HeroInfo& hero, const std::vector<Sprite*>& stars) {
  const int m = hero.nMaxEvolutionRarirty;
  const int f = hero.nFusionCount;
  const int r = hero.nRarity;
  for (std::size_t k = 0; k < stars.size(); ++k) {
    const int i = static_cast<int>(k);
    Sprite* star = stars[k];
    star->gameObject().SetActive(i < m);
    if (i >= m) continue;
    const char* name = i >= f               ? (i < r ? "tessar_icon_star" : "tessar_icon_star2")
                       : r < f && i < f - r ? "tessar_icon_star4"
                                            : "tessar_icon_star3";
    star->SetSpriteName(name);
  }
}

// Both parts are hidden first, so the heroes of an earlier offer cannot be tapped while the
// request runs.
void SuperChoicePopupDetail::GetServerData() {
  i_objDetailPopup->SetActive(false);
  i_objBody->SetActive(false);
  CWWWConnect::Instance().Connect(net::offers::HeroChoiceMainText(), &gameObject(), "SetInfo", "");
}

void SuperChoicePopupDetail::SetInfo(const std::string& answer) {
  const auto read = net::offers::ReadHeroChoices(answer);
  if (!read) {
    // Nothing to choose from: the header is redrawn and the popup closes.
    log::Warning(kSuperChoicePopupDetailArea, "a hero-choice answer without its list: " + read.error());
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
    ShopUI2::Instance().Hide();
    return;
  }
  if (read->size() > i_objHeros.size())
    log::Info(kSuperChoicePopupDetailArea,
              Format("{0} heroes offered, {1} slots: the rest are not shown", read->size(), i_objHeros.size()));
  // The smaller count bounds all that follows: offers beyond the slots are dropped, and both lists
  // get the same length, which lets HasChosenSlot test only one of them.
  const std::size_t n = std::min(read->size(), i_objHeros.size());
  m_nChoiceIdx.assign(n, 0);
  m_nChoiceHeroes.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    heroes::HeroThumbScript* slot = i_objHeros[i];
    slot->gameObject().SetName(std::to_string(i));
    slot->SetHeroThumb(OfferedHero((*read)[i].hero));
    // A slot's tap opens its sub-popup; the cell drops its listeners when switched off.
    if (m_slotListeners.size() < i_objHeros.size()) m_slotListeners.assign(i_objHeros.size(), 0);
    // SetInfo can run again for the same cells, so the previous listener is removed first;
    // otherwise one tap could open the sub-popup twice. An id of 0 marks a slot that has had no
    // listener yet.
    slot->RemoveDidClick(m_slotListeners[i]);
    m_slotListeners[i] = slot->AddDidClick([this, i](heroes::HeroThumbScript&) {
      OnClickDetailPopup(std::to_string(i));
    });
    m_nChoiceIdx[i] = (*read)[i].idx;
    m_nChoiceHeroes[i] = (*read)[i].hero;
  }
  i_objBody->SetActive(true);
  // A one-time request: the flag is cleared before the sub-popup opens, so later answers leave it
  // closed.
  if (m_openFirst && n > 0) {
    m_openFirst = false;
    OnClickDetailPopup("0");
  }
}

// With 3 offers the indices 0 to 2 pass, and -1 or 3 fail. An index kept from a longer earlier
// offer also fails once it lies past the end of the new one.
bool SuperChoicePopupDetail::HasChosenSlot() const {
  return m_nIndex >= 0 && m_nIndex < static_cast<int>(m_nChoiceIdx.size());
}

void SuperChoicePopupDetail::OnClickDetailPopup(const std::string& slot) {
  m_nIndex = CUtils::ParseInt(slot);
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // An index outside the offer is set back to -1, so that the pick and the hero card find no
  // chosen slot.
  if (!HasChosenSlot()) {
    log::Info(kSuperChoicePopupDetailArea, "slot " + slot + " has no offered hero");
    m_nIndex = -1;
    return;
  }
  const int heroId = m_nChoiceHeroes[static_cast<std::size_t>(m_nIndex)];
  const HeroInfo hero = OfferedHero(heroId);
  SetHeroStar(hero, heroStars);
  i_objDetailPopup->SetActive(true);
  // The popup object is reused, so the tween is rewound at each opening; otherwise it would stay
  // at the end of its last run.
  i_tweenDetail->ResetToBeginning();
  i_tweenDetail->PlayForward();
  i_labelTitle->SetText(hero.strName);
  // Only the figure needs the design row: without it the name and stars are still shown and the
  // hero can still be picked.
  if (const HeroBaseInfo* row = herofigure::FindHero(heroId))
    herofigure::Setup(*i_hero, *row, {.skin = "normal", .renderQueue = 3100, .outlineWidth = 0.001f});
  else log::Warning(kSuperChoicePopupDetailArea, "no design row for the offered hero " + std::to_string(heroId));
}

void SuperChoicePopupDetail::OnClickHero() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowAnimation();
}

void SuperChoicePopupDetail::ShowAnimation() {
  if (!HasChosenSlot() || !i_hero->skeleton()) return;
  const int pick = Random::Range(0, 3);
  std::string name = pick == 2 ? "win" : pick == 1 ? "skill" : std::string();
  if (pick == 0) {
    // The attack animation depends on the hero's unit type and so needs the design row; without
    // one the plain "attack" is used.
    const HeroBaseInfo* row = herofigure::FindHero(m_nChoiceHeroes[static_cast<std::size_t>(m_nIndex)]);
    name = row ? CUtils::GetHeroDefaultAttackAni(row->nUnitType) : std::string("attack");
  }
  i_hero->SetAnimation(1, name, false);
}

void SuperChoicePopupDetail::OnClickHeroDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!HasChosenSlot()) return;
  const HeroBaseInfo* row = herofigure::FindHero(m_nChoiceHeroes[static_cast<std::size_t>(m_nIndex)]);
  if (!row) {
    log::Info(kSuperChoicePopupDetailArea, "no hero card for a hero without its design row");
    return;
  }
  lobby::IHeroCard& card = LobbyHooks::Current().neighbours.HeroCard();
  // Keeps at most one listener of this page on the hero card: a second tap replaces the one added
  // by the first.
  card.RemoveDidHide(m_heroCardListener);
  m_heroCardListener = card.AddDidHide([this] {
    m_heroCardListener = 0;
    ShowItemUi();
  });
  // The listener is in place before the card opens, so closing the card brings back the item
  // detail that is hidden next.
  card.ShowShopHero(*row, 1, 6);
  HideItemUi();
}

void SuperChoicePopupDetail::HideItemUi() { LobbyHooks::Current().neighbours.ItemDetailUI().HideFast(); }

void SuperChoicePopupDetail::ShowItemUi() { LobbyHooks::Current().neighbours.ItemDetailUI().ShowFast(); }

// The listener holds this page's pointer; removing it here keeps a card closed later from calling
// into a page that is no longer shown.
void SuperChoicePopupDetail::OnDisable() {
  LobbyHooks::Current().neighbours.HeroCard().RemoveDidHide(m_heroCardListener);
  m_heroCardListener = 0;
}

void SuperChoicePopupDetail::OnClickBuy() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!HasChosenSlot()) {
    // No slot was opened: there is no hero to pick.
    log::Info(kSuperChoicePopupDetailArea, "the pick needs a chosen hero");
    ToastUI::Instance().Show(Localization::Get("SUPER_CHOICE_CHOOSE_FIRST"));
    return;
  }
  const HeroInfo hero = OfferedHero(m_nChoiceHeroes[static_cast<std::size_t>(m_nIndex)]);
  // Nothing is sent yet: the confirm popup calls ProcessBuy by name on this object.
  PopupUI::Instance().Show("", Format(Localization::Get("SC_EVENT_WARNING"), hero.strName), 2, &gameObject(),
                           "ProcessBuy");
}

void SuperChoicePopupDetail::ProcessBuy() {
  // Tested again because the confirm popup was open in between, and a new answer may have changed
  // the offer.
  if (!HasChosenSlot()) {
    log::Info(kSuperChoicePopupDetailArea, "the pick needs a chosen hero");
    return;
  }
  // The server is sent the offer's idx, not the hero id or the slot number.
  CWWWConnect::Instance().Connect(net::offers::HeroChoicePickText(m_nChoiceIdx[static_cast<std::size_t>(m_nIndex)]),
                                  &gameObject(), "SuccessBuy", "FailedBuy");
}

void SuperChoicePopupDetail::SuccessBuy(const std::string& answer) {
  // An id of 0 means that no hero was received. Otherwise the hero must already be in the player's
  // list, since the result popup needs the hero id found there; a missing one is only logged.
  if (const int inventoryId = net::offers::ReadHeroChoicePick(answer); inventoryId != 0) {
    const auto& heroes = CUserData::Instance().userInfoData.heroList;
    if (const MyHeroInfo* owned = heroes.Find(inventoryId)) {
      LobbyHooks::Current().neighbours.GachaPopupUI().ShowDrawResult({inventoryId}, {}, owned->nHeroId);
      LobbyHooks::Current().neighbours.TeamPanel().RefreshInventory();
    } else {
      log::Warning(kSuperChoicePopupDetailArea,
                   "the picked hero " + std::to_string(inventoryId) + " is not among the player's heroes");
    }
  } else {
    log::Info(kSuperChoicePopupDetailArea, "the pick's answer names no hero received");
  }
  // From here on the steps run whatever the answer named. The OK method is called before Hide,
  // while the popup is still open, and the item detail is closed last.
  if (GameObject* manager = GameObject::Find("UIManager")) manager->SendMessage("RefreshPlayerStatPanel");
  ShopUI2& popup = ShopUI2::Instance();
  popup.ShowSuccessBuyMsg();
  popup.Hide();
  LobbyHooks::Current().neighbours.ItemDetailUI().Hide();
}

// Nothing is closed here, so the player can try again or choose another hero. The reason doubles
// as the localization key of the toast; when it is empty there is only the log line.
void SuperChoicePopupDetail::FailedBuy(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  log::Warning(kSuperChoicePopupDetailArea,
               "the pick was refused: " + (reason.empty() ? std::string("no reason") : reason));
  if (!reason.empty()) ToastUI::Instance().Show(Localization::Get(reason));
}

void SuperChoicePopupDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objDetailPopup->SetActive(false);
}

// With the sub-popup open, the first press closes it and returns true; the second finds it closed
// and returns false, which leaves the key to ShopUI2.
bool SuperChoicePopupDetail::BackButton() {
  if (!DetailOpen()) return false;
  OnClickClose();
  return true;
}

}  // namespace shop
