/*
 * Builds, fills and runs one package tile. Make creates the widgets and names the object after the
 * package key, and the later methods read that name to choose texts, prices and button rules.
 * SetInfo resets the tile, stores the receiver and any list entry, and calls SetPriceInfo, whose
 * steps run in a fixed order because the buys-left step may overwrite the price text and button
 * state set just before it. Optional widgets stay null when the template lacks them, so the fill
 * code tests each before use. Taps leave through the lobby hooks.
 */
#include "shop/packages/ShopPackageItem.h"

#include <algorithm>
#include <cctype>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "net/MemberHandler.h"
#include "shop/packages/PackagePrice.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Label;
using engine::ui::Localization;
using G = GuerillaEvent;

namespace {

constexpr const char* kShopPackageItemArea = "package shop";

// A buy button that says why a tap on it does nothing while it is off.
class PackageBuyButton : public engine::ui::Button {
  ENGINE_COMPONENT(PackageBuyButton, engine::ui::Button)
 public:
  static void Bind(engine::ClassBinder<PackageBuyButton>&) {}
  void OnTouchClick() override {
    if (!isEnabled()) {
      // The button hangs directly under the tile's root, so its parent object carries the
      // ShopPackageItem. Nested any deeper, the log line would show "?" and no price.
      const auto* tile = gameObject().transform().parent()
                             ? gameObject().transform().parent()->gameObject().GetComponent<ShopPackageItem>()
                             : nullptr;
      const auto* price = tile ? tile->i_labelPrice : nullptr;
      engine::log::Info(kShopPackageItemArea, "package " + (tile ? tile->key() : std::string("?")) +
                                                  " cannot be bought now: " + (price ? price->text() : std::string()));
      return;
    }
    Button::OnTouchClick();
  }
};

// An initializer_list only refers to its numbers. That works here because the table is at
// namespace scope and its lists live as long as the program; a row built inside a function and
// kept would point at dead storage.
struct MileageRow {
  int points;
  std::initializer_list<int> packages;
};
// Mileage points by package number.
const MileageRow kMileage[] = {
    {10, {107}},
    {30, {71, 77, 103, 108}},
    {50, {7, 47, 64, 72, 78, 104, 109}},
    {100, {28, 43, 48, 49, 73, 75, 76, 79, 82, 87, 105, 110}},
    {150, {13, 15, 17, 19, 20, 21, 23, 24, 25, 26, 27, 29, 30, 31, 32, 40, 41, 42, 44, 45, 62, 63, 65, 66, 69}},
    {200, {50, 51, 83, 84, 85, 92}},
    {300, {8, 12, 14, 18, 34, 35, 36, 37, 38, 39, 46, 52, 53, 60, 74, 81, 88, 89, 90, 91, 93, 94, 95, 97, 99, 106}},
    {500, {22, 54, 55, 58, 61, 67, 80, 86, 98}},
    {1000, {33, 56, 57, 59, 68, 70, 96}},
};

// The bottom colour of a defence-grade package's description; none for the defence package.
std::optional<Color> DefenceColour(int n) {
  switch (n) {
    case 47:
    case 48: return Color::FromBytes(198, 89, 0);
    case 49:
    case 50: return Color::FromBytes(110, 117, 120);
    case 51:
    case 52: return Color::FromBytes(255, 209, 98);
    case 53:
    case 54: return Color::FromBytes(166, 208, 255);
    case 55:
    case 56: return Color::FromBytes(93, 255, 207);
    case 57:
    case 68: return Color::FromBytes(188, 102, 255);
    default: return std::nullopt;
  }
}

// Matches on the record's key alone; the event number and count of the record play no part.
bool HasPurchase(const char* key) {
  for (const auto& p : CUserData::Instance().userInfoData.eventPurchasedList)
    if (p.strKey == key) return true;
  return false;
}

bool IsApple() { return MemberHandler::IsValid() && MemberHandler::Instance().IsApple(); }

// An end time "yyyyMMddHHmm" (UTC+9) as a time on the event clock; nothing when the text is
// not twelve digits of a real date.
std::optional<engine::DateTime> ReadEndTime(const std::string& t) {
  if (t.size() != 12) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  // ParseStamp gets only the first ten digits, down to the hour, so the minutes are range-checked
  // and added by hand: a text ending in "1830" gives hour 18 plus 30 * 60 = 1800 seconds.
  const auto hour = engine::DateTime::ParseStamp(std::string_view(t).substr(0, 10));
  const int minute = (t[10] - '0') * 10 + (t[11] - '0');
  if (!hour || minute > 59) return std::nullopt;
  return hour->AddSeconds(minute * 60.0);
}

}  // namespace

