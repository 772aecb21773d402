/*
 * Shows the outcome of a player-versus-player battle and counts the won items and coins up from
 * zero. Build makes the widgets once, OnOpen clears the previous outcome, and ShowResult fills the
 * fixed texts and starts ShowItem, which hands over to ShowCoins. The routines and the Next button
 * share m_nStatus: 0 while items count, 1 while coins count, 2 when all is shown. Next speeds up
 * time below 2 and leaves the screen at 2.
 */
#include "battle/hud/results/PVPResultDetail.h"

#include <algorithm>
#include <string>

#include "battle/controller/CGameController.h"
#include "battle/hud/results/DuelResultCells.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

using duel_result::kDefeat;
using duel_result::kGold;
using duel_result::kText;
using duel_result::MakeTitle;

// One count-up: 0.5 s, then 2 s of frames blending 0 to nEnd into the label as "x {0}".
engine::Routine CountUp(engine::ui::Label* label, int nEnd, UISound tick) {
  // Both this wait and the frame steps below follow the time scale, which is how the Next button
  // hurries a count along.
  co_await engine::WaitSeconds(0.5f);
  for (float t = 0.0f; t < 1.0f;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() / 2.0f;
    // The last step usually overshoots 1, and the clamp makes it show the full count. Halfway
    // through, an nEnd of 50 reads "x 25".
    const float k = std::min(t, 1.0f);
    if (label) label->SetText(Format("x {0}", static_cast<int>(static_cast<float>(nEnd) * k)));
    CSoundManager::Instance().PlayUISound(tick);
  }
}

}  // namespace

void PVPResultDetail::Build() {
  // The items label doubles as the mark that the screen is built, so a second call adds no second
  // set of widgets.
  if (i_labelItems) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  duel_result::MakeBackdrop(root, 60, 860);
  i_objVictory = MakeTitle("Victory", root, {0, 440, 0}, "VICTORY", 64, kGold);
  i_objGameover = MakeTitle("Gameover", root, {0, 440, 0}, "DEFEAT", 64, kDefeat);

  layerui::MakeLabel("DailyTitle", root, {-140, 350, 0}, 260, 40, 24, 43, kText)->SetText("TODAY'S POINTS");
  i_labelDailyPoints = layerui::MakeLabel("DailyPoints", root, {-140, 305, 0}, 260, 50, 38, 43, kGold);
  layerui::MakeLabel("GetTitle", root, {140, 350, 0}, 260, 40, 24, 43, kText)->SetText("POINTS WON");
  i_labelGetPoints = layerui::MakeLabel("GetPoints", root, {140, 305, 0}, 260, 50, 38, 43, kGold);

  layerui::MakeSprite("SoulStone", root, {-200, 210, 0}, 60, 60, "00_soulstone_icon",
                      Color::FromBytes(0xb0, 0x7a, 0xff), 42);
  i_labelItems = layerui::MakeLabel("Items", root, {-80, 210, 0}, 180, 50, 34, 43, kText);
  i_SpriteRewardIcon = layerui::MakeSprite("RewardIcon", root, {80, 210, 0}, 60, 60, "00_coin_icon", kGold, 42);
  i_labelCoins = layerui::MakeLabel("Coins", root, {200, 210, 0}, 180, 50, 34, 43, kText);

  i_objChance = GameObject::Create("Chance", root);
  i_objChance->transform().SetLocalPosition({0, 140, 0});
  i_spriteSoulStoneChance = layerui::MakeSprite("SoulStoneChance", i_objChance, {-140, 0, 0}, 50, 34, "000_icon_x2",
                                                Color::FromBytes(0xff, 0x8a, 0x3a), 42);
  i_labelSoulStoneChance = layerui::MakeLabel("SoulStoneChanceLabel", i_objChance, {-140, 0, 0}, 80, 30, 22, 43);
  i_spriteChanceCoin = layerui::MakeSprite("CoinChance", i_objChance, {140, 0, 0}, 50, 34, "000_icon_x2",
                                           Color::FromBytes(0xff, 0x8a, 0x3a), 42);
  i_labelCoinChance = layerui::MakeLabel("CoinChanceLabel", i_objChance, {140, 0, 0}, 80, 30, 22, 43);
  // Stays off until ShowResult finds a bonus of 2 or more.
  i_objChance->SetActive(false);

  i_heros = duel_result::MakeHeroCells(root, {0, -20, 0});

  // The screen never shows or hides its Next panel, so it is there from the start.
  i_objNextPanel = duel_result::MakeDetailNextPanel(
      root, -300, [this] { OnClickDetail(); }, [this] { OnClickNext(); });

  i_resultDetailPopup = duel_result::MakeStatisticsPopup(root);
}

