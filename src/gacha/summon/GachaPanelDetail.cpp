// The summon screen's detail page: its layout, the page a gacha id opens, the header tile, the
// texts, the bonus-ticket mark, the rate information and the help, and the routines that move
// between the list and the detail page.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/BonusTicketMark.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaOpHelpPopup.h"
#include "gacha/summon/GachaOpItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "gacha/summon/GachaSelectPanel.h"
#include "gacha/summon/GachaSpTessarBoxDetailScript.h"
#include "gacha/summon/GachaSpTessarBoxHelpPopup.h"
#include "gacha/summon/GachaSpTessarBoxScript.h"

#include "gacha/results/GachaPopupUI.h"
#include "heroes/temple/TemplePanel.h"
#include "lobby/CLobbyUIManager.h"
#include "net/services/CNativeManager.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {

constexpr int kButtonWidth = 300;
constexpr int kButtonHeight = 150;

// A draw button: the count text above, the price with its currency icon below.
GameObject* MakeDrawButton(const char* name, GameObject* parent, Vec3 pos, Label** count, Label** price,
                           const char* icon, std::function<void()> onClick) {
  Button* b = layerui::MakeButton(name, parent, pos, kButtonWidth, kButtonHeight, "", std::move(onClick), nullptr, 20);
  GameObject* o = &b->gameObject();
  Label* c = layerui::MakeLabel("Count", o, {0, 30, 0}, kButtonWidth - 30, 44, 30, 22);
  if (count) *count = c;
  if (price) {
    layerui::MakeSprite("Icon", o, {-60, -32, 0}, 40, 40, icon, Color::White(), 22);
    *price = layerui::MakeLabel("Price", o, {45, -32, 0}, 150, 40, 28, 22);
    (*price)->SetAlignment(TextAlign::Left);
  }
  return o;
}

// A point row: the friendship icon and the held points.
Grid* MakePointRow(GameObject* parent, Vec3 pos, Label** label) {
  GameObject* row = GameObject::Create("PointTable", parent);
  row->transform().SetLocalPosition(pos);
  Grid* g = row->AddComponent<Grid>();
  g->cellWidth = 140;
  g->cellHeight = 44;
  layerui::MakeSprite("0.Icon", row, {0, 0, 0}, 40, 40, "icon_heart", Color::White(), 22);
  *label = layerui::MakeLabel("1.Point", row, {0, 0, 0}, 140, 40, 28, 22);
  return g;
}

GameObject* Page(const char* name, GameObject* parent) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetActive(false);
  return o;
}

// The id after the first "_" of a tile's name ("9099.Gacha_2", "!!!_999991").
int IdOfTileName(const std::string& name) {
  const std::size_t bar = name.find('_');
  return bar == std::string::npos ? 0 : CUtils::ParseInt(std::string_view(name).substr(bar + 1));
}

bool StartsWithHttps(const std::string& text) { return text.rfind("https://", 0) == 0; }

}  // namespace