void ShopPackageItem::Bind(engine::ClassBinder<ShopPackageItem>& b) {
  b.Method("OnClickBuy", &ShopPackageItem::OnClickBuy);
  b.Method("OnClickSuperChoice", &ShopPackageItem::OnClickSuperChoice);
  b.Method("SetDoubleEvent", &ShopPackageItem::SetDoubleEvent);
}

ShopPackageItem* ShopPackageItem::Make(GameObject& parent, const std::string& key, const Parts& parts) {
  GameObject* root = GameObject::Create(key, &parent);
  auto* t = root->AddComponent<ShopPackageItem>();
  engine::Ref<GameObject> self(root);
  // Wraps a member function as a click callback. It holds a Ref to the object and looks the
  // component up at each tap instead of keeping a raw pointer, and does nothing if either is
  // missing.
  const auto call = [self](void (ShopPackageItem::*fn)()) {
    return [self, fn] {
      if (GameObject* o = self.Get())
        if (auto* s = o->GetComponent<ShopPackageItem>()) (s->*fn)();
    };
  };
  GameObject* bg = GameObject::Create("Picture", root);
  t->i_texutreBG = bg->AddComponent<engine::ui::Texture>();
  t->i_texutreBG->SetSize(kWidth, kHeight);
  t->i_texutreBG->SetDepth(2);
  t->i_texutreBG->SetColor(Color::FromBytes(0x2c, 0x33, 0x42));
  if (parts.appleTexture) {
    GameObject* temp = GameObject::Create("ApplePicture", root);
    temp->transform().SetLocalPosition({-200, 20, 0});
    t->i_textureTemp = temp->AddComponent<engine::ui::Texture>();
    t->i_textureTemp->SetSize(200, 200);
    t->i_textureTemp->SetDepth(3);
    // Stays hidden until FillCardLines shows it for an Apple member.
    temp->SetActive(false);
  }
  t->i_labelDesc = layerui::MakeLabel("Desc", root, {-40, 120, 0}, 560, 60, 22, 6);
  t->i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  t->i_labelMileage = layerui::MakeLabel("Mileage", root, {250, 168, 0}, 140, 30, 18, 6,
                                         Color::FromBytes(0xff, 0xd8, 0x60));
  for (int i = 0; i < parts.cardLines; ++i) {
    // The lines stand 40 apart from the top: y 60, 20 and -20 for three lines. FillCardLines
    // writes them by index, so the order in i_labelTemp must stay top to bottom.
    Label* l = layerui::MakeLabel(("Line" + std::to_string(i)).c_str(), root, {-40, 60.0f - 40.0f * i, 0}, 560, 36, 20,
                                  6);
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    t->i_labelTemp.push_back(l);
  }
  if (parts.remainCount)
    t->i_labelRemainCount = layerui::MakeLabel("RemainCount", root, {-160, -150, 0}, 300, 30, 20, 6);
  if (parts.limitTime)
    t->i_labelLimitTime = layerui::MakeLabel("LimitTime", root, {-160, -115, 0}, 300, 30, 20, 6,
                                             Color::FromBytes(0xff, 0xb0, 0x60));
  // The buy button carries the price text as its caption.
  engine::ui::Sprite* buy = layerui::MakeSprite("Buy", root, {200, -140, 0}, 220, 64, "btn_common", Color::White(), 7);
  t->i_buttonBuy = buy->gameObject().AddComponent<PackageBuyButton>();
  t->i_buttonBuy->AddOnClick(call(&ShopPackageItem::OnClickBuy));
  t->i_labelPrice = layerui::MakeLabel("Price", &buy->gameObject(), {0, 0, 0}, 200, 44, 24, 8);
  t->i_labelPrice->SetOverflow(engine::ui::Overflow::ShrinkContent);
  return t;
}

