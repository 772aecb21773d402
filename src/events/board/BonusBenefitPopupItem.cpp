/*
 * Builds one banner and fills it from a record, with nearly every choice made by the offer kind. A
 * table indexed by the kind's number supplies the offer key, sprite names and text keys; ParseType
 * searches it by key, the other lookups by number. Make creates the widgets once, and SetData may
 * then be called repeatedly, since the template banner is refilled at later openings with possibly
 * another kind. Each setter therefore also hides or clears what its kind does not use. Taps leave
 * through DidClick, which is dropped whenever the banner is disabled.
 */
#include "events/board/BonusBenefitPopupItem.h"

#include <array>

#include "core/assets/CAssetBundleManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CTimerManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/widgets/AppealWidget.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace tavrik {

namespace {

using T = BonusBenefitPopupItem::Types;

// One row of display data per kind. All the pointers may be nullptr: a missing sprite name or
// title key ends up as an empty string, and a missing description hides its label.
struct KindRow {
  T type;
  const char* ekey;  // nullptr: no key yields the kind
  const char* background;
  const char* title;
  // A text key for Localization, unlike background and title, which are sprite names.
  const char* description;
  const char* titleKey;  // the title's text while no title art is shipped
};

// The kinds by value 1 to 26, in order.
constexpr std::array<KindRow, 26> kKinds{{
    {T::PACK_GOLDEN, "GOLDEN", "bg_goldenPackage", "title_goldenPackage", nullptr, "BB_title_goldenPackage"},
    {T::PACK_GREENLEAF, "GREEN_LEAF", "bg_greenLeafPackage", "title_greenleafPackage", nullptr,
     "BB_title_greenleafPackage"},
    {T::PACK_MOON_BLESSING, "MOON_BLESSING", "bg_moonBlessingPackage", "title_moonBlessingPackage", nullptr,
     "BB_title_moonBlessingPackage"},
    {T::PACK_LUCKY, "NY", "bg_luckyPackage", "title_luckyPackage", nullptr, "BB_title_luckyPackage"},
    {T::PACK_SPRING_PICNIC, "SPRING_PICNIC", "bg_springPicnic", "title_springPicnic", nullptr, "BB_title_springPicnic"},
    {T::PACK_PRE_XMAS, "PRE_CHRISTMAS", "bg_pre_xmas", "title_pre_xmas", nullptr, "BB_title_pre_xmas"},
    {T::PACK_XMAS, "CHRISTMAS", "bg_xmas", "title_xmas", nullptr, "BB_title_xmas"},
    {T::PACK_DAILY, "DAILY", "bg_dailyPackage", "title_dailyPackage", "BB_PACK_DAILY_DESC", "BB_title_dailyPackage"},
    {T::PACK_STARTUP, "BEGINNER", "bg_startUpPackage", "title_startUpPackage", "BB_PACK_STARTUP_DESC",
     "BB_title_startUpPackage"},
    {T::PACK_EXPERT, "MASTER", "bg_expertPackage", "title_expertPackage", "BB_PACK_EXPERT_DESC",
     "BB_title_expertPackage"},
    {T::PACK_MASTER, "MASTER_2", "bg_masterPackage", "title_masterPackage", "BB_PACK_MASTER_DESC",
     "BB_title_masterPackage"},
    {T::PACK_CONQUEROR, "MASTER_3", "bg_conquerorPackage", "title_conquerorPackage", "BB_PACK_CONQUEROR_DESC",
     "BB_title_conquerorPackage"},
    {T::PACK_ANNIVERSARY, "FIRST", "bg_anniversary", "title_anniversary", nullptr, "BB_title_anniversary"},
    {T::PACK_BLUE_SKY, "BLUE_SKY", "bg_bluesky", "title_bluesky", nullptr, "BB_title_bluesky"},
    {T::NORMAL_DAILY_ATTENDANCE, "EVENT_CONNECT_TYPE1", "bg_dailyAttendanceEvent", "title_dailyAttendanceEvent",
     "BB_DAILY_ATTENDANCE_DESC", "BB_title_dailyAttendanceEvent"},
    {T::EVENT_GACHA_WHEEL, "OPEN_PICKUP", "bg_gachaWheelEvent", "title_gachaWheelEvent", "BB_GACHA_WHEEL_DESC",
     "BB_title_gachaWheelEvent"},
    {T::EVENT_GOLDEN_CHEST, nullptr, "bg_goldenChest", "title_goldenChestEvent", "BB_GOLDEN_CHEST_DESC",
     "BB_title_goldenChestEvent"},
    {T::EVENT_PAYMENT, "ADD_PURCHASE_BONUS", "bg_paymentBonus", "title_paymentBonus", "BB_PAYMENT_BONUS_DESC",
     "BB_title_paymentBonus"},
    {T::EVENT_SUMMONER_LECTURE, "EVENT_SUB_QUEST", "bg_summonerLecture", "title_summonerLecture",
     "BB_SUMMONER_LECTURE_DESC", "BB_title_summonerLecture"},
    {T::EVENT_XMAS_PRESENT, nullptr, nullptr, nullptr, nullptr, nullptr},
    {T::EVENT_LOGIN_CHECK_REWARD, "EVENT_CALENDER", "bg_loginEvent", "title_loginCheckEvent", "BB_LOGIN_CHECK_DESC",
     "BB_title_loginCheckEvent"},
    {T::NORMAL_HERO_PRESENT, "HERO_GIFT", "bg_heroPresent", "title_heroPresent", "BB_HERO_PRESENT_DESC",
     "BB_title_heroPresent"},
    {T::NORMAL_LOGIN_CAMPAIGN, "EVENT_CONNECT_TYPE2", "bg_loginCampaign", "title_loginCampaign",
     "BB_LOGIN_CAMPAIGN_DESC", "BB_title_loginCampaign"},
    {T::NORMAL_SUMMONER_BEGINNER, "BEGINNER_QUEST", "bg_summonerSchoolBeginner", "title_summonerSchoolBeginner",
     "BB_SUMMONER_BEGINNER_DESC", "BB_title_summonerSchoolBeginner"},
    {T::NORMAL_SUMMONER_INTERMEDIATE, "MIDRANGE_QUEST", "bg_summonerSchoolIntermediate",
     "title_summonerSchoolIntermediate", "BB_SUMMONER_INTERMEDIATE_DESC", "BB_title_summonerSchoolIntermediate"},
    {T::NORMAL_SPECIAL_CHALLENGE, "SP_CHALLENGE", "bg_spChallenge", "title_spChallenge", "BB_SP_CHALLENGE_DESC",
     "BB_title_spChallenge"},
}};

// Finds the row by position: PACK_DAILY is 8 and reads kKinds[7], while 0 or 27 gives nullptr. The
// rows must therefore stay in the order of the enum values, and a new kind needs its row, the
// array size and the bound here changed together.
const KindRow* RowOf(T type) {
  const int n = static_cast<int>(type);
  return n >= 1 && n <= 26 ? &kKinds[static_cast<std::size_t>(n - 1)] : nullptr;
}

int N(T type) { return static_cast<int>(type); }

// Kinds 1 to 7, 13 and 14: the limited and seasonal packages.
bool IsSeasonPackage(T type) {
  const int n = N(type);
  // These nine kinds share one info text, show no description and always show the days-left group.
  // PACK_DAILY to PACK_CONQUEROR, 8 to 12, are packages too but follow other rules in each of
  // those setters.
  return (n >= 1 && n <= 7) || n == 13 || n == 14;
}

}  // namespace