void GachaPanel::BuildDetailPage(GameObject& panel) {
  Ref<GachaPanel> self(this);
  auto call = [self](void (GachaPanel::*fn)()) {
    return [self, fn] {
      if (GachaPanel* s = self.Get()) (s->*fn)();
    };
  };
  GameObject* d = i_objDetailPanel = GameObject::Create("DetailPanel", &panel);
  Sprite* board = layerui::MakeSprite("DetailBoard", d, {0, -40, 0}, 690, 900, "panel_card",
                                      Color::FromBytes(0x26, 0x2e, 0x40), 2);
  board->SetTouchable(true);
  // The close button sits on the board's top edge, above the header tile: the tile's alert mark
  // keeps its corner of the tile, in sight.
  layerui::MakeButton("DetailClose", d, {290, 425, 0}, 110, 50, Localization::Get("BASIC_CLOSE"),
                      call(&GachaPanel::OnClickDetailClose), nullptr, 14);
  i_objDetailTitle = GameObject::Create("DetailTitle", d);
  i_objDetailTitle->transform().SetLocalPosition({0, 250, 0});
  i_labelDetailTitle = layerui::MakeLabel("DetailTitleLabel", d, {0, 115, 0}, 640, 50, 34, 10);
  i_labelDetailDesc = layerui::MakeLabel("DetailDesc", d, {0, 55, 0}, 640, 70, 22, 10);
  i_labelDetailDesc->SetMaxLineCount(3);
  i_objDetailScroll = GameObject::Create("DetailScroll", d);
  i_objDetailScroll->transform().SetLocalPosition({0, 40, 0});
  i_labelDetailScrollDesc = layerui::MakeLabel("DetailScrollDesc", i_objDetailScroll, {0, 0, 0}, 640, 110, 22, 10);
  i_labelDetailScrollDesc->SetMaxLineCount(4);

  // The bonus-ticket mark beside the header.
  i_objEventMark = GameObject::Create("EventMark", d);
  i_objEventMark->transform().SetLocalPosition({270, 170, 0});
  i_spriteEventMarkIcon = layerui::MakeSprite("Icon", i_objEventMark, {0, 0, 0}, 64, 64, "item_icon", Color::White(),
                                              12);
  i_labelEventMarkLabel = layerui::MakeLabel("Label", i_objEventMark, {0, -40, 0}, 90, 32, 24, 13);
  i_objEventMark->SetActive(false);

  // The sale mark over the ten-draw price.
  i_objSale = GameObject::Create("Sale", d);
  i_objSale->transform().SetLocalPosition({250, -150, 0});
  // The sale picture in its own red: a tint multiplies a picture's colours, so red over the blue
  // button art would draw it nearly black under the white percentage.
  layerui::MakeSprite("Mark", i_objSale, {0, 0, 0}, 110, 44, "gacha_sale_mark", Color::White(), 24);
  i_labelSale = layerui::MakeLabel("Label", i_objSale, {0, 0, 0}, 100, 40, 26, 25);
  i_objSale->SetActive(false);

  // The regular page and its four button groups.
  i_objRegularGachaDetail = Page("RegularDetail", d);
  i_objPremiumDetail = Page("PremiumDetail", i_objRegularGachaDetail);
  premiumGemObject = MakeDrawButton("PremiumSingle", i_objPremiumDetail, {-165, -240, 0}, &premiumSingleCountLabel,
                                    &i_labelPremiumSingleGem, "icon_gem", call(&GachaPanel::OnClickPremiumSingle));
  Label* freeCount = nullptr;
  premiumAdsObject = MakeDrawButton("PremiumFree", i_objPremiumDetail, {-165, -240, 0}, &freeCount, nullptr, "",
                                    call(&GachaPanel::OnClickPremiumSingle));
  freeCount->SetText(Localization::Get("GACHA_FREE_DRAW"));
  freeCount->transform().SetLocalPosition({0, 0, 0});
  premiumAdsObject->SetActive(false);
  MakeDrawButton("PremiumMulti", i_objPremiumDetail, {165, -240, 0}, &i_labelPremiumMultiCount, &i_labelPremiumMultiGem,
                 "icon_gem", call(&GachaPanel::OnClickPremiumMulti));
  Label* notice = layerui::MakeLabel("PremiumNotice", i_objPremiumDetail, {0, -350, 0}, 640, 40, 24, 12,
                                     Color::FromBytes(0xff, 0xd8, 0x60));
  notice->SetText(Localization::Get("GACHA_FREE_NOTICE"));
  premiumNoticeObject = &notice->gameObject();
  premiumNoticeObject->SetActive(false);

  i_objFriendshipDetail = Page("FriendshipDetail", i_objRegularGachaDetail);
  Label* single = nullptr;
  MakeDrawButton("FriendshipSingle", i_objFriendshipDetail, {-165, -240, 0}, &single, &i_labelFriendshipSingle,
                 "icon_heart", call(&GachaPanel::OnClickFriendShipSingle));
  single->SetText(Localization::Get("GACHA_SINGLE_TITLE"));
  MakeDrawButton("FriendshipMulti", i_objFriendshipDetail, {165, -240, 0}, &i_labelFriendshipMultiCount,
                 &i_labelFriendshipMulti, "icon_heart", call(&GachaPanel::OnClickFriendShipMulti));
  i_tableFriendshipPoint = MakePointRow(i_objFriendshipDetail, {-70, -350, 0}, &i_labelFriendshipPoint);

  i_objEventGachaDetail = Page("EventDetail", i_objRegularGachaDetail);
  MakeDrawButton("EventSingle", i_objEventGachaDetail, {-165, -240, 0}, &single, &i_labelEventSingleGem, "icon_gem",
                 call(&GachaPanel::OnClickEventGachaSingle));
  single->SetText(Localization::Get("GACHA_SINGLE_TITLE"));
  MakeDrawButton("EventMulti", i_objEventGachaDetail, {165, -240, 0}, &i_labelEventMultiCount, &i_labelEventMultiGem,
                 "icon_gem", call(&GachaPanel::OnClickEventGachaMulti));

  i_objEventFriendshipDetail = Page("EventFriendshipDetail", i_objRegularGachaDetail);
  MakeDrawButton("EventFriendshipSingle", i_objEventFriendshipDetail, {-165, -240, 0}, &single,
                 &i_labelEventFriendshipSingle, "icon_heart", call(&GachaPanel::OnClickEventFriendshipSingle));
  single->SetText(Localization::Get("GACHA_SINGLE_TITLE"));
  MakeDrawButton("EventFriendshipMulti", i_objEventFriendshipDetail, {165, -240, 0}, &i_labelEventFriendshipMultiCount,
                 &i_labelEventFriendshipMulti, "icon_heart", call(&GachaPanel::OnClickEventFriendshipMulti));
  i_tableEventFriendshipPoint = MakePointRow(i_objEventFriendshipDetail, {-70, -350, 0}, &i_labelEventFriendshipPoint);

  // The temple: the temple's own page inside the detail page.
  i_objTempleDetail = Page("TempleDetail", d);
  i_objTempleDetail->transform().SetLocalPosition({0, -120, 0});
  i_objTempleDetail->SetActive(true);
  m_templePanel = heroes::TemplePanel::Make(*i_objTempleDetail);
  i_objTempleDetail->SetActive(false);

  // The box pages (GachaPanelBox.cpp) and the choice page.
  i_objBoxGachaDetail = Page("BoxDetail", d);
  i_objOpBoxGachaDetail = Page("OpBoxDetail", d);
  i_objChoiceGachaDetail = Page("ChoiceDetail", d);

  i_objSuperRareGachaDetail = Page("SuperRareDetail", d);
  i_labelSuperRareGachaTitle = layerui::MakeLabel("Title", i_objSuperRareGachaDetail, {0, 115, 0}, 640, 50, 34, 10);
  i_labelSuperRareGachaDesc = layerui::MakeLabel("Desc", i_objSuperRareGachaDetail, {0, 45, 0}, 640, 90, 22, 10);
  i_labelSuperRareGachaDesc->SetMaxLineCount(3);
  i_spriteSuperRareTicket = layerui::MakeSprite("Ticket", i_objSuperRareGachaDetail, {-200, -240, 0}, 90, 90,
                                                "item_icon", Color::White(), 12);
  Label* ticketCount = nullptr;
  i_objSuperRareButtonA = MakeDrawButton("SuperRareA", i_objSuperRareGachaDetail, {100, -240, 0}, &ticketCount, nullptr,
                                         "", call(&GachaPanel::OnClickSuperRareGachaA));
  i_labelSuperRareCount = ticketCount;
  Label* buy = nullptr;
  i_objSuperRareButtonB = MakeDrawButton("SuperRareB", i_objSuperRareGachaDetail, {100, -240, 0}, &buy, nullptr, "",
                                         call(&GachaPanel::OnClickSuperRareGachaB));
  buy->SetText(Localization::Get("SUPER_RARE_GACHA_BUY_TICKET"));
  buy->transform().SetLocalPosition({0, 0, 0});

  i_objRateGachaDetail = Page("RateDetail", d);
  i_spriteRateIcon = layerui::MakeSprite("Icon", i_objRateGachaDetail, {-270, 115, 0}, 64, 64, "item_icon",
                                         Color::White(), 12);
  i_labelRateGachaTitle = layerui::MakeLabel("Title", i_objRateGachaDetail, {30, 115, 0}, 540, 50, 32, 10);
  i_labelRatePointTitle = layerui::MakeLabel("PointTitle", i_objRateGachaDetail, {0, -120, 0}, 640, 36, 24, 10);
  i_labelRateGachaDesc = layerui::MakeLabel("Desc", i_objRateGachaDetail, {0, 45, 0}, 640, 90, 22, 10);
  i_labelRateGachaDesc->SetMaxLineCount(3);
  MakeDrawButton("RateSingle", i_objRateGachaDetail, {-165, -240, 0}, &single, &i_labelRateSingleGem, "icon_gem",
                 call(&GachaPanel::OnClickRateSingle));
  single->SetText(Localization::Get("GACHA_SINGLE_TITLE"));
  MakeDrawButton("RateMulti", i_objRateGachaDetail, {165, -240, 0}, &i_labelRateMultiCount, &i_labelRateMultiGem,
                 "icon_gem", call(&GachaPanel::OnClickRateMulti));
  layerui::MakeButton("RateHelp", i_objRateGachaDetail, {290, -120, 0}, 60, 50, "?",
                      call(&GachaPanel::OnClickRatePopupButton), nullptr, 14);
  i_objRatePopup = Page("RatePopup", i_objRateGachaDetail);

  i_objInfinityGachaDetail = Page("InfinityDetail", d);
  i_labelInfinityDesc = layerui::MakeLabel("Desc", i_objInfinityGachaDetail, {0, 45, 0}, 640, 90, 22, 10);
  i_labelInfinityDesc->SetMaxLineCount(3);
  MakeDrawButton("InfinityMulti", i_objInfinityGachaDetail, {0, -240, 0}, &i_labelInfinityMultiCount,
                 &i_labelInfinityMultiGem, "icon_gem", call(&GachaPanel::OnClickInfinityGacha));

  // The rate information: its button below the pages, and the panel it shows.
  layerui::MakeButton("RateInfo", d, {-220, -440, 0}, 220, 56, "", call(&GachaPanel::OnClickGachaRateInfo),
                      &i_labelRateInfoTitle, 14);
  i_labelRateInfoTitle->SetFontSize(24);
  i_objGachaRateInfo = Page("GachaRateInfo", d);
  BuildBoxPages();
  m_selectPanel = GachaSelectPanel::Make(*i_objChoiceGachaDetail);
  m_opHelp = GachaOpHelpPopup::Make(*d);
  m_spTessarBoxHelp = tavrik::GachaSpTessarBoxHelpPopup::Make(*d);
}