const std::string& ShopPackageItem::key() const { return gameObject().name(); }

// Takes any prefix before the first "_", so "GEM_07" gives 7. It does not ask whether a template
// exists for the number.
bool ShopPackageItem::TryGetNumber(GuerillaEvent& id) const {
  const std::string& k = key();
  const auto at = k.find('_');
  if (at == std::string::npos) return false;
  return CUtils::TryParseGuerillaEvent(std::string_view(k).substr(at + 1), id);
}

std::string ShopPackageItem::Price() const { return PackagePriceText(key()); }

void ShopPackageItem::SetButton(bool enabled) {
  if (i_buttonBuy) i_buttonBuy->SetEnabled(enabled);
}

// Every state that a fill sets only in some cases has to be undone here, or a reused tile would
// show what its last fill left behind.
void ShopPackageItem::Reset() {
  m_strEtime.clear();
  m_strEKey.clear();
  m_nLimit = m_nTimeout = m_nENo = m_nRemainCount = 0;
  SetButton(true);
  if (m_objDouble) {
    // The badge is hidden and detached before it is destroyed, and the pointer cleared, so that
    // SetDoubleEvent can add a new one to the reused tile.
    m_objDouble->SetActive(false);
    m_objDouble->transform().SetParent(nullptr, false);
    GameObject::Destroy(m_objDouble);
    m_objDouble = nullptr;
  }
  // FillDescription sets a label colour only for defence-grade packages and never sets white
  // itself.
  if (i_labelDesc) i_labelDesc->SetColor(Color::White());
  m_colorDescBottom.reset();
  if (i_labelLimitTime) i_labelLimitTime->SetText("");
  if (i_labelRemainCount) i_labelRemainCount->SetText("");
}

// Reset leaves m_strEKey empty and this form does not fill it, so the buys left come from the
// package number and not from a list entry. CheckBuy runs last and has the final say on the
// button.
void ShopPackageItem::SetInfo(GameObject* receiver, int idx, bool check) {
  Reset();
  m_objReceiver = receiver;
  m_nIdx = idx;
  SetPriceInfo();
  if (check) CheckBuy();
}

void ShopPackageItem::SetInfo(GameObject* receiver, int idx, const net::packages::PackageEntry& entry) {
  Reset();
  m_objReceiver = receiver;
  m_nIdx = idx;
  // The entry's fields must be stored before SetPriceInfo, which reads the key, limit and event
  // number for the buys left and the end time for the description.
  m_strEtime = entry.etime;
  m_strEKey = entry.ekey;
  m_nLimit = entry.limit;
  m_nTimeout = entry.timeout;
  m_nENo = entry.no;
  SetPriceInfo();
}