bool BonusBenefitPopupItemExtension::IsLimitTimePackage(Types t) {
  const int n = static_cast<int>(t);
  // A narrower set than IsSeasonPackage: PACK_LUCKY, PACK_SPRING_PICNIC and PACK_BLUE_SKY, 4, 5
  // and 14, belong to that one but not to this.
  return n == 1 || n == 2 || n == 3 || n == 6 || n == 7 || n == 13;
}

// The new banner has its widgets but no record and no listener, so the caller has to follow with
// SetData and DidClick. The object belongs to the parent it is created under.
BonusBenefitPopupItem* BonusBenefitPopupItem::Make(GameObject& parent, const std::string& name) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* item = root->AddComponent<BonusBenefitPopupItem>();
  // The button keeps a reference to the object, not a pointer to the component, and checks both at
  // each tap, so a click that outlives the banner is ignored.
  engine::Ref<GameObject> self(root);
  auto click = [self] {
    if (GameObject* o = self.Get())
      if (auto* it = o->GetComponent<BonusBenefitPopupItem>()) it->OnClick();
  };
  // The button is 190 - 10 = 180 high inside a grid cell of 190, which leaves a gap of 10 between
  // neighbouring banners.
  item->button = layerui::MakeButton("Banner", root, {0, 0, 0}, kWidth, kHeight - 10, "", click, nullptr, 14);
  // The background is the button's own sprite, so SetBgAndTitle changes the picture of the button
  // itself and no separate background object exists.
  item->itemBgSprite = item->button->gameObject().GetComponent<engine::ui::Sprite>();
  // The banner's picture shows in its own colours: the common button's blue would multiply into
  // them (a purple and gold package banner drawn navy).
  item->button->SetDefaultColor(Color::White());
  item->titleSprite = layerui::MakeSprite("Title", root, {-120, 45, 0}, 360, 56, "", Color::FromBytes(0, 0, 0, 0), 15);
  item->titleLabel = layerui::MakeLabel("TitleText", root, {-110, 45, 0}, 380, 50, 30, 16,
                                        Color::FromBytes(0xff, 0xe4, 0x80));
  item->titleLabel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  item->infoLabel = layerui::MakeLabel("Info", root, {-110, -5, 0}, 380, 36, 22, 16);
  item->infoLabel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  item->descLabel = layerui::MakeLabel("Desc", root, {-110, -45, 0}, 380, 60, 20, 16);
  item->descLabel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  item->infoConditionLabel = layerui::MakeLabel("Condition", root, {190, -50, 0}, 220, 34, 20, 16,
                                                Color::FromBytes(0xff, 0xb0, 0x60));
  item->infoConditionLabel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  item->dayLeftGroup = GameObject::Create("DayLeft", root);
  item->dayLeftGroup->transform().SetLocalPosition({190, 50, 0});
  layerui::MakeSprite("DayLeftBg", item->dayLeftGroup, {0, 0, 0}, 220, 40, "bg_dayleft",
                      Color::FromBytes(0x20, 0x20, 0x30, 0xc0), 15);
  item->dayLeftValueLabel = layerui::MakeLabel("Value", item->dayLeftGroup, {0, 0, 0}, 210, 34, 22, 16);
  item->dayLeftValueLabel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  item->notifySprite = &layerui::MakeSprite("notify", root, {295, 70, 0}, 34, 34, "icon_notify",
                                            Color::FromBytes(0xff, 0x40, 0x40), 17)
                            ->gameObject();
  item->pressedOverlay = &layerui::MakeSprite("Pressed", root, {0, 0, 0}, kWidth, kHeight - 10, "bg_pressed",
                                              Color::FromBytes(0, 0, 0, 0x50), 18)
                              ->gameObject();
  // The overlay covers the same area as the button and is seen only between OnPress and OnRelease.
  item->pressedOverlay->SetActive(false);
  // The frame measures 648 by 188 against the button's 640 by 180, so it stands out by 4 on every
  // side.
  item->limitPackageEdgeAni = &layerui::MakeSprite("LimitEdge", root, {0, 0, 0}, kWidth + 8, kHeight - 2,
                                                   "fx_limit_edge", Color::FromBytes(0xff, 0xd0, 0x40, 0x60), 13)
                                   ->gameObject();
  item->limitPackageEdgeAni->SetActive(false);
  return item;
}

