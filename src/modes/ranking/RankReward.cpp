/*
 * Shows the world rank rewards in a popup that is built once, hidden, and refilled at each Show.
 * Show activates the object, then SetWorldRewardInfo writes the description and hands the texts of
 * RewardTexts to the cells in tier order.
 */
#include "modes/ranking/RankReward.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/SettlementTime.h"
#include "gameui/thumbs/ArenaRewardItem.h"

using engine::Color;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

void RankReward::Bind(engine::ClassBinder<RankReward>& b) {
  b.Method("Show", &RankReward::Show);
  b.Method("Hide", &RankReward::Hide);
}

RankReward* RankReward::Make(engine::GameObject& parent) {
  engine::GameObject* o = engine::GameObject::Create("RankReward", &parent);
  auto* c = o->AddComponent<RankReward>();
  auto* shade = layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 70);
  // The shade takes touches so that taps beside the frame don't reach what lies behind the popup.
  shade->SetTouchable(true);
  layerui::MakeSprite("Frame", o, {0, 0, 0}, 640, 760, "popup_bg", Color::FromBytes(0x28, 0x2e, 0x48), 71);
  layerui::MakeLabel("Title", o, {0, 330, 0}, 560, 40, 28, 72)->SetText(Localization::Get("RANK_REWARD_TITLE"));
  c->i_labelDesc = layerui::MakeLabel("Desc", o, {0, 270, 0}, 580, 60, 20, 72);
  c->i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // Five cells 95 units apart stand at y 170, 75, -20, -115 and -210. A sixth would stand at -305
  // and run into the close button at -330.
  for (int i = 0; i < kCells; ++i)
    c->i_cells.push_back(gameui::ArenaRewardItem::Make(*o, "Reward" + std::to_string(i + 1),
                                                       {0, 170.0f - 95.0f * static_cast<float>(i), 0}));
  layerui::MakeButton(
      "CloseButton", o, {0, -330, 0}, 220, 60, Localization::Get("BUTTON_CLOSE"), [c] { c->Hide(); }, nullptr, 73);
  o->SetActive(false);
  return c;
}

std::vector<std::string> RankReward::RewardTexts() {
  std::vector<std::string> out;
  const auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (int n = 1;; ++n) {
    const auto* row = prices.Find(Format("WORLD_RANK_REWARD_{0}", n));
    // The first test catches a missing key, the second an empty entry under a key that exists.
    // With rows 1, 2 and 4 the result holds two texts, because the gap at 3 ends the loop.
    if (!row || !*row) break;
    out.push_back((*row)->strPrice);
  }
  return out;
}

void RankReward::Show() {
  gameObject().SetActive(true);
  SetWorldRewardInfo();
}

void RankReward::SetWorldRewardInfo() {
  // The hour of the daily reward in the device's time ("HH" of the settlement time).
  const std::string time = DailySettlementTime("RANKING_TIME");
  // A time of "09:00" puts "09" into the text; a time shorter than two characters is used as it
  // is, since substr from 0 doesn't throw.
  i_labelDesc->SetText(Format(Localization::Get("RANK_REWARD_DESC"), time.substr(0, 2)));
  const std::vector<std::string> texts = RewardTexts();
  m_nShown = 0;
  // The loop runs over the cells, not the texts: three texts fill three cells and clear the last
  // two, so nothing stays from an earlier fill, and of seven texts the last two are not shown.
  for (std::size_t i = 0; i < i_cells.size(); ++i) {
    if (i < texts.size()) {
      i_cells[i]->SetGuildSeasonReward(texts[i]);
      ++m_nShown;
    } else {
      i_cells[i]->ClearReward();
    }
  }
}

// The close sound plays at each call, even if the view is already hidden.
void RankReward::Hide() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

// This reads the view's own flag, so it stays true while only a parent is inactive.
bool RankReward::IsOpen() const { return gameObject().activeSelf(); }

}  // namespace modes
