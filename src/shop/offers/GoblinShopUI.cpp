/*
 * Builds the popup once in Awake, then refills the same widgets from each server answer. GetInfo
 * requests the offer and ShowGoblinShop stores its number, item code and price code, on which
 * drawing, tapping and buying later rely. A purchase runs from OnClickBuy through the confirmation
 * to ProcessBuy, and its answer arrives in SuccessBuyShopItem, which requests the offer again and
 * picks one way to present the reward. The countdown is a routine of its own that must be stopped
 * before another starts or the popup hides.
 */
#include "shop/offers/GoblinShopUI.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"
#include "gameui/thumbs/WeaponEquipIconUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/OfferCommands.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kGoblinShopUIArea = "goblin";

// Cuts blanks from both ends: in "  5m " the first kept character is at 2 and the last at 3, so 2
// characters remain. A text of blanks alone returns early as empty, because there is no first kept
// position to cut from.
std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The player's name as a world notice carries it: without the fields' separator "@@".
std::string NoticeName() {
  std::string name = CUserData::Instance().userInfoData.strName;
  // The search starts again from the front after each cut, because a cut can bring two "@"
  // together: "A@@@@B" becomes "A@@B", then "AB". It works on a copy, so the stored player name
  // stays as it is.
  for (auto at = name.find("@@"); at != std::string::npos; at = name.find("@@")) name.erase(at, 2);
  return name;
}

const HeroBaseInfo* HeroRow(int heroId) { return herofigure::FindHero(heroId); }

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// Pack 102 and unlisted numbers share one icon, so a new pack number still shows a picture until
// it gets a case here. PackTitle and the number range in OnClickItem need the same addition.
const char* PackIcon(int n) {
  switch (n) {
    case 101: return "item_cardpack46";
    case 102: return "item_cardpack_p";
    case 103: return "item_cardpack_p56";
    default: return "item_cardpack_p";
  }
}
const char* PackTitle(int n) {
  switch (n) {
    case 101: return "REWARD_OPTION_NAME_2";
    case 102:
    case 103: return "REWARD_OPTION_NAME_1";
    default: return "RECOMMEND_OPTIONCARD";
  }
}
// The icon names run one ahead of the draw numbers: 101 takes weapon02_icon, while a number
// outside 101 to 103 falls back to weapon01_icon.
const char* WeaponDrawIcon(int n) {
  switch (n) {
    case 101: return "weapon02_icon";
    case 102: return "weapon03_icon";
    case 103: return "weapon04_icon";
    default: return "weapon01_icon";
  }
}
}  // namespace

// The server calls and the confirmation popup name their callbacks as text, so a method renamed
// here must also be renamed in the strings passed by GetInfo, OnClickBuy and ProcessBuy.
void GoblinShopUI::Bind(ClassBinder<GoblinShopUI>& b) {
  b.Method("GetInfo", &GoblinShopUI::GetInfo);
  b.Method("ShowGoblinShop", &GoblinShopUI::ShowGoblinShop);
  b.Method("ProcessBuy", &GoblinShopUI::ProcessBuy);
  b.Method("SuccessBuyShopItem", &GoblinShopUI::SuccessBuyShopItem);
  b.Method("ErrorInfo", &GoblinShopUI::ErrorInfo);
  b.Method("OnClickClose", &GoblinShopUI::OnClickClose);
  b.Method("Hide", &GoblinShopUI::Hide);
}