// Rows without a key are passed over, so EVENT_GOLDEN_CHEST and EVENT_XMAS_PRESENT cannot result
// from a server key. The names do not line up with the keys: "MASTER" gives PACK_EXPERT and
// "MASTER_2" gives PACK_MASTER. An unknown key gives UNKNOWN, which the board then drops.
BonusBenefitPopupItem::Types BonusBenefitPopupItem::ParseType(const std::string& ekey) {
  for (const KindRow& row : kKinds)
    if (row.ekey && ekey == row.ekey) return row.type;
  return Types::UNKNOWN;
}

// This and the next two lookups return nullptr both for a kind outside the table and for a row
// that leaves the field out, so callers must check the result before using it as a string.
const char* BonusBenefitPopupItem::BackgroundOf(Types type) {
  const KindRow* row = RowOf(type);
  return row ? row->background : nullptr;
}
const char* BonusBenefitPopupItem::TitleOf(Types type) {
  const KindRow* row = RowOf(type);
  return row ? row->title : nullptr;
}
const char* BonusBenefitPopupItem::DescriptionOf(Types type) {
  const KindRow* row = RowOf(type);
  return row ? row->description : nullptr;
}

void BonusBenefitPopupItem::SetData(const BannerData& data) {
  // The record is stored first because most of the setters below read m_itemData and not the
  // argument.
  m_itemData = data;
  SetBgAndTitle();
  SetInfoLabel();
  SetDescLabel();
  SetLeftDay(data.type, data.remainSeconds);
  SetNotifyMark(data.showMark);
  SetInfoCondition();
  // The frame is switched off for every kind, so SetPackageEdge only has a lasting effect when
  // called after SetData.
  if (limitPackageEdgeAni) limitPackageEdgeAni->SetActive(false);
  // Comes last, after SetNotifyMark, because for some kinds an attention widget takes over the
  // notify object and its state has to win over the server's mark.
  SetAppealWidget();
}

