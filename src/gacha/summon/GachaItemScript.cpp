/*
 * Builds one gacha tile from plain widgets and fills it for a given gacha. Create makes the
 * widgets the kind needs and enables the tile; SetInfo then settles the id and kind, and from
 * these derives titles, texts, banner or figures, marks and tint. Parts a kind lacks stay null, so
 * nearly every step tests its pointer and skips what is absent. Later calls refresh counters, sale
 * and the free-draw marks from the player's data without rebuilding. Button taps arrive by method
 * name, and an opened choice box is passed on to the receiver.
 */
#include "gacha/summon/GachaItemScript.h"

#include <algorithm>
#include <cctype>

#include "core/assets/ASSETPATH.h"
#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/base/CoreHooks.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gacha/summon/BonusTicketMark.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/LobbyHooks.h"

namespace gacha {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Label;
using engine::ui::Localization;
using engine::ui::Sprite;

namespace {

// Both overloads ignore null, so callers can show or hide a part without knowing whether the
// tile's kind has it. A GameObject pointer picks this one; widgets take the template and switch
// the object they sit on.
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
template <class W>
void Show(W* w, bool on) {
  if (w) w->gameObject().SetActive(on);
}

std::string Loc(const std::string& key) { return Localization::Get(key); }

// time(s): the very short time text without its surrounding blanks.
std::string TimeText(long long seconds) {
  // The clamp keeps the narrowing to int in range: a time beyond 2147483647 seconds either way
  // becomes that limit instead of wrapping round.
  std::string s = CTimerManager::GetVeryShortTimeString(static_cast<int>(std::clamp<long long>(seconds, -2147483647LL,
                                                                                               2147483647LL)));
  const auto first = s.find_first_not_of(' ');
  // A text of blanks only has no first character to cut from, so it ends here as an empty string.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Remain(long long seconds) { return Format(Loc("GACHA_REMAIN_TIME"), TimeText(seconds)); }

// These kinds name a featured hero in the first description and take that hero's element as tint.
// GACHA_MINI belongs here, yet SetTitles handles its ribbon and titles in a branch of its own.
bool IsBoxKind(GachaType t) {
  return t == GachaType::GACHA_BOX || t == GachaType::GACHA_BOX_EVENT || t == GachaType::GACHA_MINI;
}

// The kinds whose tile belongs to a gacha event of the player's event list.
bool HasEventKind(GachaType t) {
  // GACHA_PREMIUM_EVENT is left to the default: its event is found by another field, in
  // SetPremiumEvent.
  switch (t) {
    case GachaType::GACHA_EVENT:
    case GachaType::GACHA_BOX:
    case GachaType::GACHA_BOX_EVENT:
    case GachaType::GACHA_COLLAB:
    case GachaType::GACHA_MINI:
    case GachaType::GACHA_SUPER_RARE:
    case GachaType::GACHA_TICKET_EVENT:
    case GachaType::GACHA_INFINITY: return true;
    default: return false;
  }
}

bool LoadAtlas(const std::string& name) {
  // An installed hook replaces the bundle manager entirely, and its answer is final even when it
  // is false.
  if (const auto& load = CoreHooks::Current().loadAtlas) return load(name);
  return CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Atlas, ASSETPATH::ATLAS).has_value();
}

std::shared_ptr<const engine::render::Picture> LoadTexture(const std::string& name) {
  auto asset = CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Image, ASSETPATH::TEXTURE);
  // Null for a missing or empty asset is an ordinary result: SetFigures takes it as the sign to
  // show hero figures instead of a banner.
  if (!asset || asset->bytes.empty()) return nullptr;
  return engine::render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(), asset->bytes.end()));
}

// Null when the id has no row, so callers test the result before reading it.
const HeroBaseInfo* HeroRow(int heroId) { return herofigure::FindHero(heroId); }

}  // namespace

GachaItemScript::NotifyRule& GachaItemScript::FreePremiumNotifyRule() {
  // One rule shared by all tiles, returned by reference so that set-up code can assign it. It
  // starts empty, and calling an empty std::function throws, hence the test in
  // SetPremiumGachaFree.
  static NotifyRule rule;
  return rule;
}

// The first match in list order wins. The pointer leads into the player's event list, so use it at
// once and don't keep it past a change of that list.
const EventInfo* GachaItemScript::GachaEvent(int eventKey) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::EVENT_GACHA && CUtils::IsEventActiveByEventInfo(e) &&
        CUtils::ParseInt(e.strValue2) == eventKey)
      return &e;
  return nullptr;
}

// Also runs at the end of Create, before SetInfo, when the id is still 0. RefreshPoint must
// therefore cope with a tile that has no gacha yet.
void GachaItemScript::OnEnable() { RefreshPoint(); }