// Creates the parts for all the offer kinds together, stacked around the same spot on the card.
// ShowGoblinShop and DrawItem later choose which of them are active, so nothing about a particular
// offer is set here.
void GoblinShopUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  auto* tween = layer.tween;
  SetFrameParts(tween, {});
  Sprite* frame = layerui::MakeSprite("GoblinShop", zoom, {0, 0, 0}, 640, 860, "goblin_frame",
                                      Color::FromBytes(0x2c, 0x3a, 0x22), 1);
  GameObject* f = &frame->gameObject();
  layerui::MakeLabel("Header", f, {0, 385, 0}, 560, 50, 34, 3, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("GOBLIN_SHOP_TITLE"));
  i_labelTime = layerui::MakeLabel("TimeLabel", f, {0, 335, 0}, 560, 34, 24, 3);
  // The offer's card: dimmed as a whole when sold.
  Sprite* body = layerui::MakeSprite("Body", f, {0, 60, 0}, 560, 500, "goblin_item_bg",
                                     Color::FromBytes(0x44, 0x55, 0x33), 2);
  i_widgetBody = body;
  GameObject* b = &body->gameObject();
  i_objEffect = &layerui::MakeSprite("Effect", b, {0, 40, 0}, 300, 300, "goblin_item_fx",
                                     Color::FromBytes(0xff, 0xe0, 0x80, 0x60), 3)
                     ->gameObject();
  i_labelTitle = layerui::MakeLabel("TitleLabel", b, {0, 205, 0}, 520, 44, 30, 6);
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  GameObject* hero = GameObject::Create("Hero", b);
  hero->transform().SetLocalPosition({0, 30, 0});
  i_hero = hero->AddComponent<figure::Figure>();
  i_hero->radius = 90.0f;
  i_spriteItem = layerui::MakeSprite("ItemIcon", b, {0, 40, 0}, 180, 180, "", Color::White(), 5);
  i_objPiece = GameObject::Create("Piece", b);
  layerui::MakeSprite("PieceBG", i_objPiece, {0, 40, 0}, 190, 190, "piece_bg", Color::FromBytes(0x70, 0x50, 0x90), 4);
  i_spritePiece = layerui::MakeSprite("PieceIcon", i_objPiece, {0, 40, 0}, 170, 170, "", Color::White(), 5);
  i_labelPieceCount = layerui::MakeLabel("PieceCount", i_objPiece, {50, -40, 0}, 120, 36, 26, 7);
  i_objOption = GameObject::Create("Option", b);
  i_spriteOptionSide = layerui::MakeSprite("SideBG", i_objOption, {0, 40, 0}, 190, 190, "", Color::White(), 4);
  i_spriteOptionIn = layerui::MakeSprite("InBG", i_objOption, {0, 40, 0}, 160, 160, "", Color::White(), 5);
  // Six stars 25 apart, from -62.5 to 62.5, are centred on the card. DrawOptionCard moves them
  // again when a card shows fewer.
  for (int i = 0; i < kOptionStars; ++i)
    i_spriteOptionStars.push_back(layerui::MakeSprite("Star", i_objOption,
                                                      {-62.5f + 25.0f * static_cast<float>(i), -70, 0}, 22, 22,
                                                      "team_thumb_star_gold", Color::White(), 6));
  i_labelOptionLv = layerui::MakeLabel("Level", i_objOption, {0, 150, 0}, 160, 30, 22, 6);
  i_weaponIcon = tavrik::WeaponEquipIconUI::Make(*b, {0, 40, 0}, 170);
  // A tap anywhere on the offer's picture asks what it is.
  Sprite* tap = layerui::MakeSprite("Item", b, {0, 40, 0}, 240, 240, "", Color(0, 0, 0, 0), 9);
  tap->SetTouchable(true);
  tap->gameObject().AddComponent<Button>()->AddOnClick([this] { OnClickItem(); });
  i_labelDesc = layerui::MakeLabel("DescLabel", b, {0, -180, 0}, 520, 70, 24, 6);
  i_labelDesc->SetOverflow(Overflow::ShrinkContent);
  i_labelSoldOut = layerui::MakeLabel("SoldOut", f, {0, -260, 0}, 300, 50, 36, 8, Color::FromBytes(0xff, 0x60, 0x50));
  i_labelSoldOut->SetText(Localization::Get("GOBLIN_SHOP_SOLD_OUT"));
  // MakeButton hands back its own caption through this pointer; that caption becomes the price
  // label, so the price sits on the buy button and disappears with it.
  Label* caption = nullptr;
  i_buttonBuy = layerui::MakeButton(
      "BuyButton", f, {0, -260, 0}, 260, 80, "", [this] { OnClickBuy(); }, &caption, 5);
  i_labelPrice = caption;
  i_spritePrice = layerui::MakeSprite("PriceIcon", &i_buttonBuy->gameObject(), {-80, 0, 0}, 40, 40, "gem",
                                      Color::FromBytes(0x60, 0xc0, 0xff), 22);
  layerui::MakeButton("Close", f, {0, -370, 0}, 240, 66, Localization::Get("BASIC_CLOSE"), [this] { OnClickClose(); });
}