void BonusBenefitPopupItem::SetBgAndTitle() {
  const char* bg = BackgroundOf(m_itemData.type);
  const char* title = TitleOf(m_itemData.type);
  if (itemBgSprite) itemBgSprite->SetSpriteName(bg ? bg : "");
  if (titleSprite) {
    const std::string atlas = GetLocaleTitleAtlas();
    // The title art comes from the event bundles; without it the title's text stands in.
    CAssetBundleManager::Instance().Load(atlas, engine::assets::AssetKind::Atlas, ASSETPATH::EVENT_UI);
    titleSprite->SetAtlas(atlas);
    titleSprite->SetSpriteName(title ? title : "");
    // Resized only when the atlas really holds the sprite; otherwise the sprite keeps the size it
    // had.
    if (titleSprite->AtlasHasSprite(title ? title : "")) titleSprite->MakePixelPerfect();
  }
  const KindRow* row = RowOf(m_itemData.type);
  if (titleLabel) titleLabel->SetText(row && row->titleKey ? Localization::Get(row->titleKey) : std::string());
}

const char* BonusBenefitPopupItem::GetLocaleInfoText(Types type) {
  // The three tests together cover all 14 package kinds: nine seasonal, then 8, 11 and 12, then 9
  // and 10. A new package kind that matches none of them would get an empty key.
  const int n = N(type);
  if (IsSeasonPackage(type)) return "BB_EVENT_LIMIT_INFO";
  if (n == 8 || n == 11 || n == 12) return "BB_SPECIAL_INFO";
  if (n == 9 || n == 10) return "BB_LV_RESTRICT_INFO";
  return "";
}

void BonusBenefitPopupItem::SetInfoLabel() {
  if (!infoLabel) return;
  // The label is hidden for other kinds, so the empty key of GetLocaleInfoText is not passed to
  // Localization.
  const bool package = BonusBenefitPopupItemExtension::IsPackage(m_itemData.type);
  infoLabel->gameObject().SetActive(package);
  if (package) infoLabel->SetText(Localization::Get(GetLocaleInfoText(m_itemData.type)));
}

void BonusBenefitPopupItem::SetDescLabel() {
  if (!descLabel) return;
  const char* key = DescriptionOf(m_itemData.type);
  // Seasonal packages are shut out by kind as well as by their empty table field, so giving such a
  // row a description key would not be enough to show it.
  const bool shown = !IsSeasonPackage(m_itemData.type) && key;
  descLabel->gameObject().SetActive(shown);
  if (shown) descLabel->SetText(Localization::Get(key));
}