void GachaItemScript::SetTitleSprite(Sprite* sprite, Label* caption, const std::string& name) {
  if (!sprite) return;
  sprite->SetSpriteName(name);
  sprite->MakePixelPerfect();
  if (!caption) return;
  // With no title pictures shipped, the caption says the picture's words.
  std::string key = name;
  // Upper-cases the name to get the text key: "gacha_title_125" looks up "GACHA_TITLE_125". The
  // unsigned char parameter matters, because std::toupper is undefined for negative values.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  caption->SetText(Localization::Exists(key) ? Localization::Get(key) : std::string());
}

// Works on the id SetInfo has already rewritten, so a collab id carries its step here. The atlas
// must be loaded before the title is chosen, as the choice depends on which pictures it holds.
void GachaItemScript::SetTitles(bool bChoiceBox) {
  // The title atlas.
  const std::string atlas = (m_nId <= 199 || m_nId >= 999991) ? "GachaUI" : "GachaUI2";
  const bool loaded = LoadAtlas(atlas);
  // A failed load clears the atlas name on both sprites instead of leaving the one from before.
  if (i_spriteTitle) i_spriteTitle->SetAtlas(loaded ? atlas : std::string());
  if (i_spriteSubTitle) i_spriteSubTitle->SetAtlas(loaded ? atlas : std::string());
  const std::string titleAtlas = loaded ? atlas : std::string();
  // Box kinds: the choice button hides; the ribbon and sub-title follow the choice flag.
  if (m_nType == GachaType::GACHA_BOX || m_nType == GachaType::GACHA_BOX_EVENT) {
    Show(i_objChoiceButton, false);
    Show(i_objRibbon, !bChoiceBox);
    // Sets only the sub-title's picture. Whether it is seen is decided further down, once it is
    // known if the box has a title picture of its own.
    SetTitleSprite(i_spriteSubTitle, i_labelSubTitle, bChoiceBox ? "gacha_title_1000" : "gacha_title_tessarbox");
  }
  // The box-event currency.
  if (m_nType == GachaType::GACHA_BOX_EVENT) {
    Show(i_objBoxEvent, true);
    if (i_spriteEventIcon) {
      CThumbnailManager::Instance().SetItemThumb(i_spriteEventIcon, 33);
      CUtils::ResizeSprite(*i_spriteEventIcon, 40, false);
    }
    if (i_labelEventPoint) i_labelEventPoint->SetText(Format("x{0}", CUtils::GetItemCount(33)));
  } else {
    Show(i_objBoxEvent, false);
  }
  // Without a title sprite the rest is skipped, including the mini kind's ribbon and the
  // sub-title's visibility.
  if (!i_spriteTitle) return;
  std::string title;
  const auto holds = [&](const std::string& name) { return engine::ui::Atlas::HasSprite(titleAtlas, name); };
  if (m_nType == GachaType::GACHA_INFINITY) {
    title = "gacha_title_infinite";
  } else if (m_nType == GachaType::GACHA_MINI) {
    // Mini ids lie 1000 above the number in their picture's name: 1201 looks for
    // "gacha_title_201". If the atlas has it, the generic mini picture becomes the sub-title; if
    // not, that picture is the title and the sub-title hides.
    const std::string candidate = Format("gacha_title_{0}", m_nId - 1000);
    Show(i_objRibbon, true);
    if (holds(candidate)) {
      title = candidate;
      Show(i_spriteSubTitle, true);
      SetTitleSprite(i_spriteSubTitle, i_labelSubTitle, "gacha_title_minitessarbox");
    } else {
      title = "gacha_title_minitessarbox";
      Show(i_spriteSubTitle, false);
    }
  } else if (m_nId >= 125 && m_nId <= 130) {
    // Six ids share one title picture. SetDescriptions folds the same range to 125 for its texts,
    // so change both ranges together.
    title = "gacha_title_125";
  } else if (m_nType == GachaType::GACHA_BOX || m_nType == GachaType::GACHA_BOX_EVENT) {
    const std::string candidate = Format("gacha_title_{0}", m_nId);
    const bool has = holds(candidate);
    // A box without its own picture takes the generic one as title. The sub-title is then hidden,
    // so the same words don't stand side by side.
    title = has ? candidate : "gacha_title_tessarbox";
    Show(i_spriteSubTitle, has);
  } else {
    title = Format("gacha_title_{0}", m_nId);
  }
  SetTitleSprite(i_spriteTitle, i_labelTitle, title);
}