// The number comes without a leading zero, as the text keys want it: "7" with two lines reads
// SHOP_PACKAGE_7_DESC_2 and _3, or SHOP_PACKAGE_7a_DESC_2 and _3 for an Apple member. "28" with
// three lines reads _1 to _3. Lines beyond the labels the template made are dropped.
void ShopPackageItem::FillCardLines(const char* number, int lines) {
  const bool apple = IsApple();
  if (i_textureTemp) {
    i_textureTemp->gameObject().SetActive(apple);
    i_textureTemp->SetTextureName(Format("shop_package_{0}_Temp", key()));
  }
  const std::string n = std::string(number) + (apple ? "a" : "");
  // The weekly card's lines start at 1, the monthly cards' at 2.
  const int first = lines == 3 ? 1 : 2;
  for (int i = 0; i < lines && i < static_cast<int>(i_labelTemp.size()); ++i)
    i_labelTemp[i]->SetText(Localization::Get(Format("SHOP_PACKAGE_{0}_DESC_{1}", n, first + i)));
}

void ShopPackageItem::SetPriceInfo() {
  const std::string& k = key();
  // 1. Picture.
  if (i_texutreBG) i_texutreBG->SetTextureName(Format("shop_package_{0}", k));
  // 2. Price and button by key.
  const auto stateText = [&](int days) {
    return days < 1 ? Price() : Format(Localization::Get("MONTHRLY_CARD_REMAIN_DAY"), days);
  };
  if (k == "GEM_07" || k == "GEM_60") {
    const int d = CUtils::GetRemindMonthlyCardDay();
    if (i_labelPrice) i_labelPrice->SetText(stateText(d));
    // Only switches the button off; it counts on Reset having switched it on. With 5 days left the
    // tile shows the days and cannot be bought, with 0 it shows the price and can.
    if (d >= 1) SetButton(false);
    FillCardLines(k == "GEM_07" ? "7" : "60", 2);
  } else if (k == "GEM_28") {
    const int d = CUtils::GetRemindWeeklyCardDay();
    if (i_labelPrice) i_labelPrice->SetText(stateText(d));
    // The weekly card can be bought again on its last day: 1 day left keeps the button on, 2 days
    // turn it off.
    if (d >= 1) SetButton(d < 2);
    FillCardLines("28", 3);
  } else if (k == "GEM_08" || k == "GEM_22" || k == "GEM_33" || k == "GEM_96") {
    const char* record = k == "GEM_08"   ? "BEGINNER"
                         : k == "GEM_22" ? "MASTER"
                         : k == "GEM_33" ? "MASTER_2"
                                         : "MASTER_3";
    // These packages are bought once, and a purchase record under their own name marks them as
    // sold.
    const bool bought = HasPurchase(record);
    if (i_labelPrice) i_labelPrice->SetText(bought ? Localization::Get("SPECIAL_CHAPTER_PURCHASED") : Price());
    SetButton(!bought);
  } else if (k == "GEM_999") {
    if (i_labelPrice) {
      i_labelPrice->gameObject().transform().SetLocalPosition({0, 0, 0});
      i_labelPrice->SetText(Localization::Get("SHOP_PACKAGE_999_BUTTON"));
    }
    // This state and caption survive the buys-left step, because SetRemainCount returns early for
    // GEM_999.
    SetButton(!HasPurchase("FIRST_BONUS"));
  } else if (k == "GEM_200") {
    SetButton(true);
  } else if (i_labelPrice) {
    i_labelPrice->SetText(Price());
  }
  // 3. Buys left.
  if (m_strEKey.empty()) {
    const auto at = k.find('_');
    SetRemainCount(CUtils::GetEventPackageRemainCount(at == std::string::npos ? "" : k.substr(at + 1), false));
  } else {
    SetRemainCountCheck();
  }
  // 4. Mileage.
  if (i_labelMileage) {
    const int m = GetMileage();
    i_labelMileage->SetText(m != 0 ? Format("[{0} {1}]", m, Localization::Get("MILEAGE")) : std::string());
  }
  // 5. Description.
  if (i_labelDesc) FillDescription();
}