std::string GoblinShopUI::TitleText(const std::string& name, int count) {
  return count < 2 ? name : Format("{0} x{1:N0}", name, count);
}

// The popup is not opened here but in ShowGoblinShop, once a readable answer has come. The same
// call refreshes an open popup after a purchase.
void GoblinShopUI::GetInfo() {
  CWWWConnect::Instance().Connect(net::offers::GoblinOpenText(), &gameObject(), "ShowGoblinShop", "ErrorInfo");
}

// goblinEvent keeps its old contents when no running event is found, so m_hasEvent has to be
// tested before it is used.
int GoblinShopUI::RemainTime() const { return m_hasEvent ? CUtils::GetEventActiveByEventInfo(goblinEvent) : 0; }

void GoblinShopUI::ShowGoblinShop(const std::string& answer) {
  // The answer is read before anything is changed: if that fails, the stored offer, the countdown
  // and the popup stay as they were, and the player gets a toast.
  const auto read = net::offers::ReadGoblinOffer(answer);
  if (!read) {
    log::Warning(kGoblinShopUIArea, "a goblin offer that cannot be read: " + read.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // After a purchase the popup is normally still open, and the new answer is then drawn into it
  // without opening the frame again.
  if (!IsVisible()) OpenFrame();
  m_strNo = read->no;
  m_strItem = read->item;
  m_strPrice = read->price;
  m_hasEvent = false;
  // The first goblin event in the player's list that is active now wins. With none, the offer is
  // still drawn, but the time left is 0.
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::GOBLIN_SHOP_OPEN && CUtils::IsEventActiveByEventInfo(e)) {
      goblinEvent = e;
      m_hasEvent = true;
      break;
    }
  const int remain = RemainTime();
  // Without this stop, a refresh would leave the earlier countdown running beside the new one,
  // both writing the time label. The new one starts after the event is chosen, because it reads
  // the time left from it.
  StopRoutine(m_timer);
  m_timer = StartRoutine(UpdateTimer());

  // DrawItem switches pictures on but never off, so the previous offer's picture has to be hidden
  // first; otherwise a hero followed by a card pack would show both.
  i_objEffect->SetActive(false);
  i_hero->gameObject().SetActive(false);
  i_spriteItem->gameObject().SetActive(false);
  i_objPiece->SetActive(false);
  i_objOption->SetActive(false);
  i_weaponIcon->gameObject().SetActive(false);
  DrawItem(ReadGoblinItem(m_strItem));

  // From here on the sold state decides the look: a sold offer is drawn at half strength with a
  // grey hero and no price, and the early hiding of the effect is undone for an unsold one.
  const bool sold = read->isBuy;
  i_objEffect->SetActive(!sold);
  i_widgetBody->SetAlpha(sold ? 0.5f : 1.0f);
  i_buttonBuy->SetEnabled(!sold);
  i_hero->grey = sold;
  i_labelPrice->gameObject().SetActive(!sold);
  i_spritePrice->gameObject().SetActive(!sold);
  i_labelSoldOut->gameObject().SetActive(sold);
  // The sold-out line takes the buy button's place.
  i_buttonBuy->gameObject().SetActive(!sold);
  if (sold) {
    i_labelDesc->SetText(Localization::Get("GOBLIN_SHOP_DESC_2"));
  } else {
    // The time in this sentence is fixed when the answer arrives, while the time label above keeps
    // counting down.
    i_labelDesc->SetText(Format(Localization::Get("GOBLIN_SHOP_DESC_1"),
                                Trimmed(CTimerManager::GetVeryShortTimeString(remain))));
    // The price code is a currency letter followed by the amount: "C300" shows "x 300" beside a
    // coin, and a letter other than C shows the gem. The empty test matters because substr(1) on
    // an empty string throws.
    i_labelPrice->SetText(Format("x {0}", m_strPrice.empty() ? m_strPrice : m_strPrice.substr(1)));
    const char letter = m_strPrice.empty() ? 'G' : m_strPrice[0];
    i_spritePrice->SetSpriteName(letter == 'C' ? "coin" : "gem");
  }
}

// Switches on the one picture that fits the item's kind and collects a name and a count for the
// title. A count below 2 leaves the title as the bare name, so just the hero pieces, which replace
// the starting 1 with their own count, can get an "x" part.
void GoblinShopUI::DrawItem(const GoblinItem& item) {
  std::string name;
  int count = 1;
  switch (item.kind) {
    case GoblinItemKind::Hero: {
      count = 0;
      const HeroBaseInfo* row = HeroRow(item.id);
      // With no design row there is neither a figure nor a name to show, so the title is left
      // empty and the rest of the popup still works.
      if (!row) {
        log::Warning(kGoblinShopUIArea, "a goblin hero without a design row: " + m_strItem);
        break;
      }
      i_hero->gameObject().SetActive(true);
      herofigure::Setup(*i_hero, *row, {.skin = "normal", .renderQueue = kFigureRenderQueue, .outlineWidth = 0.001f});
      name = Format(Localization::Get("RANDOM_SHOP_HERO_NAME"), row->nRarity, row->strName);
      break;
    }
    case GoblinItemKind::OptionPack:
      i_spriteItem->gameObject().SetActive(true);
      CThumbnailManager::Instance().SetEtcThumb(i_spriteItem, PackIcon(item.id));
      name = Localization::Get(PackTitle(item.id));
      break;
    case GoblinItemKind::OptionCard:
      DrawOptionCard(item.id);
      name = CUtils::GetOptionNameWithoutLevel(item.id);
      break;
    case GoblinItemKind::Piece:
      i_objPiece->SetActive(true);
      CThumbnailManager::Instance().SetHeroThumb(i_spritePiece, CUtils::GetHeroRealSpriteName(item.id), 1);
      i_labelPieceCount->SetText(Format("x {0}", item.count));
      name = Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName(item.id));
      count = item.count;
      break;
    case GoblinItemKind::WeaponDraw:
      i_spriteItem->gameObject().SetActive(true);
      CThumbnailManager::Instance().SetEtcThumb(i_spriteItem, WeaponDrawIcon(item.id));
      name = Localization::Get(Format("WGACHA_TITLE_{0}", item.id));
      break;
    case GoblinItemKind::Weapon: {
      i_weaponIcon->gameObject().SetActive(true);
      UniqueWeapon w;
      w.nHeroId = item.id;
      w.nLevel = item.level;
      // The 99 set here also ends the text key of the weapon's name below and of the notice in
      // SuccessBuyShopItem; keep them in step, or the icon and the name may describe different
      // weapons.
      w.nMainType = 99;
      i_weaponIcon->SetInfo(w);
      i_weaponIcon->SetEquipped(false);
      name = Localization::Get(Format("WEAPON_{0}_99", item.id));
      break;
    }
    // The title is cleared and no picture is switched on, but price, description and buy button
    // are still set by ShowGoblinShop.
    case GoblinItemKind::None:
      log::Info(kGoblinShopUIArea, "a goblin item code no rule reads: " + m_strItem);
      count = 0;
      break;
  }
  i_labelTitle->SetText(TitleText(name, count));
}