void GachaPanel::ShowGachaOpHelp(const std::vector<std::vector<int>>& groups) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  m_opHelp->ShowHelpPopup(groups);
}

void GachaPanel::HideSubPages() {
  for (GameObject* o :
       {i_objRegularGachaDetail, i_objPremiumDetail, i_objFriendshipDetail, i_objEventGachaDetail,
        i_objEventFriendshipDetail, i_objTempleDetail, i_objBoxGachaDetail, i_objOpBoxGachaDetail,
        i_objSuperRareGachaDetail, i_objRateGachaDetail, i_objChoiceGachaDetail, i_objInfinityGachaDetail,
        i_objEventMark, premiumAdsObject, premiumNoticeObject, i_objDetailScroll})
    o->SetActive(false);
  premiumGemObject->SetActive(true);
}

void GachaPanel::OnClickMainButton(GameObject* tile) {
  if (!tile) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  m_nGachaIndex = IdOfTileName(tile->name());
  SetInfoGacha();
}

void GachaPanel::ShowGacha(int id) {
  // Sent by the lobby in place of "OnActive" when it opens the screen on a gacha.
  if (m_uiManager && m_uiManager->IsPanelSwitch()) {
    ResetForEntry();
    BeginEntrance();
  }
  m_nGachaIndex = id;
  StartRoutine(WaitSetInfo());
}