// The first line comes from the first case that fits: id 139, choice box, running event, infinity,
// then plain text. nChoiceBoxEndTime is an end time in the choice-box case but a count of seconds
// in the infinity case. tint is an output, changed from Z only for a box kind whose featured hero
// has a row.
void GachaItemScript::SetDescriptions(const std::vector<int>& nHeroes, bool bChoiceBox, long long nChoiceBoxEndTime,
                                      const EventInfo* event, Properties& tint) {
  // Set before the first return, so the caller gets a defined value even from a tile without
  // description labels.
  tint = Properties::Z;
  if (i_labelDesc.empty()) return;
  // Ids 125 to 130 read the texts of 125: for 127 the keys are GACHA_IMAGE_DESC_125 and
  // GACHA_IMAGE_DESC2_125.
  const int d = (m_nId >= 125 && m_nId <= 130) ? 125 : m_nId;
  const std::string own = Loc(Format("GACHA_IMAGE_DESC_{0}", d));
  std::string first;
  if (m_nId == 139) {
    first = own;
  } else if (bChoiceBox) {
    // The player's time gap is added to the device's UTC clock before comparing. With an end time
    // of 1000500 and an adjusted clock of 1000000, 500 seconds are left.
    const double now = engine::WallClock::UtcNow() + static_cast<double>(CUserData::Instance().userInfoData.nTimeGap);
    const long long left = static_cast<long long>(static_cast<double>(nChoiceBoxEndTime) - now);
    first = Format("{0} ({1})", own, Remain(left));
  } else if (event) {
    std::string part = own;
    if (d == 504) {
      const auto* row = CGameManager::Instance().GameData().dicGachaHeroData.Find(504);
      // The text gets three fewer than the row's size, never below zero: 12 entries give 9, and 2
      // entries or a missing row give 0.
      const int heroes = row ? std::max(0, static_cast<int>(row->size()) - 3) : 0;
      part = Format(Loc("GACHA_IMAGE_DESC_BLESS"), heroes);
    }
    first = Format("{0} ({1})", part, Remain(CUtils::GetEventActiveByEventInfo(*event)));
  } else if (m_nType == GachaType::GACHA_INFINITY) {
    first = Remain(nChoiceBoxEndTime);
  } else {
    first = own;
  }
  if (i_labelDesc[0]) i_labelDesc[0]->SetText(first);
  for (std::size_t i = 1; i < i_labelDesc.size(); ++i) {
    // The first label's key has no number, so numbering starts at 2 for index 1. A missing text
    // empties the label rather than showing the bare key.
    const std::string key = Format("GACHA_IMAGE_DESC{0}_{1}", static_cast<int>(i) + 1, d);
    if (i_labelDesc[i]) i_labelDesc[i]->SetText(Localization::Exists(key) ? Localization::Get(key) : std::string());
  }
  if (!IsBoxKind(m_nType)) return;
  // A box names its featured hero; without a hero row or a running event it keeps what it has.
  const HeroBaseInfo* hero = nHeroes.empty() ? nullptr : HeroRow(nHeroes[0]);
  if (!hero) {
    engine::log::Info("gacha", Format("box gacha {0} has no featured hero row", m_nId));
    return;
  }
  const std::string part = Format(Loc("GACHA_IMAGE_DESC_BOX"), hero->nRarity, CUtils::GetBasicHeroName(hero->nHeroId));
  // Replaces the first line written above, whichever case wrote it. The time left is added only
  // when an event was found.
  if (i_labelDesc[0])
    i_labelDesc[0]->SetText(event ? Format("{0} ({1})", part, Remain(CUtils::GetEventActiveByEventInfo(*event)))
                                  : part);
  tint = hero->nProperty;
}

// Returns how many figures were filled, or 0 when a banner picture takes their place. The banner
// is named by the event key, not the tile's id, so the steps of one collab share a picture.
int GachaItemScript::SetFigures(const std::vector<int>& nHeroes, int eventKey) {
  if (i_textureHero) {
    auto picture = LoadTexture(Format("gacha_texture_{0}", eventKey));
    if (picture) {
      i_textureHero->SetTextureName(Format("gacha_texture_{0}", eventKey));
      i_textureHero->SetPicture(std::move(picture));
      Show(i_textureHero, true);
      Show(i_objHero, false);
      return 0;
    }
  }
  Show(i_textureHero, false);
  Show(i_objHero, true);
  int shown = 0;
  // The shorter list sets the limit: seven heroes on five slots fill five, and the rest are
  // ignored.
  const std::size_t slots = std::min(i_skeletonHeroes.size(), nHeroes.size());
  for (std::size_t i = 0; i < slots; ++i) {
    engine::figure::Figure* figure = i_skeletonHeroes[i];
    const HeroBaseInfo* row = HeroRow(nHeroes[i]);
    if (!figure || !row) continue;  // the slot stays as it was
    figure->gameObject().SetActive(true);
    // The render queue falls by one per slot, from 5110 to 5106 over five, so neighbouring figures
    // have a fixed order between them.
    herofigure::Setup(*figure, *row,
                      {.skin = "normal", .renderQueue = 5110 - static_cast<int>(i), .outlineWidth = 0.001f});
    // Tint, grey and outline are reset because the figure object belongs to the slot and may be
    // filled again for another hero.
    figure->tintColor = Color::White();
    figure->tintAmount = 0.0f;
    figure->grey = false;
    figure->outlineColor = Color::Black();
    ++shown;
  }
  // Four figures get wider cells than five. The count is of figures really filled, so a hero
  // without a row lowers it. Reposition must follow, or the new width has no effect on the layout.
  if (i_gridHeroes && (shown == 5 || shown == 4)) {
    i_gridHeroes->cellWidth = shown == 5 ? 140.0f : 180.0f;
    i_gridHeroes->Reposition();
  }
  return shown;
}

