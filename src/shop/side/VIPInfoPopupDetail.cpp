/*
 * Builds the VIP page once and refills it for whichever level is being looked at. Two levels are
 * in play: the player's own, which SetInfo shows in the header and bar, and the browsed one in
 * m_nLevel, which SetTabInfo sets and the arrows move. Show starts browsing at the player's level.
 * The bonus rows are created up front and then shown or hidden per level. Closing is left to the
 * owner, which gets a message with a flag.
 */
#include "shop/side/VIPInfoPopupDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/CVIPManager.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kVIPInfoPopupDetailArea = "shop";
// Used for both the grid's cell height and the stripe's height, so neighbouring rows meet without
// a gap.
constexpr float kRowHeight = 34.0f;

// The hero gifts of a VIP level: "<rarity text><name>" for a hero, "<piece title><count text>"
// for pieces, joined by " & "; empty without gifts.
std::string HeroGifts(const CVIPManager& vip, int level) {
  const auto* codes = vip.m_dicHeroValue.Find(level);
  if (!codes) return {};
  const auto& design = CGameManager::Instance().GameData().dicHeroDesc;
  std::string text;
  for (const std::string& code : *codes) {
    if (code.empty()) continue;
    const auto bar = code.find('_');
    // The id lies between the leading letter and the underscore, so its length is bar - 1.
    // "J12_30" has bar 3 and gives id 12 with "30" after it; "H12" has no underscore and
    // everything after the letter is the id.
    const int id = CUtils::ParseInt(code.substr(1, bar == std::string::npos ? std::string::npos : bar - 1));
    const std::string after = bar == std::string::npos ? std::string() : code.substr(bar + 1);
    if (code[0] == 'H') {
      const auto* row = design.Find(id);
      // A hero missing from the design table still adds an entry, with rarity 0 and an empty name.
      const HeroBaseInfo* hero = row && *row ? row->get() : nullptr;
      text += Format("{0}{1}", Format(Localization::Get("ALARM_HERO_RARITY"), hero ? hero->nRarity : 0),
                     hero ? hero->strName : std::string());
    } else if (code[0] == 'J') {
      text += Format("{0}{1}", Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName(id)),
                     Format(Localization::Get("VIP_INFO_VALUE_23"), after));
    }
    text += " & ";
  }
  // The last separator goes; a level without gifts reads empty.
  return text.size() >= 2 ? text.substr(0, text.size() - 2) : std::string();
}
}  // namespace

void VIPInfoPopupDetail::Bind(ClassBinder<VIPInfoPopupDetail>& b) {
  b.Method("OnClickNext", &VIPInfoPopupDetail::OnClickNext);
  b.Method("OnClickPrev", &VIPInfoPopupDetail::OnClickPrev);
  b.Method("OnClickClose", &VIPInfoPopupDetail::OnClickClose);
  b.Method("OnClickPurchase", &VIPInfoPopupDetail::OnClickPurchase);
}