void GoblinShopUI::DrawOptionCard(int optionId) {
  const auto* found = CGameManager::Instance().GameData().dicOptionData.Find(optionId);
  // Both a missing entry and an entry holding nothing are caught, since the code below
  // dereferences twice. The option block then stays hidden, though DrawItem still sets the name.
  if (!found || !*found) {
    log::Warning(kGoblinShopUIArea, "a goblin option card without a design row: " + m_strItem);
    return;
  }
  const OptionInfo& card = **found;
  i_objOption->SetActive(true);
  // Levels from 21 up turn stars red from the left: level 23 gives 3 red stars, level 20 none. A
  // red star beyond the card's rarity stays hidden.
  const int red = card.nLevel >= 21 ? card.nLevel - 20 : 0;
  for (int i = 0; i < kOptionStars; ++i) {
    Sprite* star = i_spriteOptionStars[static_cast<std::size_t>(i)];
    star->gameObject().SetActive(i < card.nRarity);
    star->SetSpriteName(i < red ? "team_thumb_star_red" : "team_thumb_star_gold");
  }
  // The shown stars sit centred in their row.
  const int shown = std::min(card.nRarity, kOptionStars);
  for (int i = 0; i < shown; ++i)
    i_spriteOptionStars[static_cast<std::size_t>(i)]->transform().SetLocalPosition(
        {-12.5f * static_cast<float>(shown - 1) + 25.0f * static_cast<float>(i), -70, 0});
  i_labelOptionLv->SetText(CUtils::GetOptionLevel(card));
  i_spriteOptionSide->SetSpriteName(CUtils::GetOptionIconCoverBg(optionId));
  CThumbnailManager::Instance().SetOptionThumb(i_spriteOptionIn, optionId);
}