void GachaPanel::ShowGachaDraw(const std::string& idAndCount) {
  const std::size_t colon = idAndCount.find(':');
  const int count = colon == std::string::npos ? 1 : CUtils::ParseInt(std::string_view(idAndCount).substr(colon + 1));
  ShowGacha(CUtils::ParseInt(std::string_view(idAndCount).substr(0, colon)));
  StartRoutine(DrawRoute(count));
}

Routine GachaPanel::DrawRoute(int count) {
  while (!i_objDetailPanel->activeSelf() || i_objMainPanel->activeSelf()) co_await NextFrame();
  co_await WaitSeconds(0.5f);
  if (count == 10) OnClickPremiumMulti();
  else OnClickPremiumSingle();
  co_await WaitSeconds(0.5f);
  if (PopupUI::IsVisible()) PopupUI::Instance().OnPressOk();
  else {
    engine::log::Info("gacha", "the draw was not confirmed: no confirmation showed");
    co_return;
  }
  // The answer opens the result popup on its box; the route taps the box open as a player
  // would, so the tokens fly and the result page follows.
  for (int wait = 0; wait < 100 && !GachaPopupUI::IsVisible(); ++wait) co_await WaitSeconds(0.1f);
  if (!GachaPopupUI::IsVisible()) co_return;
  GachaPopupUI& popup = GachaPopupUI::Instance();
  for (int taps = 0; taps < 10 && popup.touchCount() > 0 && popup.machine().activeInHierarchy(); ++taps) {
    popup.TouchBox();
    co_await WaitSeconds(0.3f);
  }
}

