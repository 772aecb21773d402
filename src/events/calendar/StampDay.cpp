/*
 * Builds the cells of the stamp board and fills them from one day of the server's answer. A maker
 * adds the component and calls Build, which leaves the marks hidden; each SetData then goes
 * through SetDayState for the label, marks and dimming before it chooses the reward picture.
 * StampDay draws two side slots, one middle slot or a hero figure. StampDay30 shares the marks but
 * is built without those parts and shows a single picture. Cells are filled repeatedly, so each
 * fill first undoes what the last one switched on.
 */
#include "events/calendar/StampDay.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {

constexpr int kFigureQueue = 4000;
constexpr float kFigureOutline = 0.002f;

}  // namespace

StampDay* StampDay::Make(GameObject& parent, const std::string& name, Vec3 position) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(position);
  auto* c = root->AddComponent<StampDay>();
  c->Build(true);
  return c;
}

// With withRewards false the slots, the figure and its stars stay null, which is why other methods
// test them. What hangs under body dims with i_panelBody; the stamp, the effect and the today
// frame hang under root and keep their full strength.
void StampDay::Build(bool withRewards) {
  GameObject* root = &gameObject();
  GameObject* body = GameObject::Create("Body", root);
  i_panelBody = body->AddComponent<Panel>();
  layerui::MakeSprite("BG", body, {0, 0, 0}, kWidth - 6, kHeight - 6, "stamp_day_bg",
                      Color::FromBytes(0x3b, 0x40, 0x5c), 12);
  i_labelDay = layerui::MakeLabel("Day", body, {0, 62, 0}, kWidth - 12, 26, 20, 14, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelDay->SetOverflow(Overflow::ShrinkContent);
  if (withRewards) {
    // The first two slots sit side by side for a pair of rewards; the third is in the middle for a
    // day with just one.
    i_rewardItem[0] = StampRewardItem::Make(*body, "Reward1", {-28, 0, 0});
    i_rewardItem[1] = StampRewardItem::Make(*body, "Reward2", {28, 0, 0});
    i_rewardItem[2] = StampRewardItem::Make(*body, "Reward3", {0, 0, 0});
    GameObject* figure = GameObject::Create("Hero", body);
    figure->transform().SetLocalPosition({0, -10, 0});
    heroSkeletonAni = figure->AddComponent<figure::Figure>();
    heroSkeletonAni->radius = 34.0f;
    heroStars = GameObject::Create("HeroStars", body);
    layerui::MakeSprite("Stars", heroStars, {0, -58, 0}, 90, 14, "team_thumb_star_gold",
                        Color::FromBytes(0xff, 0xd0, 0x40), 15);
    figure->SetActive(false);
    heroStars->SetActive(false);
  }
  i_objComplte = &layerui::MakeSprite("Stamp", root, {0, 0, 0}, 96, 96, "stamp_done",
                                      Color::FromBytes(0xd0, 0x40, 0x40, 0xc0), 17)
                      ->gameObject();
  // The day stamped with this very answer: a glow over the cell's picture and a ribbon saying its
  // rewards were received, so the player sees what the stamp gave (the header takes the coins).
  i_objEffect = GameObject::Create("Effect", root);
  layerui::MakeSprite("Glow", i_objEffect, {0, 0, 0}, kWidth - 6, kHeight - 6, "stamp_glow",
                      Color::FromBytes(0xff, 0xe0, 0x70, 0x48), 13);
  layerui::MakeSprite("Ribbon", i_objEffect, {0, -56, 0}, kWidth - 10, 30, "stamp_get_ribbon", Color::White(), 18);
  Label* got = layerui::MakeLabel("Received", i_objEffect, {0, -56, 0}, kWidth - 16, 26, 18, 19,
                                  Color::FromBytes(0x2a, 0x1e, 0x10));
  got->SetOverflow(Overflow::ShrinkContent);
  got->SetText(Localization::Get("STAMP_EVENT_GET"));
  // At 124 by 164 against the background's 114 by 154, this leaves a rim of 5 units showing around
  // the cell.
  currentOverlay = &layerui::MakeSprite("Today", root, {0, 0, 0}, kWidth + 4, kHeight + 4, "stamp_today",
                                        Color::FromBytes(0x60, 0xd0, 0xff, 0x50), 10)
                        ->gameObject();
  i_objComplte->SetActive(false);
  i_objEffect->SetActive(false);
  currentOverlay->SetActive(false);
}

// With currentDay 5 and stampedToday true, days 1 to 4 get the stamp and half alpha, day 5 gets
// the glow and frame, and day 6 onward stays plain. With stampedToday false, day 5 is stamped and
// dimmed like the earlier ones.
int StampDay::SetDayState(const net::stamp::StampDayInfo& day, int currentDay, bool stampedToday) {
  const int d = day.day;
  i_labelDay->SetText(Format(Localization::Get("STAMP_EVENT_DAY"), d));
  // Everything goes back to the plain state first, since the cell may have shown another day state
  // before.
  i_objComplte->SetActive(false);
  i_objEffect->SetActive(false);
  currentOverlay->SetActive(false);
  if (heroStars) heroStars->SetActive(false);
  i_panelBody->SetAlpha(1.0f);
  if (d == currentDay && stampedToday) {
    i_objEffect->SetActive(true);
    currentOverlay->SetActive(true);
  } else if (d <= currentDay) {
    i_objComplte->SetActive(true);
    i_panelBody->SetAlpha(0.5f);
  }
  return d;
}

// SetDayState has to come first: it hides the hero stars, which the figure branch below turns on
// again.
void StampDay::SetData(const net::stamp::StampDayInfo& day, int currentDay, bool stampedToday) {
  const int d = SetDayState(day, currentDay, stampedToday);
  const std::vector<std::string>& codes = day.rewards;
  if ((d == 7 || d == 14) && heroSkeletonAni) {
    // The hero id is the first code with every H taken out.
    std::string id = codes.empty() ? std::string() : codes[0];
    std::erase(id, 'H');
    // "H728" becomes 728. Fewer than ten digits keeps the value within int (at most 999999999),
    // and the digit test keeps std::stoi from throwing on empty or other text; such codes end in
    // the warning below.
    const bool digits = !id.empty() && id.size() < 10 &&
                        std::all_of(id.begin(), id.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    // The figure takes the place of all slots, so further codes on such a day are not drawn.
    for (StampRewardItem* slot : i_rewardItem)
      if (slot) slot->gameObject().SetActive(false);
    heroSkeletonAni->gameObject().SetActive(true);
    if (heroStars) heroStars->SetActive(true);
    if (digits) ShowHero(std::stoi(id));
    else log::Warning("stamp", "day " + std::to_string(d) + " names no hero: " + (codes.empty() ? "" : codes[0]));
    return;
  }
  if (heroSkeletonAni) heroSkeletonAni->gameObject().SetActive(false);
  for (StampRewardItem* slot : i_rewardItem)
    if (slot) slot->gameObject().SetActive(false);
  // An empty list leaves every slot hidden, and codes after the second are not shown. The slots
  // are used without a null test from here on, so this path needs a cell built with rewards.
  if (codes.size() == 1) {
    i_rewardItem[2]->gameObject().SetActive(true);
    i_rewardItem[2]->SetInfo(codes[0]);
  } else if (codes.size() >= 2) {
    for (int i = 0; i < 2; ++i) {
      i_rewardItem[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
      i_rewardItem[static_cast<std::size_t>(i)]->SetInfo(codes[static_cast<std::size_t>(i)]);
    }
  }
}

// The hero is generated from its id and fixed arguments, not taken from the player's own heroes.
// The caller must have checked heroSkeletonAni, which is dereferenced here.
void StampDay::ShowHero(int heroId) {
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(heroId, 1, 6, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "",
                                                                      0);
  figure::Figure& f = *heroSkeletonAni;
  // Render queue 4000, white with no tint or grey, a thin black outline, the "normal" skin; base
  // hero 728 carries its companion on the figure's layer.
  herofigure::Setup(f, hero, {.skin = "normal", .renderQueue = kFigureQueue, .outlineWidth = kFigureOutline});
  f.tintColor = Color::White();
  f.tintAmount = 0.0f;
  f.grey = false;
  // The figure follows the cell's layer so that both are drawn by the same camera.
  f.gameObject().SetLayer(gameObject().layer());
}

}  // namespace events

namespace tavrik {

// The strings are the names these methods are called by, so renaming one means changing its
// callers too.
void StampDay30::Bind(engine::ClassBinder<StampDay30>& b) {
  b.Method("OnClickHeroes", &StampDay30::OnClickHeroes);
  b.Method("RefreshProfile", &StampDay30::RefreshProfile);
}

StampDay30* StampDay30::Make30(GameObject& parent, const std::string& name, Vec3 position) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(position);
  auto* c = root->AddComponent<StampDay30>();
  // Leaves out the slots and the figure; m_picture, added under the body so that it dims with it,
  // is the cell's only reward.
  c->Build(false);
  // The template's own picture of the day: its first reward.
  c->m_picture = events::StampRewardItem::Make(c->i_panelBody->gameObject(), "TemplateReward", {0, -6, 0});
  return c;
}

// Calls SetDayState and not the base SetData, which would reach for reward slots this cell does
// not have.
void StampDay30::SetData(const net::stamp::StampDayInfo& day, int currentDay, bool stampedToday) {
  SetDayState(day, currentDay, stampedToday);
  if (!m_picture) return;
  const std::vector<std::string>& codes = day.rewards;
  // A day without codes hides the picture, so a reward from an earlier fill does not linger. Only
  // the first code is drawn.
  m_picture->gameObject().SetActive(!codes.empty());
  if (!codes.empty()) m_picture->SetInfo(codes[0]);
}

void StampDay30::OnClickHeroes() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::SuperChoice, nullptr, "");
}

// Does nothing when no MainPanel is found.
void StampDay30::RefreshProfile() {
  if (auto* main = GameObject::FindObjectOfType<MainPanel>()) main->GetServerInfo();
}

}  // namespace tavrik