// Hides both banners until ShowResult picks one, and puts the status back so that Next cannot
// leave before the new rewards are counted.
void PVPResultDetail::OnOpen() {
  if (i_objVictory) i_objVictory->SetActive(false);
  if (i_objGameover) i_objGameover->SetActive(false);
  if (i_resultDetailPopup) i_resultDetailPopup->gameObject().SetActive(true);
  m_nStatus = 0;
}

// The second argument is ignored, but callers still have to pass it to keep the others in place.
void PVPResultDetail::ShowResult(int nDailyPoints, int, int nGetPoints, int nCoins, int nItems) {
  engine::log::Trace("battle", "result screen PVP");
  const DefenderInfo& opponent = CGameManager::Instance().DefenderInfoData();
  const bool revenge = opponent.nRevengeMessageId != 0;
  // 1. and 2.
  if (i_labelDailyPoints) i_labelDailyPoints->SetText(std::to_string(nDailyPoints));
  if (i_labelGetPoints) i_labelGetPoints->SetText(std::to_string(nGetPoints));
  // Needed for a reward of zero: its count-up is skipped, so the label would otherwise keep the
  // text of an earlier result.
  if (i_labelCoins) i_labelCoins->SetText("x 0");
  if (i_labelItems) i_labelItems->SetText("x 0");
  // A revenge match changes the icon beside the coin count, not the amount.
  if (i_SpriteRewardIcon) i_SpriteRewardIcon->SetSpriteName(revenge ? "00_gem_icon" : "00_coin_icon");
  // 3. The rewards kept for the item routine; the outcome banner.
  m_nItems = nItems;
  m_nCoins = nCoins;
  // No outcome is passed in; any reward counts as a victory. 0 coins with 3 items is a win, 0 and
  // 0 a defeat.
  const bool won = nCoins > 0 || nItems > 0;
  if (i_objVictory) i_objVictory->SetActive(won);
  if (i_objGameover) i_objGameover->SetActive(!won);
  // 4. The opponent's bonus chance.
  const int bonus = opponent.nBonusType;
  if (i_objChance) i_objChance->SetActive(bonus >= 2);
  if (bonus >= 2) {
    // A bonus of 2 gives x2, 3 gives x3, and 4 or more the maximum mark; 0 and 1 never get here.
    const char* sprite = bonus == 2 ? "000_icon_x2" : bonus == 3 ? "000_icon_x3" : "000_icon_max";
    const std::string text = bonus == 2 ? "x2" : bonus == 3 ? "x3" : Localization::Get("BASIC_MAX");
    for (engine::ui::Sprite* s : {i_spriteSoulStoneChance, i_spriteChanceCoin})
      if (s) s->SetSpriteName(sprite);
    for (engine::ui::Label* l : {i_labelSoulStoneChance, i_labelCoinChance})
      if (l) l->SetText(text);
  }
  // 5. The detail popup and the hero cells.
  if (i_resultDetailPopup) i_resultDetailPopup->SetPVPResultDetail();
  // The cells are handed the popup, so its statistics are set first.
  duel_result::FillHeroCells(i_heros, i_resultDetailPopup);
  // 6. The items show.
  StopAllRoutines();
  // Any earlier routines were stopped just above; otherwise a repeated ShowResult would leave two
  // counts writing to the same labels.
  StartRoutine(ShowItem());
}

engine::Routine PVPResultDetail::ShowItem() {
  m_nStatus = 0;
  engine::Time::SetTimeScale(1.0f);
  if (m_nItems > 0) co_await CountUp(i_labelItems, m_nItems, UISound::PVP_SOULSTONE);
  // Started even when there are no items, since only ShowCoins brings the status to 2.
  StartRoutine(ShowCoins());
}

engine::Routine PVPResultDetail::ShowCoins() {
  m_nStatus = 1;
  // Back to normal speed, so a press of Next during the items does not carry over to the coins;
  // they need a press of their own.
  engine::Time::SetTimeScale(1.0f);
  if (m_nCoins > 0) co_await CountUp(i_labelCoins, m_nCoins, UISound::PVP_COIN);
  // With no coins this is reached without any wait, and Next can leave straight away.
  m_nStatus = 2;
}

void PVPResultDetail::OnClickNext() {
  if (m_nStatus != 2) {
    // The press is used up by the speed-up: it makes no click sound, and another press is needed
    // to leave once the status is 2.
    engine::Time::SetTimeScale(kFastForward);
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}

void PVPResultDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_resultDetailPopup) i_resultDetailPopup->Show();
}