void GachaItemScript::SetEventInfo(int nEventPrice, const std::vector<int>& nHeroes, int nFigures) {
  // The sale object guards the whole method: without it the chance-up marks are not touched
  // either.
  if (!i_objSale) return;
  for (std::size_t i = 0; i < i_spriteChanceUp.size(); ++i) {
    // The bounds test has to come first, as there can be more marks than heroes. Marks past the
    // end of the list are hidden.
    const bool up = i < nHeroes.size() && CUtils::IsChanceUpHero(m_nId, nHeroes[i]);
    Show(i_spriteChanceUp[i], up);
  }
  if (nFigures == 5 && i_gridHeroes) {
    i_gridHeroes->cellWidth = 140.0f;
    i_gridHeroes->Reposition();
  } else if (nFigures == 4 && i_gridChanceUp) {
    i_gridChanceUp->cellWidth = 180.0f;
    i_gridChanceUp->Reposition();
  }
  CheckSale(nEventPrice);
}

// Call this after SetInfo has hidden the event ribbon and info label, since it shows them again.
// The ribbon appears even if no event matches. An event matches when its first value is 3, and its
// second value is then read as a hero id, where GachaEvent reads an event key.
void GachaItemScript::SetPremiumEvent() {
  Show(i_objEventRibbon, true);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::EVENT_GACHA || !CUtils::IsEventActiveByEventInfo(e) ||
        CUtils::ParseInt(e.strValue1) != 3)
      continue;
    Show(i_labelEventInfo, true);
    const HeroBaseInfo* hero = HeroRow(CUtils::ParseInt(e.strValue2));
    const std::string name = hero ? hero->strName : std::string();
    // Overwrites the line from SetDescriptions. A hero without a row leaves the name blank in the
    // text.
    if (!i_labelDesc.empty() && i_labelDesc[0])
      i_labelDesc[0]->SetText(Format("{0} ({1})", Format(Loc("GACHA_UP_EVENT_INFO"), name),
                                     Remain(CUtils::GetEventActiveByEventInfo(e))));
    if (i_labelEventInfo) i_labelEventInfo->SetText(Loc("GACHA_PREMIUM_DESC1"));
    return;
  }
}

void GachaItemScript::SetInfo(int nId, const std::string& strName, const std::vector<int>& nHeroes, int nEventPrice,
                              GameObject* objReceiver, int nBoxCount, bool bChoiceBox, long long nChoiceBoxEndTime) {
  // 1. The id and the kind.
  m_objReceiver = objReceiver;
  m_nId = nId;
  // The kind is looked up from the id as passed, before the next lines rewrite m_nId.
  m_nType = CUtils::GetGachaType(nId);
  // From here m_nId is the id for titles, texts, tint and help. A premium event acts as gacha 2
  // but keeps its kind, which step 19 tests. A collab joins id and step: 30 at step 2 becomes 302,
  // and step 8 divides by 10 to get 30 back. This holds for steps 0 to 9 only.
  if (m_nType == GachaType::GACHA_PREMIUM_EVENT) m_nId = 2;
  else if (m_nType == GachaType::GACHA_COLLAB) m_nId = nId * 10 + nBoxCount;
  // 2 to 4, 6: titles, the box kinds' ribbon and sub-title, the box-event currency.
  gameObject().SetName(strName);
  SetTitles(bChoiceBox);
  // 7. The friendship points.
  const UserInfo& user = CUserData::Instance().userInfoData;
  if (i_labelFridnshipPoint) i_labelFridnshipPoint->SetText(Format("x{0}", user.nFriendshipPoint));
  // 8. The tile's gacha event; its key also names the banner and the friendship group.
  int eventKey = m_nId;
  // Stays null for kinds without an event, and the descriptions then leave out the event's time.
  const EventInfo* event = nullptr;
  if (HasEventKind(m_nType)) {
    if (m_nType == GachaType::GACHA_COLLAB) eventKey = m_nId / 10;
    event = GachaEvent(eventKey);
  }
  // 9. Descriptions.
  Properties tint = Properties::Z;
  // Needs the event found in step 8. The tint it returns is held until the last step, where the
  // background is coloured.
  SetDescriptions(nHeroes, bChoiceBox, nChoiceBoxEndTime, event, tint);
  // 10. The alert mark.
  RefreshAlert();
  // 11. The banner, or the hero figures.
  m_nFigures = SetFigures(nHeroes, eventKey);
  // 12. The tap.
  if (objReceiver && i_eventTrigger)
    i_eventTrigger->AddOnClick(objReceiver, "OnClickMainButton", engine::Value(&gameObject()));
  // 13. The friendship group of the friendship event gacha.
  Show(i_objFriendshipPoint, eventKey == 116);
  // 14. The bonus-ticket mark.
  ShowBonusTicketMark(m_nId, BonusTicketScreen::Tile, i_objEventMark, i_spriteEventMarkIcon, i_labelEventMarkLabel);
  // 15. Chance-up marks and the sale.
  SetEventInfo(nEventPrice, nHeroes, m_nFigures);
  // 16. The event ribbon shows with a sale or a bonus.
  Show(i_labelEventInfo, false);
  // Cleared first, then shown from the active state of the sale and bonus marks. Steps 14 and 15
  // must therefore have run before this.
  Show(i_objEventRibbon, false);
  if ((i_objSale && i_objSale->activeSelf()) || (i_objEventMark && i_objEventMark->activeSelf()))
    Show(i_objEventRibbon, true);
  // 17. The choice boxes owned.
  if (i_labelChoiceRemainCount) i_labelChoiceRemainCount->SetText(Format("x{0}", CUtils::GetItemCount(34)));
  // 18. The free-draw mark waits for the summon screen.
  Show(freeGachaObject, false);
  // 19. The premium pickup's chance-up event.
  if (m_nType == GachaType::GACHA_PREMIUM_EVENT) SetPremiumEvent();
  // 20.
  TintColor(tint);
}