Routine GachaPanel::WaitSetInfo() {
  m_isGoldGacha = false;
  i_objMainPanel->SetActive(true);
  i_objDetailPanel->SetActive(false);
  i_objTempleButton->SetActive(false);
  GetGachaEvent(false);
  while (!m_bIsDataDone) co_await WaitSeconds(0.1f);
  SetInfoGacha();
}

void GachaPanel::ShowBonusMark() {
  ShowBonusTicketMark(m_nGachaIndex, BonusTicketScreen::Detail, i_objEventMark, i_spriteEventMarkIcon,
                      i_labelEventMarkLabel);
}

void GachaPanel::SetInfoGacha() {
  const int id = m_nGachaIndex;
  const GachaType kind = CUtils::GetGachaType(id);
  HideSubPages();
  ShowBonusMark();
  for (GameObject* child : i_table->gameObject().transform().children())
    if (auto* op = child->GetComponent<GachaOpItemScript>()) op->IsDetailView = false;
  i_labelDetailTitle->SetText("");
  i_labelDetailDesc->SetText("");
  if (id == 2 || id == 3) {
    i_objRegularGachaDetail->SetActive(true);
    i_objPremiumDetail->SetActive(true);
    StoredSettings::Current().SetInt(kPKEY_CHECKED_FREE_PREMIUM_GACHA, 1);
    if (PremiumTileFree()) {
      premiumAdsObject->SetActive(true);
      premiumNoticeObject->SetActive(true);
      premiumGemObject->SetActive(false);
    } else {
      premiumSingleCountLabel->SetText(Localization::Get("GACHA_SINGLE_TITLE"));
    }
    i_labelDetailTitle->SetText(Localization::Get("GACHA_ITEM_2_TITLE"));
    i_labelDetailDesc->SetText(Localization::Get("PREMIUM_GACHA_DESC"));
  } else if (id == 4) {
    i_objRegularGachaDetail->SetActive(true);
    i_objFriendshipDetail->SetActive(true);
    i_labelDetailTitle->SetText(Localization::Get("GACHA_ITEM_1_TITLE"));
    i_labelDetailDesc->SetText(Localization::Get("FREINDSHIP_GACHA_DESC"));
  } else if (id == 0) {
    // The temple's own panel carries its title, powder row and list: no header over them.
    i_objTempleDetail->SetActive(true);
  } else if (id < 100) {
    // A collab gacha: no draw page of its own.
  } else if (id <= 109) {
    i_objOpBoxGachaDetail->SetActive(true);
    for (GameObject* child : i_table->gameObject().transform().children())
      if (auto* op = child->GetComponent<GachaOpItemScript>()) op->IsDetailView = true;
  } else if (id <= 199) {
    i_objRegularGachaDetail->SetActive(true);
    (id == 116 ? i_objEventFriendshipDetail : i_objEventGachaDetail)->SetActive(true);
    i_objDetailScroll->SetActive(true);
    i_labelDetailTitle->SetText(Localization::Get("EVENT_GACHA_TITLE"));
    i_labelDetailScrollDesc->SetText(GetDetailDesc(id));
  } else if (kind == GachaType::GACHA_SP_TESSAR_BOX || id <= 400) {
    i_objBoxGachaDetail->SetActive(true);
  } else if (id <= 499) {
    i_objSuperRareGachaDetail->SetActive(true);
    i_labelSuperRareGachaTitle->SetText(Localization::Get(Format("SUPER_RARE_GACHA_TITLE_{0}", id)));
    i_labelSuperRareGachaDesc->SetText(Localization::Get(Format("SUPER_RARE_GACHA_DESC_{0}", id)));
    CThumbnailManager::Instance().SetItemThumb(i_spriteSuperRareTicket, id % 100);
    i_labelSuperRareCount->SetText(Format(Localization::Get("GACHA_MULTI_TITLE"), 10));
    const bool owned = CUtils::CheckBeforeBuy(Format("P{0}_1", id % 100), false);
    i_objSuperRareButtonA->SetActive(owned);
    i_objSuperRareButtonB->SetActive(!owned);
  } else if (id == 500 || id > 599) {
    if (kind == GachaType::GACHA_INFINITY) i_objInfinityGachaDetail->SetActive(true);
    else if (id == 1000) {
      i_objChoiceGachaDetail->SetActive(true);
      m_selectPanel->SetSelectGacha(m_listSelectGachaList, &gameObject());
    } else i_objBoxGachaDetail->SetActive(true);
  } else {
    i_objRateGachaDetail->SetActive(true);
    CThumbnailManager::Instance().SetItemThumb(i_spriteRateIcon, id);
    i_labelRateGachaTitle->SetText(Format(Localization::Get(Format("GACHA_TITLE_{0}", id)), id));
    i_labelRatePointTitle->SetText(Format(Localization::Get(Format("GACHA_SUB_TITLE_{0}", id)), id));
    i_labelRateGachaDesc->SetText(Localization::Get(Format("GACHA_DESC_{0}", id)));
    i_objRatePopup->SetActive(false);
  }
  i_objDetailPanel->SetActive(true);
  if (id < 100 || (id >= 110 && id <= 199) || (id >= 401 && id <= 499) || id == 1000 ||
      kind == GachaType::GACHA_INFINITY) {
    SetDetailTitle();
    i_labelRateInfoTitle->SetText(Localization::Get("GACHA_RATE_INFO_TITLE"));
    StopRoutine("ShowDetailPanel");
    StartRoutine(ShowDetailPanel());
  } else if (id >= 500 && id <= 599) {
    GetTicketEvent(true);
  } else {
    i_labelRateInfoTitle->SetText(Localization::Get("BOX_GACHA_RATE_INFO_TITLE"));
    GetBoxGacha(true);
  }
  i_objTempleButton->SetActive(false);
  SetShop();
}

