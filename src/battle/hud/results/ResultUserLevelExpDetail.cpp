/*
 * Animates what the player gained in a battle or a quick pass. Both Show overloads store the
 * snapshot from before, the mode and a callback; Restart then starts ShowRoutine, which counts
 * from the snapshot to the data in CUserData, so that data must already hold the new totals. The
 * callback runs at the end of the routine or, after a change of level, from OnClickUserLevelUp.
 * m_routine holds the running count and is empty otherwise.
 */
#include "battle/hud/results/ResultUserLevelExpDetail.h"

#include <cmath>
#include <utility>

#include "battle/controller/CGameController.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace tavrik {

void ResultUserLevelExpDetail::Build() {
  // The name label serves as the built flag: Awake and Restart both call this, and only the first
  // call makes widgets.
  if (userNameLabel) return;
  GameObject* root = &gameObject();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  layerui::MakeSprite("Back", root, {0, 0, 0}, 620, 170, "result_user_bg", Color::FromBytes(0x1c, 0x22, 0x33), 41);
  userLevelLabel = layerui::MakeLabel("Level", root, {-190, 45, 0}, 80, 40, 30, 42, gold);
  userNameLabel = layerui::MakeLabel("Name", root, {40, 45, 0}, 400, 40, 30, 42, text);
  layerui::MakeSprite("BarBack", root, {0, 0, 0}, 446, 22, "result_bar_bg", Color(0, 0, 0, 0.7f), 42);
  userExpGauge = layerui::MakeSprite("Bar", root, {0, 0, 0}, 440, 16, "result_bar", Color::FromBytes(0x6f, 0xd0, 0x5a),
                                     43);
  userExpGauge->SetType(engine::ui::SpriteType::Filled);
  userExpLabel = layerui::MakeLabel("Exp", root, {0, 0, 0}, 300, 30, 20, 44, Color::White());
  gainExpValueLabel = layerui::MakeLabel("GainExp", root, {-140, -50, 0}, 260, 40, 28, 42, text);
  gainCoinValueLabel = layerui::MakeLabel("GainCoin", root, {140, -50, 0}, 260, 40, 28, 42, gold);
}

void ResultUserLevelExpDetail::Show(const UserRankUpInfo& rank, std::function<void()> callback) {
  showType = ShowTypes::QPASS;
  prevRank = rank;
  showCallback = std::move(callback);
  Restart();
}

void ResultUserLevelExpDetail::Show(std::function<void()> callback) {
  showType = ShowTypes::NORMAL;
  GameObject* o = GameObject::FindWithTag("GameController");
  const CGameController* c = o ? o->GetComponent<CGameController>() : nullptr;
  // Without a controller the count starts from a default snapshot.
  prevRank = c ? c->PrevRankData() : UserRankUpInfo{};
  showCallback = std::move(callback);
  Restart();
}

void ResultUserLevelExpDetail::Restart() {
  Build();
  // Two counts at once would write the same labels and both end in the new callback, so the old
  // one stops first.
  if (m_routine) StopRoutine(*m_routine);
  gameObject().SetActive(true);
  m_routine = StartRoutine(ShowRoutine());
}

void ResultUserLevelExpDetail::OnDisable() {
  // A count stopped here does not run the callback.
  if (m_routine) StopRoutine(*m_routine);
  m_routine.reset();
}

void ResultUserLevelExpDetail::UpdateLvExpGauge(int userLv, int userExp) {
  if (userLevelLabel) userLevelLabel->SetText(std::to_string(userLv));
  const int maxLevel = CGameManager::Instance().Setting("MAX_LEVEL", 0);
  if (userLv < maxLevel) {
    // Experience is a running total, so the level's own start is taken off. If a level starts at
    // 100 and the next at 250, a total of 160 gives "60/150" and a bar at 0.4.
    const int from = CUtils::GetUserExpByLevel(userLv);
    const int span = CUtils::GetUserExpByLevel(userLv + 1) - from;
    if (userExpLabel) userExpLabel->SetText(Format("{0}/{1}", userExp - from, span));
    // A level outside the table has no span: the bar stays empty rather than dividing by 0.
    if (userExpGauge)
      userExpGauge->SetFillAmount(span != 0 ? static_cast<float>(userExp - from) / static_cast<float>(span) : 0.0f);
  } else {
    if (userExpLabel) userExpLabel->SetText(Localization::Get("BASIC_MAX"));
    if (userExpGauge) userExpGauge->SetFillAmount(1.0f);
  }
}

engine::Routine ResultUserLevelExpDetail::ShowRoutine() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  CGameManager& gm = CGameManager::Instance();
  if (userNameLabel) userNameLabel->SetText(user.strName);
  if (gainExpValueLabel) gainExpValueLabel->SetText("0");
  if (gainCoinValueLabel) gainCoinValueLabel->SetText("0");
  UpdateLvExpGauge(CUtils::GetUserLevelByExp(prevRank.nExp), prevRank.nExp);
  engine::ui::UITweener::PlayAll(&gameObject(), true);
  co_await engine::WaitSeconds(0.5f);
  double expGain = 0.0, coinGain = 0.0;
  if (showType == ShowTypes::NORMAL) {
    // The counters take the stage's rewards, while the bar below still runs on the player's own
    // experience.
    expGain = gm.m_nCurrentStageExp;
    coinGain = gm.m_nCurrentStageCoins;
  } else {
    expGain = static_cast<double>(user.nExp) - static_cast<double>(prevRank.nExp);
    coinGain = static_cast<double>(user.nCoins - prevRank.nCoins);
  }
  // Half the frame time is added per pass, so t reaches 1 after two seconds. The pass that steps
  // beyond 1 still runs with k held at 1, which lands the counters exactly on their totals.
  for (float t = 0.0f; t <= 1.0f;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() / 2.0f;
    const double k = t < 1.0f ? t : 1.0f;
    if (gainExpValueLabel)
      gainExpValueLabel->SetText(Format("{0:n0}", static_cast<long long>(std::nearbyint(expGain * k))));
    if (gainCoinValueLabel)
      gainCoinValueLabel->SetText(Format("{0:n0}", static_cast<long long>(std::nearbyint(coinGain * k))));
    // Working out the level from the moving total lets the bar pass through several levels. The
    // cast drops the fraction: from 100 to 201, k = 0.5 gives 150.
    const int e = static_cast<int>(static_cast<double>(prevRank.nExp) +
                                   (static_cast<double>(user.nExp) - static_cast<double>(prevRank.nExp)) * k);
    UpdateLvExpGauge(CUtils::GetUserLevelByExp(e), e);
    CSoundManager::Instance().PlayUISound(UISound::POINT);
  }
  // Cleared before the callback, so IsShowing is false inside it and a new Show from there doesn't
  // stop the routine that is calling it.
  m_routine.reset();
  if (prevRank.nLevel == user.nLevel) {
    if (showCallback) showCallback();
    co_return;
  }
  gm.m_isStageAuto = false;
  gm.m_isLevelUp = true;
  if (levelUpDetail) {
    levelUpDetail->gameObject().SetActive(true);
    // The handler is passed by name, so the string must match the one registered in Bind.
    levelUpDetail->Show(prevRank, &gameObject(), "OnClickUserLevelUp");
  } else {
    // With no level-up screen to close, completion is reported directly.
    OnClickUserLevelUp();
  }
}

void ResultUserLevelExpDetail::OnClickUserLevelUp() {
  if (levelUpDetail) levelUpDetail->gameObject().SetActive(false);
  if (showCallback) showCallback();
}

}  // namespace tavrik