// Takes no arguments and reads the stored id, so it can run again at any time. For id 407 the
// ticket asked about is "P7_1". The friendship limit is inclusive: exactly 200 points alert.
void GachaItemScript::RefreshAlert() {
  if (!i_objAlert) return;
  // A super-rare gacha alerts while its ticket is owned; every other one at 200 friendship points.
  if (m_nId >= 400 && m_nId <= 499) Show(i_objAlert, CUtils::CheckBeforeBuy(Format("P{0}_1", m_nId % 100), false));
  else Show(i_objAlert, CUserData::Instance().userInfoData.nFriendshipPoint >= 200);
}

// Writes the same texts as SetInfo and SetTitles, so a change to a counter's format or item id
// must be made in both places. Labels the kind lacks are skipped.
void GachaItemScript::RefreshPoint() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  if (i_labelFridnshipPoint) i_labelFridnshipPoint->SetText(Format("x{0}", user.nFriendshipPoint));
  if (m_nType == GachaType::GACHA_BOX_EVENT && i_labelEventPoint)
    i_labelEventPoint->SetText(Format("x{0}", CUtils::GetItemCount(33)));
  RefreshAlert();
  if (i_labelChoiceRemainCount) i_labelChoiceRemainCount->SetText(Format("x{0}", CUtils::GetItemCount(34)));
}

// Updates counters and sale only; the event ribbon keeps the state it got in SetInfo.
void GachaItemScript::Refresh(int nEventPrice) {
  RefreshPoint();
  CheckSale(nEventPrice);
}

void GachaItemScript::CheckSale(int nEventPrice) {
  if (!i_objSale) return;
  // Hidden first, so a price that has dropped to 0 takes away a mark shown earlier.
  Show(i_objSale, false);
  if (nEventPrice < 1) return;
  Show(i_objSale, true);
  const long long base = CUtils::GetPriceBuyCode("GACHA_P10");
  // Whole percent, with the fraction dropped: a base of 3000 and a price of 2000 give 100000 /
  // 3000 = 33. The zero test prevents a division by zero when the base price is 0.
  const long long discount = base == 0 ? 0 : (base - nEventPrice) * 100 / base;
  if (i_labelSalePrice) i_labelSalePrice->SetText(Format("{0}%", discount));
  if (i_labelSaleInfo) i_labelSaleInfo->SetText(Format(Loc("GACHA_SALE_INFO"), discount));
}

void GachaItemScript::TintColor(Properties property) {
  if (!i_spriteBG) return;
  int index = m_nId;
  if (IsBoxKind(m_nType)) {
    // Indexed by the numeric value of Properties, so the order here must follow that enum: value 2
    // gives index 239. A value outside 0 to 4 leaves the gacha's own id as the index.
    static constexpr int kElementTint[] = {237, 238, 239, 243, 242};
    const int p = static_cast<int>(property);
    if (p >= 0 && p <= 4) index = kElementTint[p];
  }
  m_tint = CUtils::GetGachaTintColor(index);
  i_spriteBG->SetColor(m_tint);
}

void GachaItemScript::SetRate(float fRate) {
  // Create does not set this label, so the call does nothing until one has been assigned. The
  // format keeps three significant digits: 12.345 reads "12.3%".
  if (i_labelPercentage) i_labelPercentage->SetText(Format("{0:G3}%", fRate));
}