void GachaPanel::SetDetailTitle() {
  // The old header goes out of sight at once: its destroy waits for the frame's end, and the new
  // header stands in its place in this same frame.
  const std::vector<GameObject*> old = i_objDetailTitle->transform().children();
  for (GameObject* child : old) {
    child->SetActive(false);
    GameObject::Destroy(child);
  }
  const int id = m_nGachaIndex;
  // The infinity box and the temple (whose own panel has its title) show no tile header.
  if (id == 1000 || id == 0) return;
  const GachaType kind = CUtils::GetGachaType(id);
  if (kind == GachaType::GACHA_SP_TESSAR_BOX) {
    auto* header = tavrik::GachaSpTessarBoxDetailScript::Create(*i_objDetailTitle);
    header->gameObject().SetActive(true);
    header->SetInfo(id, Format("Gacha_{0}", id), m_spTessarBoxHelp);
    return;
  }
  if (kind == GachaType::GACHA_OP_BOX) {
    GachaOpItemScript* header = GachaOpItemScript::Create(*i_objDetailTitle);
    header->gameObject().SetActive(true);
    header->SetInfo(id, Format("Gacha_{0}", id), nullptr);
    header->ShowInfo(lastRecvGetGachaEventRaw());
    return;
  }
  const std::vector<int> heroes = kind == GachaType::GACHA_USER_SELECT ? CUtils::GetGachaHeroList(id)
                                                                       : TileHeroes(id, kind);
  GachaItemScript* header = GachaItemScript::Create(*i_objDetailTitle, kind);
  header->gameObject().SetActive(true);
  const auto step = m_dicBoxCount.find(id);
  header->SetInfo(id, Format("Gacha_{0}", id), heroes, GetSalePrice(id), nullptr,
                  step == m_dicBoxCount.end() ? 1 : step->second, id == m_nChoiceBox, m_nChoiceRemainTime);
}

