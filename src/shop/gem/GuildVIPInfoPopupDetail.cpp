/*
 * Builds the guild VIP page in code and fills it from a tier, a point total and a number of
 * seconds. Show keeps the owner and goes on to SetInfo, which writes the summary of the guild's
 * own tier and hands that tier to SetTabInfo for the tabs and benefit rows. The arrows call
 * SetTabInfo alone, so browsing changes m_nLevel, the tabs and the rows while the title, points,
 * bar and time stay on the guild's tier.
 */
#include "shop/gem/GuildVIPInfoPopupDetail.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CTimerManager.h"
#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr float kRowHeight = 44.0f;
constexpr int kListHeight = 460;
constexpr int H = GuildVIPInfoPopupDetail::kHidden;
constexpr int S = GuildVIPInfoPopupDetail::kShown;

// Cuts blanks from both ends, so " 2h " becomes "2h". Text of blanks alone comes back empty; past
// that test, e has a position too.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

void GuildVIPInfoPopupDetail::Bind(ClassBinder<GuildVIPInfoPopupDetail>& b) {
  b.Method("OnClickNext", &GuildVIPInfoPopupDetail::OnClickNext);
  b.Method("OnClickPrev", &GuildVIPInfoPopupDetail::OnClickPrev);
  b.Method("OnClickClose", &GuildVIPInfoPopupDetail::OnClickClose);
}