void ShopPackageItem::FillDescription() {
  const std::string& k = key();
  // Keeps leading zeros, "08" for GEM_08, while the parsed number below drops them. The text keys
  // use one or the other, so the two are not interchangeable.
  const std::string n = k.size() > 4 ? k.substr(4) : std::string();
  GuerillaEvent id = G::NONE;
  const bool known = TryGetNumber(id);
  // The defence texts follow the package's own number; the index is the page position on the
  // package page and an event id on the limited-offer holder.
  const int number = known ? static_cast<int>(id) : 0;
  m_colorDescBottom.reset();
  if (k == "GEM_08") {
    const std::string p = PackagePriceText("GEM_01");
    if (p.empty()) {
      i_labelDesc->SetText("");
      return;
    }
    // Splits the price of GEM_01 at its first digit, multiplies the amount by 150 and puts the
    // currency sign back in front: "$2" becomes "$300", shown beside this package's own price.
    // Without a GEM_01 price there is nothing to compare, and the description was left empty
    // above.
    const auto digit = std::find_if(p.begin(), p.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const std::string prefix(p.begin(), digit);
    const float value = CUtils::ParseFloat(std::string(digit, p.end())) * 150.0f;
    i_labelDesc->SetText(Format(Localization::Get("SHOP_PACKAGE_16_DESC_1"), Format("{0}{1:#,##0.##}", prefix, value),
                                Price()));
  } else if (k == "GEM_22" || k == "GEM_33" || k == "GEM_96") {
    i_labelDesc->SetText(Format(Localization::Get(Format("SHOP_PACKAGE_{0}_DESC_2", n)), Price()));
  } else if (known && (number == 68 || (number >= 46 && number <= 57))) {
    i_labelDesc->SetText(Localization::Get(Format("SHOP_PACKAGE_{0}_DESC_1", number)));
    // The colour is empty for 46, whose label then keeps the white from Reset.
    m_colorDescBottom = DefenceColour(number);
    if (m_colorDescBottom) i_labelDesc->SetColor(*m_colorDescBottom);
  } else {
    const std::string descKey = Format("SHOP_PACKAGE_{0}_DESC_2", n);
    std::optional<engine::DateTime> end;
    // An end time starting with "21", a year from 2100 on, counts as no end, so no time left is
    // shown and no warning logged.
    if (!m_strEtime.empty() && m_strEtime.rfind("21", 0) != 0) {
      end = ReadEndTime(m_strEtime);
      if (!end)
        engine::log::Warning(kShopPackageItemArea, "package " + k + ": the end time \"" + m_strEtime +
                                                       "\" is no yyyyMMddHHmm, shown without an end");
    }
    if (end) {
      // Both times are on the event clock, so the difference is the real time left. A package
      // already past its end shows zero, not a negative time.
      const double left = end->SecondsSince(CUtils::GetEventTime());
      const int seconds = left > 0 ? static_cast<int>(left) : 0;
      // The spaces around the time text are trimmed because it is set into the middle of
      // translated sentences.
      std::string text = CTimerManager::GetVeryShortTimeString(seconds);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      while (!text.empty() && text.front() == ' ') text.erase(text.begin());
      i_labelDesc->SetText(Format(Localization::Get(descKey), text));
      if (i_labelLimitTime) i_labelLimitTime->SetText(Format(Localization::Get("GACHA_REMAIN_TIME"), text));
    } else {
      i_labelDesc->SetText(Localization::Get(descKey));
      if (i_labelLimitTime) i_labelLimitTime->SetText("");
    }
  }
}

void ShopPackageItem::SetRemainCount(int count) {
  m_nRemainCount = count;
  // A tile without this label keeps the price and button chosen earlier; only the number is
  // stored. With the label, a count of 0 shows the package as purchased and turns the button off,
  // and 1 or more restores both.
  if (!i_labelRemainCount) return;
  i_labelRemainCount->SetText(Format(Localization::Get("SHOP_PACKAGE_15_DESC_3"), count));
  if (key() == "GEM_999") return;
  if (count < 1) {
    if (i_labelPrice) i_labelPrice->SetText(Localization::Get("SPECIAL_CHAPTER_PURCHASED"));
    SetButton(false);
  } else {
    if (i_labelPrice) i_labelPrice->SetText(Price());
    SetButton(true);
  }
}

void ShopPackageItem::SetRemainCountCheck() {
  // Without a matching record the full limit is left. A record counts only if key and event number
  // both match, so buys in another event under the same key are ignored; its nEtc is taken as the
  // buys left, so limit 3 with nEtc 1 shows 1.
  int count = m_nLimit;
  for (const auto& p : CUserData::Instance().userInfoData.eventPurchasedList)
    if (p.strKey == m_strEKey && p.nEventNo == m_nENo && m_nLimit > 0) count = p.nEtc;
  SetRemainCount(count);
}

void ShopPackageItem::CheckBuy() {
  GuerillaEvent id = G::NONE;
  if (!TryGetNumber(id)) {
    engine::log::Warning(kShopPackageItemArea, "package " + key() + " names no package: not on sale");
    SetButton(false);
    return;
  }
  if (id == G::MONTHLY || id == G::DAILY_PLUS) {
    SetButton(CUtils::GetRemindMonthlyCardDay() < 1);
  } else if (id == G::WEEKLY) {
    SetButton(CUtils::GetRemindWeeklyCardDay() < 2);
  } else if (CUtils::CheckLevelPackage(id)) {
    if (id == G::DEFENCE) {
      // Two buys are left as long as no DEFENCE record exists; after that the first record's nEtc
      // is the count.
      int count = 2;
      for (const auto& p : CUserData::Instance().userInfoData.eventPurchasedList)
        if (p.strKey == "DEFENCE") {
          count = p.nEtc;
          break;
        }
      SetRemainCount(count);
    } else {
      // Off first, then SetRemainCount turns it on again if buys are left.
      SetButton(false);
      if (i_labelRemainCount) {
        const std::string& k = key();
        SetRemainCount(CUtils::GetEventPackageRemainCount(k.substr(k.find('_') + 1), false));
      }
    }
  } else {
    engine::log::Error(kShopPackageItemArea, Format("package {0} needs a higher player level", static_cast<int>(id)));
    SetButton(false);
  }
}

int ShopPackageItem::MileageOf(int n) {
  // The bounds are the table's smallest and largest numbers, so a row with a number past 110 needs
  // the bound raised too. In between, 47 gives 50 points and an unlisted number such as 9 gives 0.
  if (n < 7 || n > 110) return 0;
  for (const MileageRow& r : kMileage)
    if (std::find(r.packages.begin(), r.packages.end(), n) != r.packages.end()) return r.points;
  return 0;
}

int ShopPackageItem::GetMileage() const {
  GuerillaEvent id;
  return TryGetNumber(id) ? MileageOf(static_cast<int>(id)) : 0;
}

// Call it after SetInfo, since Reset removes the badge. A second call on a badged tile adds
// nothing.
void ShopPackageItem::SetDoubleEvent() {
  if (m_objDouble || !i_texutreBG) return;
  m_objDouble = GameObject::Create("DoubleEvent", &i_texutreBG->gameObject());
  // Over the tile's top left corner, above the description.
  m_objDouble->transform().SetLocalPosition({-270, 170, 0});
  layerui::MakeSprite("Badge", m_objDouble, {0, 0, 0}, 110, 36, "package_double_badge",
                      Color::FromBytes(0xe0, 0x40, 0x40), 9);
  layerui::MakeLabel("Text", m_objDouble, {0, 0, 0}, 100, 30, 20, 10)
      ->SetText(Localization::Get("PACKAGE_DOUBLE_BADGE"));
}

void ShopPackageItem::OnClickBuy() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.GemShopUI().BuyItem(key());
}

void ShopPackageItem::OnClickSuperChoice() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::SuperChoice, m_objReceiver, "GetShopData");
}

}  // namespace shop