std::string GachaPanel::GetDetailDesc(int id) const {
  const std::vector<int> heroes = CUtils::GetGachaHeroList(id);
  const int key = id >= 125 && id <= 130 ? 125 : id;
  std::vector<FormatArg> names;
  auto& designs = CGameManager::Instance().GameData().dicHeroDesc;
  for (std::size_t i = 0; i < 3; ++i) {
    std::string name;
    if (i < heroes.size())
      if (const auto* row = designs.Find(heroes[i]); row && *row) name = (*row)->strName;
    names.emplace_back(name);
  }
  return FormatList(Localization::Get(Format("EVENT_GACHA_DESC_{0}", key)), names);
}

Routine GachaPanel::ShowDetailPanel() {
  m_bIsMainPanel = false;
  co_await NextFrame();
  i_objDetailPanel->SetActive(true);
  i_objGachaRateInfo->SetActive(false);
  i_objMainPanel->SetActive(false);
}

Routine GachaPanel::ShowMainPanel() {
  m_bIsMainPanel = true;
  i_table->Reposition();
  co_await NextFrame();
  i_objMainPanel->SetActive(true);
  i_objDetailPanel->SetActive(false);
  i_table->Reposition();
  if (!i_objTempleButton->name().empty() && FindGachaItem(GachaType::GACHA_TEMPLE)) i_objTempleButton->SetActive(true);
}

void GachaPanel::OnClickDetailClose() {
  if (i_objRatePopup->activeSelf()) {
    i_objRatePopup->SetActive(false);
    return;
  }
  m_spTessarBoxHelp->gameObject().SetActive(false);
  if (m_bIsDataChanged) {
    GetGachaEvent(false);
    m_bIsDataChanged = false;
  }
  i_table->Reposition();
  StopRoutine("ShowDetailPanel");
  StartRoutine(ShowMainPanel());
}

void GachaPanel::OnClickGachaRateInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const int id = m_nGachaIndex;
  const GachaType kind = CUtils::GetGachaType(id);
  std::string key = kind == GachaType::GACHA_MINI  ? "GACHA_RATE_INFO_MINI_BOX"
                    : kind == GachaType::GACHA_BOX ? "GACHA_RATE_INFO_BOX"
                                                   : Format("GACHA_RATE_INFO_{0}", id);
  if (id == m_nChoiceBox) key = "GACHA_RATE_INFO_CHOICE_BOX";
  // Only an address the web view may open: a text that merely mentions "http" is no address.
  std::string address = Localization::Get(key);
  if (!StartsWithHttps(address) && (i_objBoxGachaDetail->activeSelf() || i_objOpBoxGachaDetail->activeSelf()))
    address = Localization::Get("GACHA_RATE_INFO_BOX");
  if (!StartsWithHttps(address)) {
    engine::log::Info("gacha", "no rate information address for gacha " + std::to_string(id) + " (" + key + ")");
    return;
  }
  CNativeManager::Instance().ShowWebView(address, nullptr, "");
}

void GachaPanel::OnClickRatePopupButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const int id = m_nGachaIndex;
  std::string text = Localization::Get(Format("HELP_DESC_GACHA_{0}", id));
  if (id == 504) {
    const auto* row = CGameManager::Instance().GameData().dicGachaHeroData.Find(504);
    std::string lines, names;
    auto& designs = CGameManager::Instance().GameData().dicHeroDesc;
    for (std::size_t i = 3; row && i < row->size(); ++i) {
      const int heroId = CUtils::ParseInt(std::string_view((*row)[i]).substr(0, (*row)[i].find('_')));
      const auto* design = designs.Find(heroId);
      if (!design || !*design) continue;
      lines += Format("* {0} x25",
                      Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName((*design)->nBaseHeroId))) +
               "\n";
      if (!names.empty()) names += Localization::Get("COMMA");
      names += (*design)->strName;
    }
    text = Format(Localization::Get("HELP_DESC_GACHA_BLESS"), lines, names);
  }
  PopupUI::Instance().ShowHelpPopup(Localization::Get(Format("HELP_TITLE_GACHA_{0}", id)), text);
}

}  // namespace gacha