// Shows a dash and ends at once when no time is left at the start, for example without an event;
// otherwise it rewrites the label until the event runs out.
Routine GoblinShopUI::UpdateTimer() {
  int remain = RemainTime();
  if (remain < 1) {
    i_labelTime->SetText("-");
    co_return;
  }
  while (true) {
    const int previous = remain;
    // The time left is worked out anew on each pass instead of being counted down by one, so a
    // late wake-up does not add up to a wrong time.
    remain = RemainTime();
    if (previous < 1 || remain < 1) {
      i_labelTime->SetText("-");
      co_return;
    }
    i_labelTime->SetText(Format(Localization::Get("GACHA_REMAIN_TIME"),
                                Trimmed(CTimerManager::GetLongTimeString(remain))));
    co_await WaitRealSeconds(1.0f);
  }
}

// Reads the stored item code again and shows a description that suits its kind. Nothing is bought
// and the stored offer does not change.
void GoblinShopUI::OnClickItem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const GoblinItem item = ReadGoblinItem(m_strItem);
  switch (item.kind) {
    case GoblinItemKind::Hero:
      // A hero without a design row has no card to open, so the tap then just plays its sound.
      if (const HeroBaseInfo* row = HeroRow(item.id))
        LobbyHooks::Current().neighbours.HeroCard().ShowShopHero(*row, 1, 0);
      break;
    case GoblinItemKind::OptionPack:
      // The description keys are used for packs 101 to 103 alone; another number is logged and
      // shows no toast, whereas an unlisted weapon draw falls back to the text of 104.
      if (item.id >= 101 && item.id <= 103) Toast(Format("SMISSION_OP_{0}_INFO", item.id));
      else log::Info(kGoblinShopUIArea, "this card pack has no description");
      break;
    case GoblinItemKind::OptionCard:
      // The card's id goes on as the text cut from the code, not as the parsed number.
      LobbyHooks::Current().neighbours.ItemDetailUI().ShowCardInfo(item.idText, false, 0, nullptr);
      break;
    case GoblinItemKind::Piece:
      LobbyHooks::Current().neighbours.ItemDetailUI().ShowMode(item.id, item.count, true);
      break;
    case GoblinItemKind::WeaponDraw:
      Toast(item.id >= 101 && item.id <= 103 ? Format("WGACHA_DESC_{0}", item.id) : std::string("WGACHA_DESC_104"));
      break;
    case GoblinItemKind::Weapon:
      i_weaponIcon->gameObject().SetActive(true);
      ToastUI::Instance().Show(Format(Localization::Get("WP_DESC"),
                                      Localization::Get(Format("HERO_NAME_{0}", item.id))));
      break;
    case GoblinItemKind::None: log::Info(kGoblinShopUIArea, "a tap on an offer no rule reads"); break;
  }
}

// Tests the price first and then asks for confirmation; nothing is sent until the popup calls
// ProcessBuy.
void GoblinShopUI::OnClickBuy() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CUtils::CheckBeforeBuy(m_strPrice, true)) return;  // the shortage shows itself
  PopupUI::Instance().Show("", Localization::Get("BUY_CONFIRM"), 2, &gameObject(), "ProcessBuy");
}

// Passes the offer's number to the request, not the item or price code. It comes from the last
// readable answer, so a refresh between the question and the confirmation would change what is
// sent.
void GoblinShopUI::ProcessBuy() {
  CWWWConnect::Instance().Connect(net::offers::GoblinBuyText(m_strNo), &gameObject(), "SuccessBuyShopItem",
                                  "ErrorInfo");
}