// Call it after SetInfo, which hides the choice button again for the box kinds.
void GachaItemScript::SetChoiceBoxList() {
  Show(i_objChoiceButton, true);
  Show(i_objRibbon, false);
}

// The mark's own active flag is the state; no separate bool is kept. A tile without the mark
// answers false.
bool GachaItemScript::PremiumGachaFree() const { return freeGachaObject && freeGachaObject->activeSelf(); }

void GachaItemScript::SetPremiumGachaFree(bool on) {
  Show(freeGachaObject, on);
  // The notice is a child of the mark, so hiding the mark hides it too while its own flag stays.
  // On showing, the rule is asked anew; an empty rule counts as false.
  if (!on || !freeGachaNotifyObject) return;
  const NotifyRule& rule = FreePremiumNotifyRule();
  SetPremiumGachaFreeNotifyVisible(rule && rule());
}

bool GachaItemScript::PremiumGachaFreeNotifyVisible() const {
  // Reads the notice's own flag, so it can be true while the parent mark is hidden.
  return freeGachaNotifyObject && freeGachaNotifyObject->activeSelf();
}

void GachaItemScript::SetPremiumGachaFreeNotifyVisible(bool on) { Show(freeGachaNotifyObject, on); }

void GachaItemScript::OnClickBoxOpen() {
  if (PopupUI::IsVisible()) {
    engine::log::Info("gacha", "the choice box waits: a popup is open");
    return;
  }
  // The popup gets this tile's object and a method name. The name must match the one registered in
  // Bind, as the answer is delivered by that string.
  PopupUI::Instance().ShowChoiceTessarBoxPopup(&gameObject(), "BoxOpen");
}

void GachaItemScript::BoxOpen() {
  // A tile set up without a receiver drops the call. The receiver gets the tile's object, so it
  // can tell which of several tiles was chosen.
  if (GameObject* receiver = m_objReceiver.Get()) receiver->SendMessage("BoxOpen", engine::Value(&gameObject()));
}

void GachaItemScript::OnClickHelpButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // Uses the rewritten id, so a premium event tile opens the first hero of gacha 2. The click
  // sounds even when no card follows.
  const std::vector<int> heroes = CUtils::GetGachaHeroList(m_nId);
  if (heroes.empty()) return;
  const HeroBaseInfo* row = HeroRow(heroes[0]);
  if (!row) {
    engine::log::Info("gacha", Format("gacha {0}: its first hero {1} has no design row", m_nId, heroes[0]));
    return;
  }
  LobbyHooks::Current().neighbours.HeroCard().ShowShopHero(*row, 1, 0);
}

}  // namespace gacha