void VIPInfoPopupDetail::Awake() {
  GameObject* page = &gameObject();
  layerui::MakeSprite("Window", page, {0, 0, 0}, 680, 1160, "vip_frame", Color::FromBytes(0x2c, 0x22, 0x3c), 1);
  layerui::MakeLabel("Heading", page, {0, 540, 0}, 600, 44, 32, 3)->SetText(Localization::Get("VIP_INFO_TITLE"));
  i_labelVIP = layerui::MakeLabel("VIPLevel", page, {-230, 470, 0}, 180, 44, 32, 3, Color::FromBytes(0xff, 0xd0, 0x40));
  Sprite* barBack = layerui::MakeSprite("VIPBarBack", page, {70, 480, 0}, 380, 26, "bar_back",
                                        Color{0.1f, 0.1f, 0.1f, 1}, 2);
  (void)barBack;
  Sprite* bar = layerui::MakeSprite("VIPBar", page, {70, 480, 0}, 380, 26, "bar_vip", Color{0.3f, 0.8f, 1, 1}, 3);
  i_sliderVIP = bar->gameObject().AddComponent<ProgressBar>();
  // The 380 repeats the width given to both bar sprites; change all three together or a full bar
  // no longer matches its background.
  i_sliderVIP->SetForeground(bar, 380);
  i_labelVIPSlider = layerui::MakeLabel("VIPPoints", page, {70, 480, 0}, 380, 26, 20, 4);
  i_labelVIPNext = layerui::MakeLabel("VIPNext", page, {70, 440, 0}, 400, 30, 20, 3);
  layerui::MakeButton("Prev", page, {-300, 360, 0}, 56, 70, "<", [this] { OnClickPrev(); });
  layerui::MakeButton("Next", page, {300, 360, 0}, 56, 70, ">", [this] { OnClickNext(); });
  i_labelVIPTab1 = layerui::MakeLabel("Tab1", page, {-180, 375, 0}, 170, 34, 24, 3, Color{0.7f, 0.7f, 0.7f, 1});
  i_labelVIPTab2 = layerui::MakeLabel("Tab2", page, {0, 375, 0}, 170, 34, 30, 3, Color::FromBytes(0xff, 0xd0, 0x40));
  i_labelVIPTab3 = layerui::MakeLabel("Tab3", page, {180, 375, 0}, 170, 34, 24, 3, Color{0.7f, 0.7f, 0.7f, 1});
  i_labelVIPTabMileage1 = layerui::MakeLabel("TabMileage1", page, {-180, 340, 0}, 170, 26, 18, 3);
  i_labelVIPTabMileage2 = layerui::MakeLabel("TabMileage2", page, {0, 340, 0}, 170, 26, 18, 3);
  i_labelVIPTabMileage3 = layerui::MakeLabel("TabMileage3", page, {180, 340, 0}, 170, 26, 18, 3);
  i_labelVIPInfoTitle = layerui::MakeLabel("InfoTitle", page, {0, 290, 0}, 600, 32, 22, 3,
                                           Color::FromBytes(0x60, 0xff, 0x60));
  // The rows: one per bonus row of the table, laid out top down; hidden rows take no place.
  GameObject* gridObj = GameObject::Create("VIPInfoGrid", page);
  gridObj->transform().SetLocalPosition({0, 250, 0});
  i_gridVIPInfo = gridObj->AddComponent<Grid>();
  i_gridVIPInfo->cellWidth = 620.0f;
  i_gridVIPInfo->cellHeight = kRowHeight;
  i_gridVIPInfo->maxPerLine = 1;
  // All rows are made here in table order, because valueLabel and rowBackground find row r at
  // index r - 1 of the two vectors. SetTabInfo also relies on each label's parent being its row
  // object.
  for (int r = 1; r <= kRows; ++r) {
    const std::string name = Format("Row{0:D2}", r);
    // The row object holds its stripe and its value side by side, so the stripe's look does
    // not reach the text.
    GameObject* row = GameObject::Create(name, gridObj);
    m_rowBackgrounds.push_back(layerui::MakeSprite("Stripe", row, {0, 0, 0}, 620, static_cast<int>(kRowHeight),
                                                   "vip_row", Color::White(), 2));
    i_labelVIPValue.push_back(layerui::MakeLabel("Value", row, {0, 0, 0}, 600, 30, 20, 3));
  }
  layerui::MakeButton("Purchase", page, {-150, -530, 0}, 260, 70, Localization::Get("VIP_INFO_PURCHASE"),
                      [this] { OnClickPurchase(); });
  layerui::MakeButton("Close", page, {150, -530, 0}, 260, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

// The page is activated before it is filled, since SetInfo writes to widgets that Awake creates.
void VIPInfoPopupDetail::Show(GameObject* objParent) {
  m_objParent = objParent;
  gameObject().SetActive(true);
  SetInfo();
}

void VIPInfoPopupDetail::SetInfo() {
  const CVIPManager& vip = CVIPManager::Instance();
  const int level = vip.GetLevel(), points = vip.GetPoint();
  // Opens the tabs at the player's level; a player at level 0 sees the tab of level 1, while the
  // header below still says 0.
  SetTabInfo(level);
  i_labelVIP->SetText(Format("{0} {1}", Localization::Get("BASIC_VIP"), level));
  if (level < vip.GetMaxLevel()) {
    // The bar runs from zero points, not from the current level's threshold. With 450 points and
    // 600 required, it stands at 0.75 and the text names 150 still to go.
    const int need = vip.GetRequirePointByLevel(level + 1);
    i_labelVIPSlider->SetText(Format("[00fefe]{0}[-]/{1}", points, need));
    i_labelVIPNext->SetText(Format(Localization::Get("VIP_INFO_2"), need - points));
    // A requirement of zero counts as a full bar, which avoids dividing by zero.
    i_sliderVIP->SetValue(need > 0 ? static_cast<float>(points) / static_cast<float>(need) : 1.0f);
  } else {
    // At the top level there is no next requirement to ask for, so the points stand alone and the
    // bar is full.
    i_labelVIPNext->SetText(Format("[ff0000]{0}[-]", Localization::Get("VIP_MAX_LEVEL")));
    i_labelVIPSlider->SetText(Format("{0}", points));
    i_sliderVIP->SetValue(1.0f);
  }
}

void VIPInfoPopupDetail::SetTabInfo(int n) {
  const CVIPManager& vip = CVIPManager::Instance();
  const int max = vip.GetMaxLevel();
  // Levels below 1 become 1 and levels above the maximum become the maximum.
  const int c = n <= 0 ? 1 : std::min(n, max);
  m_nLevel = c;
  // The side tabs wrap round. With a maximum of 10, tab 1 has 10 and 2 beside it, and tab 10 has 9
  // and 1.
  const int prev = c > 1 ? c - 1 : max;
  const int next = c + 1 <= max ? c + 1 : 1;
  // The title names the level below the one shown, so tab 5 mentions level 4; tab 1 has none below
  // it and stays blank.
  i_labelVIPInfoTitle->SetText(c == 1 ? std::string() : Format(Localization::Get("VIP_INFO_DESC"), c - 1));
  const std::string vipWord = Localization::Get("BASIC_VIP"), mileage = Localization::Get("MILEAGE");
  i_labelVIPTab1->SetText(Format("{0} {1}", vipWord, prev));
  i_labelVIPTab2->SetText(Format("{0} {1}", vipWord, c));
  i_labelVIPTab3->SetText(Format("{0} {1}", vipWord, next));
  i_labelVIPTabMileage1->SetText(Format("({0}:{1})", mileage, vip.GetRequirePointByLevel(prev)));
  i_labelVIPTabMileage2->SetText(Format("({0}:{1})", mileage, vip.GetRequirePointByLevel(c)));
  i_labelVIPTabMileage3->SetText(Format("({0}:{1})", mileage, vip.GetRequirePointByLevel(next)));
  int shown = 0;
  for (int r = 1; r <= kRows; ++r) {
    Label* label = valueLabel(r);
    GameObject& row = label->gameObject().transform().parent()->gameObject();
    const auto* values = vip.m_dicValue.Find(r);
    // Values are stored from index 0 for level 1, so each table row needs at least c entries. A
    // row missing from the table is treated like a stored -1 and hidden.
    const int v = values ? (*values)[static_cast<std::size_t>(c - 1)] : -1;
    if (v == -1) {
      label->SetText("-");
      row.SetActive(false);
      continue;
    }
    // The row may have been hidden for the level browsed before, so it has to be switched on
    // again.
    row.SetActive(true);
    // Striped by the visible rows alone.
    rowBackground(r)->SetEnabled(shown % 2 == 0);
    ++shown;
    // Row 8 holds a time, shown without the last character of the short time text. It is tested
    // before 999, so that number is still formatted as a time here.
    if (r == 8) {
      const std::string t = CTimerManager::GetShortTimeString(v);
      label->SetText(t.empty() ? t : t.substr(0, t.size() - 1));
    } else if (r == 23) {
      // For this row the table value only decides whether it is visible; the text comes from the
      // gift codes of level c.
      label->SetText(HeroGifts(vip, c));
    } else if (v == 999) {
      label->SetText(Localization::Get("BASIC_INF"));
    } else {
      // Each remaining row has its own text key, so row 5 puts its value into "VIP_INFO_VALUE_5".
      label->SetText(Format(Localization::Get(Format("VIP_INFO_VALUE_{0}", r)), v));
    }
  }
  // Must follow the loop, because the layout depends on which rows ended up active.
  i_gridVIPInfo->Reposition();
}

// Browsing only calls SetTabInfo, so the player's own level, points and bar stay as SetInfo left
// them.
void VIPInfoPopupDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int next = m_nLevel + 1;
  SetTabInfo(next > CVIPManager::Instance().GetMaxLevel() ? 1 : next);
}

void VIPInfoPopupDetail::OnClickPrev() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int prev = m_nLevel - 1;
  // Going back from level 1 wraps to the maximum, matching the left tab's label.
  SetTabInfo(m_nLevel == 1 || prev < 0 ? CVIPManager::Instance().GetMaxLevel() : prev);
}

void VIPInfoPopupDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // The page does not hide itself; without an owner the click only plays its sound. The false
  // tells the owner that the player is just closing, where OnClickPurchase sends true.
  if (GameObject* owner = m_objParent.Get()) owner->SendMessage("HideVIPInfo", Value(false));
}

void VIPInfoPopupDetail::OnClickPurchase() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (GameObject* owner = m_objParent.Get()) owner->SendMessage("HideVIPInfo", Value(true));
}

}  // namespace shop