// Three rules apply. Kinds 16 to 19 and 21 show the time only while at least one second is left,
// the seasonal packages show it in any case, and the rest hide it. With -1 seconds, EVENT_PAYMENT
// hides the group while PACK_LUCKY shows it with a time of 0.
void BonusBenefitPopupItem::SetLeftDay(Types type, std::int64_t seconds) {
  const int n = N(type);
  bool shown = false;
  if ((n >= 16 && n <= 19) || n == 21) shown = seconds >= 1;
  else if (IsSeasonPackage(type)) shown = true;
  if (dayLeftGroup) dayLeftGroup->SetActive(shown);
  if (!shown || !dayLeftValueLabel) return;
  // The time text never goes below zero (a package without an end is sent as -1).
  const std::int64_t clamped = seconds < 0 ? 0 : (seconds > INT32_MAX ? INT32_MAX : seconds);
  dayLeftValueLabel->SetText(engine::ui::Format(Localization::Get("BB_DAYLEFT"),
                                                CTimerManager::GetVeryShortTimeString(static_cast<int>(clamped))));
}

void BonusBenefitPopupItem::SetNotifyMark(bool on) {
  if (notifySprite) notifySprite->SetActive(on);
}

void BonusBenefitPopupItem::SetInfoCondition() {
  if (!infoConditionLabel) return;
  // Level 0 stands for no condition and hides the label. The two kinds with a level, 80 and 130,
  // are the same two that get BB_LV_RESTRICT_INFO from GetLocaleInfoText, so the two places should
  // change together.
  int level = 0;
  if (m_itemData.type == Types::PACK_STARTUP) level = 80;
  else if (m_itemData.type == Types::PACK_EXPERT) level = 130;
  infoConditionLabel->gameObject().SetActive(level > 0);
  if (level > 0) infoConditionLabel->SetText(engine::ui::Format(Localization::Get("BB_LV_BELOW_INFO"), level));
}

void BonusBenefitPopupItem::SetPackageEdge(Types type) {
  if (limitPackageEdgeAni) limitPackageEdgeAni->SetActive(BonusBenefitPopupItemExtension::IsLimitTimePackage(type));
}

std::string BonusBenefitPopupItem::GetLocaleTitleAtlas() {
  // The setting is read at each fill, so a changed language shows the next time the banner gets
  // its data. A missing setting or a language without its own branch uses the English atlas.
  const std::string locale = engine::StoredSettings::Current().GetString("ZL_Locale", "");
  if (locale == "KO_KR") return "uiEventTitle_KR";
  if (locale == "JA_JP") return "uiEventTitle_JP";
  if (locale == "ZH_TW") return "uiEventTitle_TW";
  return "uiEventTitle_EN";
}

void BonusBenefitPopupItem::SetAppealWidget() {
  const AppealWidget::WidgetTypes kind = AppealWidget::TypeForBoardItem(static_cast<int>(m_itemData.type));
  // A refilled banner may still carry the widget of its previous kind, so it is looked up first
  // and then reused or removed.
  AppealWidget* widget = gameObject().GetComponent<AppealWidget>();
  if (kind == AppealWidget::WidgetTypes::UNKNOWN) {
    if (widget) {
      // The appeal is turned off before the widget goes, and the server's mark is put back only
      // after that, so that the mark has the last word on the notify object.
      widget->SetAppeal(false);
      GameObject::Destroy(widget);
    }
    // The notify object is the banner's own mark again.
    SetNotifyMark(m_itemData.showMark);
    return;
  }
  if (!widget) widget = gameObject().AddComponent<AppealWidget>();
  // The kind and the object to switch are set before UpdateAppeal, which needs both. From here on
  // the widget and not showMark decides whether the notify object is seen.
  widget->type = kind;
  widget->appealObject = engine::Ref<GameObject>(notifySprite);
  widget->UpdateAppeal();
}

void BonusBenefitPopupItem::OnClick() {
  // A tap without a listener does nothing. That is the case from the moment the banner is hidden
  // until the board assigns a new one.
  if (DidClick) DidClick(m_itemData);
}

void BonusBenefitPopupItem::OnPress() {
  if (pressedOverlay) pressedOverlay->SetActive(true);
}

void BonusBenefitPopupItem::OnRelease() {
  if (pressedOverlay) pressedOverlay->SetActive(false);
}

// The template outlives each closing of the board, so dropping the listener here keeps it from
// holding on to an old one. Whoever shows a banner again must set DidClick after activating it.
void BonusBenefitPopupItem::OnDisable() { DidClick = nullptr; }

}  // namespace tavrik