namespace gacha {
namespace {

using layerui::MakeLabel;
using layerui::MakeSprite;

const Color kText = Color::White();
constexpr float kCell = 140.0f;  // the figures' cell width as laid out

// Centres a grid's laid-out cells on the tile: its cells run to the right of its origin.
void CentreOnTile(engine::ui::Grid& grid, const GameObject& figures) {
  // Counts active figures for both grids: the marks' own active state says only who is chance-up,
  // not how many columns are in use.
  int shown = 0;
  for (GameObject* c : figures.transform().children())
    if (c->activeSelf()) ++shown;
  // Shifts left by half the distance between first and last column: five at 140 give -280, four at
  // 180 give -270, and one or none give 0. Height and depth keep their laid-out values.
  const float x = -grid.cellWidth * static_cast<float>(std::max(0, shown - 1)) * 0.5f;
  engine::Vec3 p = grid.transform().localPosition();
  grid.transform().SetLocalPosition({x, p.y, p.z});
}

}  // namespace

// The kind fixes which optional parts exist, so SetInfo should later get an id of the same kind.
// Otherwise the parts that id needs may be null and stay unseen.
GachaItemScript* GachaItemScript::Create(GameObject& parent, GachaType kind) {
  GameObject* root = GameObject::Create("GachaItem", &parent);
  root->SetActive(false);  // enabled once its references are set
  auto* tile = root->AddComponent<GachaItemScript>();
  tile->m_nType = kind;
  const bool box = IsBoxKind(kind);

  // The background takes the taps.
  tile->i_spriteBG = MakeSprite("BG", root, {0, 0, 0}, kWidth, kHeight, "gacha_tile_bg", Color::White(), 1);
  tile->i_spriteBG->SetTouchable(true);
  tile->i_eventTrigger = tile->i_spriteBG->gameObject().AddComponent<engine::ui::Button>();
  GameObject* banner = GameObject::Create("Banner", root);
  tile->i_textureHero = banner->AddComponent<engine::ui::Texture>();
  tile->i_textureHero->SetSize(kWidth - 8, kHeight - 8);
  tile->i_textureHero->SetDepth(2);
  banner->SetActive(false);

  // The hero figures and their chance-up marks, one column each.
  tile->i_objHero = GameObject::Create("Heroes", root);
  GameObject* figures = GameObject::Create("Grid", tile->i_objHero);
  figures->transform().SetLocalPosition({0, -30, 0});
  tile->i_gridHeroes = figures->AddComponent<engine::ui::Grid>();
  tile->i_gridHeroes->cellWidth = kCell;
  // Inactive slots keep their column, here and in the marks' grid. Slot i of one thus stays in
  // line with slot i of the other when a hero is skipped or not chance-up.
  tile->i_gridHeroes->hideInactive = false;
  GameObject* marks = GameObject::Create("ChanceUp", root);
  marks->transform().SetLocalPosition({0, 24, 0});
  tile->i_gridChanceUp = marks->AddComponent<engine::ui::Grid>();
  tile->i_gridChanceUp->cellWidth = kCell;
  tile->i_gridChanceUp->hideInactive = false;
  // Figures and marks are pushed in the same pass, so one index means the same hero in both lists.
  for (int i = 0; i < kFigureSlots; ++i) {
    GameObject* slot = GameObject::Create("Hero" + std::to_string(i), figures);
    auto* figure = slot->AddComponent<engine::figure::Figure>();
    figure->radius = 40.0f;
    slot->SetActive(false);
    tile->i_skeletonHeroes.push_back(figure);
    Sprite* up = MakeSprite("Up", marks, {0, 0, 0}, 72, 26, "gacha_chance_up", Color::White(), 7);
    MakeLabel("Text", &up->gameObject(), {0, 0, 0}, 64, 22, 16, 8, kText)->SetText(Loc("GACHA_CHANCE_UP"));
    up->gameObject().SetActive(false);
    tile->i_spriteChanceUp.push_back(up);
  }
  engine::ui::Grid* heroGrid = tile->i_gridHeroes;
  engine::ui::Grid* markGrid = tile->i_gridChanceUp;
  // Both callbacks centre by the figures' object. The captured raw pointers are all parts of this
  // one tile.
  heroGrid->onReposition = [heroGrid, figures] { CentreOnTile(*heroGrid, *figures); };
  markGrid->onReposition = [markGrid, figures] { CentreOnTile(*markGrid, *figures); };
  // Laid out from the start, so no frame shows the slots stacked on one another.
  heroGrid->Reposition();
  markGrid->Reposition();

  // Titles and descriptions.
  tile->i_spriteTitle = MakeSprite("Title", root, {-170, 108, 0}, 300, 48, "gacha_title_2", Color::White(), 5);
  tile->i_labelTitle = MakeLabel("Caption", &tile->i_spriteTitle->gameObject(), {0, 0, 0}, 284, 40, 30, 6, kText);
  // The order matters: index 0 takes the main line with the time left, and index 1 takes the
  // numbered second text.
  tile->i_labelDesc.push_back(MakeLabel("Desc0", root, {0, -100, 0}, 560, 30, 24, 6, kText));
  tile->i_labelDesc.push_back(MakeLabel("Desc1", root, {0, -124, 0}, 560, 20, 18, 6, Color{0.85f, 0.88f, 0.95f, 1}));

  // Marks.
  tile->i_objAlert = &MakeSprite("Alert", root, {322, 126, 0}, 34, 34, "main_new_mark", Color::White(), 9)
                          ->gameObject();
  tile->i_objEventRibbon =
      &MakeSprite("EventRibbon", root, {240, 112, 0}, 120, 30, "gacha_event_ribbon", Color::White(), 7)->gameObject();
  MakeLabel("Text", tile->i_objEventRibbon, {0, 0, 0}, 116, 24, 18, 8, kText)->SetText(Loc("GACHA_EVENT_RIBBON"));
  tile->i_labelEventInfo = MakeLabel("EventInfo", root, {20, 62, 0}, 130, 24, 16, 8, Color{1, 0.9f, 0.5f, 1});
  tile->i_objEventMark = &MakeSprite("EventMark", root, {150, 62, 0}, 104, 40, "gacha_bonus_bg", Color::White(), 7)
                              ->gameObject();
  tile->i_spriteEventMarkIcon = MakeSprite("Icon", tile->i_objEventMark, {-26, 0, 0}, 34, 34, "item_thumbnail_95",
                                           Color::White(), 8);
  tile->i_spriteEventMarkIcon->SetType(engine::ui::SpriteType::Simple);
  tile->i_labelEventMarkLabel = MakeLabel("Label", tile->i_objEventMark, {22, 0, 0}, 56, 32, 24, 8, kText);
  tile->i_objSale = &MakeSprite("Sale", root, {266, 62, 0}, 108, 52, "gacha_sale_bg", Color::White(), 7)->gameObject();
  tile->i_labelSalePrice = MakeLabel("Price", tile->i_objSale, {0, 8, 0}, 96, 28, 24, 8, kText);
  tile->i_labelSaleInfo = MakeLabel("Info", tile->i_objSale, {0, -15, 0}, 100, 16, 13, 8, kText);
  tile->i_objHelpButton = &MakeSprite("Help", root, {308, -100, 0}, 40, 40, "gacha_help_btn", Color::White(), 8)
                               ->gameObject();
  tile->i_objHelpButton->GetComponent<Sprite>()->SetTouchable(true);
  // The tap is sent to the tile's root by name, so OnClickHelpButton must stay registered in Bind.
  tile->i_objHelpButton->AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClickHelpButton");
  // Hidden until SetInfo decides on them; the help button is not in this list and shows from the
  // start.
  for (GameObject* o : {tile->i_objEventRibbon, tile->i_objEventMark, tile->i_objSale, tile->i_objAlert})
    o->SetActive(false);
  tile->i_labelEventInfo->gameObject().SetActive(false);

  // The kind's own parts.
  if (kind == GachaType::GACHA_PREMIUM || kind == GachaType::GACHA_PREMIUM_EVENT) {
    Sprite* free = MakeSprite("Free", root, {-262, 62, 0}, 120, 40, "gacha_free_mark", Color::White(), 7);
    MakeLabel("Text", &free->gameObject(), {0, 0, 0}, 108, 30, 22, 8, kText)->SetText(Loc("GACHA_FREE_MARK"));
    tile->freeGachaObject = &free->gameObject();
    tile->freeGachaNotifyObject =
        &MakeSprite("New", &free->gameObject(), {58, 20, 0}, 30, 30, "icon_new", Color::White(), 9)->gameObject();
    tile->freeGachaNotifyObject->SetActive(false);
    free->gameObject().SetActive(false);
  }
  // Having the counter does not mean showing it: SetInfo shows the group only for event key 116.
  if (kind == GachaType::GACHA_EVENT || kind == GachaType::GACHA_FRIENDSHIP) {
    Sprite* group = MakeSprite("Friendship", root, {-262, 62, 0}, 120, 40, "gacha_point_bg", Color::White(), 7);
    MakeSprite("Icon", &group->gameObject(), {-38, 0, 0}, 32, 32, "icon_point", Color::White(), 8);
    tile->i_labelFridnshipPoint = MakeLabel("Count", &group->gameObject(), {14, 0, 0}, 80, 30, 22, 8, kText);
    tile->i_objFriendshipPoint = &group->gameObject();
    group->gameObject().SetActive(false);
  }
  if (box) {
    tile->i_spriteSubTitle = MakeSprite("SubTitle", root, {80, 108, 0}, 180, 40, "gacha_title_tessarbox",
                                        Color::White(), 5);
    tile->i_labelSubTitle = MakeLabel("Caption", &tile->i_spriteSubTitle->gameObject(), {0, 0, 0}, 168, 32, 22, 6,
                                      kText);
    Sprite* ribbon = MakeSprite("Ribbon", root, {-40, 62, 0}, 220, 24, "gacha_box_ribbon", Color::White(), 5);
    MakeLabel("Text", &ribbon->gameObject(), {0, 0, 0}, 210, 20, 16, 6, kText)->SetText(Loc("GACHA_BOX_RIBBON"));
    tile->i_objRibbon = &ribbon->gameObject();
    Sprite* choice = MakeSprite("ChoiceButton", root, {266, 62, 0}, 116, 48, "gacha_choice_btn", Color::White(), 7);
    choice->SetTouchable(true);
    choice->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClickBoxOpen");
    MakeLabel("Text", &choice->gameObject(), {0, 8, 0}, 110, 24, 18, 8, kText)->SetText(Loc("GACHA_CHOICE_OPEN"));
    tile->i_labelChoiceRemainCount = MakeLabel("Count", &choice->gameObject(), {0, -12, 0}, 100, 20, 16, 8, kText);
    tile->i_objChoiceButton = &choice->gameObject();
    // Stays hidden on list tiles; SetChoiceBoxList brings it up for the choice-box panel.
    choice->gameObject().SetActive(false);
  }
  if (kind == GachaType::GACHA_BOX_EVENT) {
    Sprite* group = MakeSprite("BoxEvent", root, {-262, 62, 0}, 120, 40, "gacha_point_bg", Color::White(), 7);
    tile->i_spriteEventIcon = MakeSprite("Icon", &group->gameObject(), {-38, 0, 0}, 32, 32, "item_thumbnail_33",
                                         Color::White(), 8);
    tile->i_spriteEventIcon->SetType(engine::ui::SpriteType::Simple);
    tile->i_labelEventPoint = MakeLabel("Count", &group->gameObject(), {14, 0, 0}, 80, 30, 22, 8, kText);
    tile->i_objBoxEvent = &group->gameObject();
    group->gameObject().SetActive(false);
  }
  // Last on purpose: enabling runs OnEnable, which writes the counters and the alert through the
  // references set above.
  root->SetActive(true);
  return tile;
}

}  // namespace gacha