void GuildVIPInfoPopupDetail::Build() {
  // Awake, Show, SetInfo and SetTabInfo all call this, in whichever order they run. A second pass
  // would make another set of widgets under the page and point the members at it.
  if (m_built) return;
  m_built = true;
  // The points a guild needs for each tier, and each benefit row's value per tier (1 to 10).
  m_nPoint = {0, 500, 1000, 2000, 5000, 10000, 15000, 25000, 50000, 100000};
  // The outer index is the benefit row, the inner one the tier minus one: row 2 is hidden at tier
  // 1, 50 at tiers 2 to 4 and 150 at tier 10. Only H hides a row; S is 0 and counts as shown.
  // SetTabInfo indexes these lists without a bounds check, so each must keep ten entries.
  m_dicValue = {{
      {S, S, S, S, S, S, S, S, S, S},
      {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000},
      {H, 50, 50, 50, 70, 70, 70, 100, 100, 150},
      {H, 3, 3, 5, 5, 7, 7, 10, 10, 15},
      {1, 1, 2, 2, 2, 3, 3, 3, 5, 5},
      {H, H, 1, 1, 2, 2, 3, 3, 4, 5},
      {H, S, S, S, S, S, S, S, S, S},
      {H, 1, 2, 3, 4, 6, 8, 10, 12, 15},
      {H, 5, 10, 20, 30, 50, 100, 150, 200, 250},
      {S, S, S, S, S, S, S, S, S, S},  // shown where its text exists (SetTabInfo)
  }};

  GameObject* page = &gameObject();
  const Color gold = Color::FromBytes(0xff, 0xd0, 0x40);
  layerui::MakeSprite("Window", page, {0, 0, 0}, 680, 1080, "vip_frame", Color::FromBytes(0x22, 0x2c, 0x3c), 1)
      ->SetTouchable(true);
  i_labelTitle = layerui::MakeLabel("GuildVIPTitle", page, {0, 500, 0}, 600, 48, 34, 3, gold);
  i_labelGrade = layerui::MakeLabel("Grade", page, {-200, 430, 0}, 220, 36, 24, 3);
  Sprite* barBack = layerui::MakeSprite("BarBack", page, {110, 430, 0}, 360, 28, "bar_back", Color{0.1f, 0.1f, 0.1f, 1},
                                        2);
  (void)barBack;
  Sprite* bar = layerui::MakeSprite("Bar", page, {110, 430, 0}, 360, 28, "bar_vip", Color{0.3f, 0.8f, 1, 1}, 3);
  i_bar = bar->gameObject().AddComponent<ProgressBar>();
  i_bar->SetForeground(bar, 360);
  i_labelPoint = layerui::MakeLabel("Points", page, {110, 430, 0}, 340, 28, 20, 4);
  i_labelNext = layerui::MakeLabel("Next", page, {110, 390, 0}, 380, 30, 20, 3);
  i_labelTime = layerui::MakeLabel("TimeTitle", page, {-200, 390, 0}, 220, 30, 20, 3,
                                   Color::FromBytes(0x60, 0xff, 0x60));
  layerui::MakeButton("Prev", page, {-300, 300, 0}, 56, 70, "<", [this] { OnClickPrev(); });
  layerui::MakeButton("Next", page, {300, 300, 0}, 56, 70, ">", [this] { OnClickNext(); });
  for (int k = 0; k < 3; ++k) {
    const float x = -180.0f + 180.0f * static_cast<float>(k);
    const bool centre = k == 1;
    i_labelTab[static_cast<std::size_t>(k)] = layerui::MakeLabel(Format("Tab{0}", k + 1).c_str(), page, {x, 315, 0},
                                                                 170, 34, centre ? 26 : 20, 3,
                                                                 centre ? gold : Color{0.7f, 0.7f, 0.7f, 1});
    i_labelTabPoint[static_cast<std::size_t>(k)] = layerui::MakeLabel(Format("TabPoint{0}", k + 1).c_str(), page,
                                                                      {x, 280, 0}, 170, 26, 16, 3);
  }
  // The benefit rows in a scroll view, top down; hidden rows take no place.
  GameObject* view = GameObject::Create("Benefits", page);
  // The view's centre lies at 240 - 230 = 10, which puts its top edge at 240. The grid starts at
  // 230 - 22 = 208 inside it, half a row below that edge, so the first row is not cut.
  view->transform().SetLocalPosition({0, 240.0f - kListHeight / 2.0f, 0});
  auto* clip = view->AddComponent<Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 640, static_cast<float>(kListHeight));
  clip->SetDepth(11);
  i_scroll = view->AddComponent<ScrollView>();
  i_scroll->movement = Movement::Vertical;
  GameObject* gridObj = GameObject::Create("BenefitGrid", view);
  gridObj->transform().SetLocalPosition({0, kListHeight / 2.0f - kRowHeight / 2.0f, 0});
  i_grid = gridObj->AddComponent<Grid>();
  i_grid->cellWidth = 620.0f;
  i_grid->cellHeight = kRowHeight;
  i_grid->maxPerLine = 1;
  for (int r = 0; r < kRows; ++r) {
    GameObject* row = GameObject::Create(Format("Row{0:D2}", r).c_str(), gridObj);
    i_objRows[static_cast<std::size_t>(r)] = row;
    i_spriteRowBg[static_cast<std::size_t>(r)] = layerui::MakeSprite("Stripe", row, {0, 0, 0}, 620,
                                                                     static_cast<int>(kRowHeight), "vip_row",
                                                                     Color::FromBytes(0x3a, 0x46, 0x60), 2);
    Label* l = layerui::MakeLabel("Value", row, {0, 0, 0}, 600, 36, 20, 3);
    l->SetOverflow(Overflow::ShrinkContent);
    i_labelRows[static_cast<std::size_t>(r)] = l;
  }
  layerui::MakeButton("Close", page, {0, -480, 0}, 260, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

// Tiers outside 1 to 10 take the nearest end: 0 gives tier 1's 0 points, 11 gives tier 10's
// 100000. The empty test covers a call before Build has filled the table.
int GuildVIPInfoPopupDetail::PointOf(int tier) const {
  const int t = std::clamp(tier, 1, m_nMaxLevel);
  return m_nPoint.empty() ? 0 : m_nPoint[static_cast<std::size_t>(t - 1)];
}

float GuildVIPInfoPopupDetail::barValue() const { return i_bar ? i_bar->value() : 0.0f; }

void GuildVIPInfoPopupDetail::Show(GameObject* objParent, int level, int mileage, int remainSeconds) {
  Build();
  m_objParent = objParent;
  SetInfo(level, mileage, remainSeconds);
}

void GuildVIPInfoPopupDetail::SetInfo(int level, int mileage, int remainSeconds) {
  Build();
  // Below tier 1 the summary is that of tier 1, as the pages are (tier 1's next tier needs
  // points, so the bar never divides by zero).
  const int t = std::max(level, 1);
  SetTabInfo(t);
  i_labelTitle->SetText(Format(Localization::Get("GUILD_VIP"), t));
  i_labelGrade->SetText(Format(Localization::Get("GUILD_MIL_REWARD_GRADE"), t));
  // The top tier returns early because PointOf(t + 1) would clamp back to tier 10 and count
  // towards a tier already reached.
  if (t >= m_nMaxLevel) {
    i_labelNext->SetText(Format("[ff0000]{0}[-]", Localization::Get("VIP_MAX_LEVEL")));
    i_labelPoint->SetText(Format("{0}", mileage));
    i_bar->SetValue(1.0f);
    // No next tier, so no time towards it.
    i_labelTime->SetText("");
    return;
  }
  // At tier 3 with 1500 points, need is tier 4's 2000: the label reads 1500/2000, 500 are left and
  // the bar stands at 0.75.
  const int need = PointOf(t + 1);
  i_labelPoint->SetText(Format("[00fefe]{0}[-]/{1}", mileage, need));
  i_labelNext->SetText(Format(Localization::Get("VIP_INFO_2"), need - mileage));
  i_bar->SetValue(static_cast<float>(mileage) / static_cast<float>(need));
  i_labelTime->SetText(Format(Localization::Get("PIECE_SELECT_REMAIN_TIME"),
                              Trim(CTimerManager::GetVeryShortTimeString(remainSeconds))));
}

void GuildVIPInfoPopupDetail::SetTabInfo(int level) {
  Build();
  const int t = level == 0 ? 1 : std::clamp(level, 1, m_nMaxLevel);
  m_nLevel = t;
  // Neighbours wrap at both ends: tier 1 has 10 before it and 2 after it, tier 10 has 9 and 1.
  const int prev = level >= 2 ? t - 1 : m_nMaxLevel;
  const int next = t + 1 > m_nMaxLevel ? 1 : t + 1;
  const std::string mileage = Localization::Get("MILEAGE");
  const int tiers[3] = {prev, t, next};
  for (std::size_t k = 0; k < 3; ++k) {
    i_labelTab[k]->SetText(Format(Localization::Get("GUILD_VIP"), tiers[k]));
    i_labelTabPoint[k]->SetText(Format("({0}:{1})", mileage, PointOf(tiers[k])));
  }
  int shown = 0;
  for (int r = 0; r < kRows; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    const int v = m_dicValue[ri][static_cast<std::size_t>(t - 1)];
    std::string text;
    bool on = v != kHidden;
    // Rows 0, 6 and 9 carry fixed texts, so their table value is not printed, and row 9 goes by
    // whether a text exists for this tier. The other rows put v into their own text, such as 30000
    // for row 1 at tier 3.
    if (r == 9) {
      const std::string key = Format("GUILD_MIL_ONCE_3_{0}", t);
      on = Localization::Exists(key);
      if (on) text = Localization::Get(key);
    } else if (r == 0) {
      text = Localization::Get("GUILD_MIL_DAILY");
    } else if (r == 6) {
      text = Localization::Get("GUILD_MIL_ONCE");
    } else if (on) {
      text = Format(Localization::Get(Format("GVIP_INFO_VALUE_{0}", r)), v);
    }
    i_objRows[ri]->SetActive(on);
    // Hidden rows leave before the count, so stripes follow what is seen: at tier 2 row 5 is
    // hidden, row 4 has the stripe and row 6, next below it, has not.
    if (!on) continue;
    i_labelRows[ri]->SetText(text);
    // The shown rows alternate their stripe, starting with it on.
    i_spriteRowBg[ri]->SetEnabled(shown % 2 == 0);
    ++shown;
  }
  // This waits until the loop has settled which rows are active; the scroll then returns to its
  // start for the new tier.
  i_grid->Reposition();
  i_scroll->ResetPosition();
}

void GuildVIPInfoPopupDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SetTabInfo(m_nLevel + 1 > m_nMaxLevel ? 1 : m_nLevel + 1);
}

void GuildVIPInfoPopupDetail::OnClickPrev() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int prev = m_nLevel - 1;
  SetTabInfo(m_nLevel <= 1 || prev < 0 ? m_nMaxLevel : prev);
}

void GuildVIPInfoPopupDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // The page does not hide itself but leaves that to its owner, with false for no gem page to
  // follow. With no owner to tell, only the sound plays.
  if (GameObject* owner = m_objParent.Get()) owner->SendMessage("HideVIPInfo", Value(false));
}

}  // namespace shop