// Refreshes the offer and the lobby's player stats before reading the answer, so both happen even
// when the answer cannot be read. Then the first of option cards, pieces or box that the answer
// holds is shown, and a plain purchase falls through to the toast and the notice.
void GoblinShopUI::SuccessBuyShopItem(const std::string& answer) {
  // Copied before GetInfo, because the refreshed offer overwrites m_strItem and the notice below
  // must name what was bought.
  const std::string bought = m_strItem;
  GetInfo();
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
  const auto read = net::offers::ReadGoblinBuy(answer);
  if (!read) {
    log::Warning(kGoblinShopUIArea, "a goblin purchase answer that cannot be read: " + read.error());
    return;
  }
  const net::shop::BuyAnswer& a = *read;
  lobby::IGachaPopupUI& results = LobbyHooks::Current().neighbours.GachaPopupUI();
  // The option-card list is looked at before the box, as the item shop does.
  if (!a.gachaList.empty()) {
    std::vector<int> ids;
    // Drops the leading letter, so "O1203" becomes 1203. An empty code is passed on whole, since
    // substr(1) would throw on it.
    for (const std::string& code : a.gachaList) ids.push_back(CUtils::ParseInt(code.empty() ? code : code.substr(1)));
    results.ShowOptionCardGachaResult(ids);
    return;
  }
  // Type 0 is a valid piece result, so the test is for a negative value, not for zero.
  if (a.pieceType >= 0) {
    const int heroId = CUtils::ParseInt(a.pieceKey.empty() ? a.pieceKey : a.pieceKey.substr(1));
    results.ShowJGachaResult(heroId, a.pieceCount, static_cast<lobby::JGachaType>(a.pieceType));
    return;
  }
  if (a.hasBox) {
    results.ShowItemBoxGachaResult({.rewardKey = a.boxRewardKey,
                                    .rewardValue = a.boxRewardValue,
                                    .draw = a.boxDraw,
                                    .then = CLobbyUIManager::BoxDrawOpener()});
    return;
  }
  // Reached when the answer has no cards, pieces or box to present.
  AlertUI::Instance().Show(true);
  Toast("SUCCESS_BUY");
  const GoblinItem item = ReadGoblinItem(bought);
  switch (item.kind) {
    case GoblinItemKind::Hero: {
      const HeroBaseInfo* row = HeroRow(item.id);
      // For hero 12 of rarity 5 the notice reads name@@12@@5. A hero without a design row is still
      // announced, with rarity 0.
      CMessageManager::SendMessageToServer(Format("{0}@@{1}@@{2}", NoticeName(), item.id, row ? row->nRarity : 0),
                                           ALARM_MESSAGE_TYPE::GOBLIN_HERO);
      break;
    }
    case GoblinItemKind::OptionCard:
      CMessageManager::SendMessageToServer(Format("{0}@@{1}", NoticeName(), item.id),
                                           ALARM_MESSAGE_TYPE::GOBLIN_OPTIONCARD);
      break;
    case GoblinItemKind::Weapon:
      // Sends the weapon's text key, such as WEAPON_7_99, not its name in this player's language.
      CMessageManager::SendMessageToServer(Format("{0}@@{1}", NoticeName(), Format("WEAPON_{0}_99", item.id)),
                                           ALARM_MESSAGE_TYPE::GOBLIN_WEAPON);
      break;
    // Packs, pieces and weapon draws are not announced.
    default: break;
  }
}

// Serves both the offer request and the purchase. It leaves the popup and the stored offer
// untouched, so a refused purchase can be tried again.
void GoblinShopUI::ErrorInfo(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Info(kGoblinShopUIArea, "the goblin merchant refused: " + (reason.empty() ? std::string("no reason") : reason));
}

void GoblinShopUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

// A second call on a hidden popup does nothing. The countdown is stopped before the frame closes,
// and the next ShowGoblinShop starts a new one.
void GoblinShopUI::Hide() {
  if (!IsVisible()) return;
  StopRoutine(m_timer);
  HideFrame();
}

}  // namespace shop
