/*
 * Plays the victory screen as a chain of routines, each starting the next: PlayerBlock counts up
 * experience and coins, HeroPhase shows the team, and TokenPhase opens the rewards. A level-up
 * breaks the chain until OnClickUserLevelUp takes it up again. m_nStatus tells the taps and the
 * auto-repeat where the chain stands: -1 before the count-up, 0 to 2 for the three phases, 3 when
 * finished. Taps speed things up through the engine's time scale, which outlives a phase, so the
 * later phases and the end set it back to 1. OnOpen has to run before ShowVictory, which does not
 * reset the status itself.
 */
#include "battle/hud/results/VictoryDetail.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "battle/controller/CGameController.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/GameMessagePanel.h"
#include "battle/hud/GameRButtonScript.h"
#include "battle/hud/results/ResultHeroScript.h"
#include "battle/hud/results/ResultTokenReveal.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/DropTessarScript.h"
#include "net/CMessageManager.h"
#include "net/services/CSDKManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// The bar's background is 6 wider, which leaves a rim of 3 at each end.
constexpr int kBarWidth = 440;

// The number behind a reward code's kind letter: "H506" gives 506, while an empty code or a lone
// letter gives 0.
int Rest(const std::string& code) { return code.size() > 1 ? std::atoi(code.c_str() + 1) : 0; }

// Frames until the clock t passes the limit; t grows by the scaled frame time.
engine::Routine WaitClock(float limit) {
  // The test is <=, so even a limit of 0 waits one frame. A raised time scale shortens the wait,
  // which is how a tap speeds it up.
  for (float t = 0.0f; t <= limit;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
}

// Opens a reward cell on its code; an unknown letter leaves it closed.
}  // namespace

// Turns a total of experience into level, text and fill. If a level starts at 100 and the next at
// 300, a total of 150 reads "50/200" and fills 0.25.
UserLevelBar VictoryDetail::LevelBar(int nExp) {
  // Without the setting there is no cap. The floor of 1 keeps the upper bound of the clamp below
  // from dropping under its lower one, which std::clamp does not allow.
  const int maxLevel = std::max(1, CGameManager::Instance().Setting("MAX_LEVEL", INT_MAX));
  UserLevelBar bar;
  int level = CUtils::GetUserLevelByExp(nExp);
  if (level == 0) {
    // Outside the table: below it the first level, above it the last one.
    const auto& table = CGameManager::Instance().GameData().userRankUpdata;
    // Level 0 means the lookup found none. A total at or past the last entry takes the table's
    // size as its level; an empty table or a lower total gives 1.
    level = !table.empty() && nExp >= table.back() ? static_cast<int>(table.size()) : 1;
  }
  bar.nLevel = std::clamp(level, 1, maxLevel);
  // The top level has no next threshold to measure against, so the bar is full and the function
  // returns before asking for one.
  if (bar.nLevel >= maxLevel) {
    bar.strExp = Localization::Get("BASIC_MAX");
    bar.fFill = 1.0f;
    return bar;
  }
  const int from = CUtils::GetUserExpByLevel(bar.nLevel);
  const int span = CUtils::GetUserExpByLevel(bar.nLevel + 1) - from;
  bar.strExp = Format("{0}/{1}", std::max(0, nExp - from), std::max(0, span));
  // A span of 0 or less counts as full, which also avoids dividing by zero.
  bar.fFill = span > 0 ? std::clamp(static_cast<float>(nExp - from) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
  return bar;
}

// The listed stage types have a name looked up by id; the others show the last digit of the id, so
// 1203 gives "3". Without a current stage the label is empty.
std::string VictoryDetail::StageLabel() {
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  if (!stage) return "";
  switch (stage->nStageType) {
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::LOST:
    case StageType::TRIAL:
    case StageType::EVENT: return Localization::Get(Format("STAGE_NAME_{0}", stage->nId));
    default: return std::to_string(stage->nId % 10);
  }
}

void VictoryDetail::Build() {
  // The label stands for the whole layout: once it exists, another call returns before it can add
  // a second panel or append more cells.
  if (i_labelUserName) return;
  GameObject* root = &gameObject();
  // The screen draws over the whole HUD; inside it the token cells lie over its board.
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  // The panel-wide tap fast-forwards.
  engine::ui::Button* tap = layerui::MakeButton(
      "Tap", root, {0, 0, 0}, 2560, 2560, "", [this] { OnClickNext(); }, nullptr, 40);
  // The button covers the screen, so its face is made fully see-through. Its depth of 40 keeps it
  // under the row of buttons at 50.
  if (auto* face = tap->gameObject().GetComponent<engine::ui::Sprite>()) face->SetColor(Color(0, 0, 0, 0));
  layerui::MakeLabel("Victory", root, {0, 520, 0}, 600, 90, 64, 42, gold)->SetText("VICTORY");
  i_labelChapterName = layerui::MakeLabel("Chapter", root, {0, 450, 0}, 600, 50, 30, 42, text);
  i_labelStageName = layerui::MakeLabel("Stage", root, {0, 405, 0}, 600, 50, 34, 42, gold);
  i_objPerfectClear = &layerui::MakeLabel("Perfect", root, {0, 330, 0}, 600, 70, 48, 45,
                                          Color::FromBytes(0x7a, 0xff, 0xc0))
                           ->gameObject();
  engine::ui::Label* perfect = i_objPerfectClear->GetComponent<engine::ui::Label>();
  perfect->SetText("PERFECT CLEAR");

  i_objUserInfo = GameObject::Create("UserInfo", root);
  i_objUserInfo->transform().SetLocalPosition({0, 220, 0});
  layerui::MakeSprite("Back", i_objUserInfo, {0, 0, 0}, 620, 170, "result_user_bg", Color::FromBytes(0x1c, 0x22, 0x33),
                      41);
  layerui::MakeLabel("LevelTitle", i_objUserInfo, {-250, 45, 0}, 80, 40, 26, 42, text)
      ->SetText(Format("{0}.", Localization::Get("BASIC_LV")));
  i_labelUserLevel = layerui::MakeLabel("Level", i_objUserInfo, {-190, 45, 0}, 80, 40, 30, 42, gold);
  i_labelUserName = layerui::MakeLabel("Name", i_objUserInfo, {40, 45, 0}, 400, 40, 30, 42, text);
  layerui::MakeSprite("BarBack", i_objUserInfo, {0, 0, 0}, kBarWidth + 6, 22, "result_bar_bg", Color(0, 0, 0, 0.7f),
                      42);
  i_sliderUserExp = layerui::MakeSprite("Bar", i_objUserInfo, {0, 0, 0}, kBarWidth, 16, "result_bar",
                                        Color::FromBytes(0x6f, 0xd0, 0x5a), 43);
  // DrawBar moves the bar through its fill amount, which needs the Filled type.
  i_sliderUserExp->SetType(engine::ui::SpriteType::Filled);
  i_labelUserExp = layerui::MakeLabel("Exp", i_objUserInfo, {0, 0, 0}, 300, 30, 20, 44, Color::White());
  // The counted-up experience and coins, each after its icon.
  layerui::MakeSprite("ExpIcon", i_objUserInfo, {-200, -50, 0}, 40, 40, "icon_exp", Color::White(), 42);
  layerui::MakeSprite("CoinIcon", i_objUserInfo, {80, -50, 0}, 40, 40, "00_coin_icon", Color::White(), 42);
  i_labelExpData = layerui::MakeLabel("ExpData", i_objUserInfo, {-90, -50, 0}, 160, 40, 28, 42, text);
  i_labelExpData->SetAlignment(engine::ui::TextAlign::Left);
  i_labelCoinData = layerui::MakeLabel("CoinData", i_objUserInfo, {190, -50, 0}, 160, 40, 28, 42, gold);
  i_labelCoinData->SetAlignment(engine::ui::TextAlign::Left);

  i_objHeroInfo = GameObject::Create("HeroInfo", root);
  i_objHeroInfo->transform().SetLocalPosition({0, 40, 0});
  // The block's fade: its cells run their bars from the start of the hero phase, while the
  // block is still see-through.
  i_panelHeroInfo = i_objHeroInfo->AddComponent<engine::ui::Panel>();
  i_panelHeroInfo->SetDepth(50);
  // Five cells 120 apart, from -240 to 240. HeroPhase moves them once the size of the team is
  // known.
  for (int i = 0; i < 5; ++i) {
    GameObject* cell = GameObject::Create("Hero", i_objHeroInfo);
    cell->transform().SetLocalPosition({-240.0f + 120.0f * static_cast<float>(i), 0, 0});
    i_heros.push_back(cell->AddComponent<ResultHeroScript>());
    i_heros.back()->Build();
  }

  i_objTessarInfo = GameObject::Create("TessarInfo", root);
  i_objTessarInfo->transform().SetLocalPosition({0, -150, 0});
  // The cells get no position here; TokenPhase lays them out when the number of rewards is known.
  for (int i = 0; i < kTokenCells; ++i) {
    GameObject* cell = GameObject::Create("Tessar", i_objTessarInfo);
    i_tessar.push_back(cell->AddComponent<DropTessarScript>());
  }

  i_objNextPanel = GameObject::Create("NextPanel", root);
  i_objNextPanel->transform().SetLocalPosition({0, -420, 0});
  // Kept in a field because TokenPhase switches it off when no stage follows.
  i_buttonNext = layerui::MakeButton(
      "NextStage", i_objNextPanel, {-210, 0, 0}, 190, 80, "NEXT STAGE", [this] { OnClickNextStage(); }, nullptr, 50);
  layerui::MakeButton(
      "Retry", i_objNextPanel, {0, 0, 0}, 190, 80, "RETRY", [this] { OnClickReplayStage(); }, nullptr, 50);
  layerui::MakeButton(
      "Lobby", i_objNextPanel, {210, 0, 0}, 190, 80, "LOBBY", [this] { OnClickQuit(); }, nullptr, 50);

  GameObject* levelUp = GameObject::Create("LevelUp", root);
  i_objLevelUp = levelUp->AddComponent<VictoryLevelUpDetail>();
  levelUp->SetActive(false);

  GameObject* autoUi = GameObject::Create("StageAuto", root);
  autoUi->transform().SetLocalPosition({0, -520, 0});
  i_objStageAuto = autoUi->AddComponent<StageAutoUI>();
  // The handler is passed by name, so renaming FinishAuto means changing this string too.
  i_objStageAuto->SetReceiver(root, "FinishAuto");
}

void VictoryDetail::OnOpen() {
  // -1 means there is no count to speed up yet: OnClickNext then at most remembers the tap.
  m_nStatus = -1;
  m_isTapKept = false;
  // A level-up always ends the auto-repeat. The screen is also enabled once when the battle's
  // HUD is made, before the battle has taken the player's figures (level 0): that is no rise.
  const int before = m_gameController ? m_gameController->PrevRankData().nLevel : 0;
  if (before > 0 && before != CUserData::Instance().userInfoData.nLevel) CGameManager::Instance().m_isStageAuto = false;
}

// PlayerBlock calls this each frame of the count-up, so the level number steps up and the bar
// starts over as the running total crosses a threshold.
void VictoryDetail::DrawBar(int nExp) {
  const UserLevelBar bar = LevelBar(nExp);
  if (i_labelUserLevel) i_labelUserLevel->SetText(std::to_string(bar.nLevel));
  if (i_labelUserExp) i_labelUserExp->SetText(bar.strExp);
  if (i_sliderUserExp) i_sliderUserExp->SetFillAmount(bar.fFill);
}

// Fills the texts, hides the blocks the routines will show one by one, and starts the chain.
void VictoryDetail::ShowVictory() {
  const CGameManager& gm = CGameManager::Instance();
  if (i_objPerfectClear) i_objPerfectClear->SetActive(false);
  if (const auto& stage = gm.m_currentStageInfo) {
    if (i_labelChapterName) i_labelChapterName->SetText(GameMessagePanel::ChapterNameCut(stage->nChapterId));
  }
  if (i_labelStageName) i_labelStageName->SetText(StageLabel());
  if (i_labelUserName) i_labelUserName->SetText(CUserData::Instance().userInfoData.strName);
  // Worked out here from the number of rewards and used later by TokenPhase for the layout.
  m_nTokenCellWidth = TokenCellWidth(m_gameController ? m_gameController->m_listGetTessar.size() : 0);
  for (GameObject* o : {i_objNextPanel, i_objTessarInfo, i_objUserInfo, i_objHeroInfo})
    if (o) o->SetActive(false);
  if (i_objStageAuto) i_objStageAuto->gameObject().SetActive(gm.m_isStageAuto);
  // Ends a chain left from an earlier call before the new one starts; after the StartRoutine lines
  // it would stop the new routines as well.
  StopAllRoutines();
  StartRoutine(PlayerBlock());
  if (gm.m_isStageAuto) StartRoutine(SelectAuto());
}

// Counts from the figures before the battle to the current ones. CUserData already holds the new
// totals at this point, so the old ones come from the controller.
engine::Routine VictoryDetail::PlayerBlock() {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& user = CUserData::Instance().userInfoData;
  const UserRankUpInfo prev = m_gameController ? m_gameController->PrevRankData() : UserRankUpInfo{};
  // A kill count of 0, or no controller, plays the flourish first. The status stays at -1 during
  // it.
  if (!m_gameController || m_gameController->KillCount() == 0) {
    CSoundManager::Instance().PlayUISound(UISound::FUSION_SUCCESS);
    if (i_objPerfectClear) i_objPerfectClear->SetActive(true);
    co_await WaitClock(kPerfectSeconds);
  }
  m_nStatus = 0;
  // A tap the flourish did not take is not lost: the count-up it asked to skip runs fast.
  if (m_isTapKept) engine::Time::SetTimeScale(kFastForward);
  m_isTapKept = false;
  if (i_labelExpData) i_labelExpData->SetText("0");
  if (i_labelCoinData) i_labelCoinData->SetText("0");
  // The old total is drawn before the block appears, so the new one never flashes up first.
  DrawBar(prev.nExp);
  if (i_objUserInfo) i_objUserInfo->SetActive(true);
  co_await WaitClock(0.5f);
  for (float t = 0.0f; t <= 1.0f;) {
    co_await engine::NextFrame();
    // Half of the frame time is added, so the count takes two seconds at normal speed.
    t += engine::Time::deltaTime() / 2.0f;
    // The last step carries t past 1 and the clamp brings it back, so the count ends exactly on
    // the final values. On the way the result is rounded down: 25 experience at k = 0.5 shows 12.
    const float k = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [k](int a, int b) {
      return static_cast<int>(std::floor(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * k));
    };
    if (i_labelExpData) i_labelExpData->SetText(Format("{0:n0}", lerp(0, gm.m_nCurrentStageExp)));
    if (i_labelCoinData) i_labelCoinData->SetText(Format("{0:n0}", lerp(0, gm.m_nCurrentStageCoins)));
    DrawBar(lerp(prev.nExp, user.nExp));
    CSoundManager::Instance().PlayUISound(UISound::POINT);
  }
  if (prev.nLevel == user.nLevel) {
    StartRoutine(HeroPhase());
    co_return;
  }
  gm.m_isLevelUp = true;
  // A hook, when set, replaces the popup. Either way the chain rests here until OnClickUserLevelUp
  // is called; the last branch calls it directly because there is nothing to close.
  if (onLevelUp) {
    onLevelUp();
  } else if (i_objLevelUp) {
    i_objLevelUp->gameObject().SetActive(true);
    // The popup gets this object and a method name to report back to, so the name must match
    // OnClickUserLevelUp.
    i_objLevelUp->Show(prev, &gameObject(), "OnClickUserLevelUp");
  } else {
    OnClickUserLevelUp();
  }
}

// Picks the index of the one hero whose cell is flagged in SetHero, or -1 when no one gained. The
// first hero with new experience is taken, but a level change overrides that and the last such
// hero wins: if 0 and 2 gain experience and 3 and 4 also rise a level, the result is 4.
int VictoryDetail::SoundingHero() {
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  const auto& owned = CUserData::Instance().userInfoData.heroList;
  int s = -1;
  for (std::size_t i = 0; i < team.size(); ++i) {
    const HeroInfo& h = team[i];
    const MyHeroInfo* now = owned.Find(h.nId);
    // A hero missing from the owned list keeps its battle figure and so counts as having gained
    // nothing.
    const int newExp = now ? now->nExp : h.nExp;
    if (s == -1 && newExp != h.nExp) s = static_cast<int>(i);
    if (h.nLevel != CUtils::GetHeroLevelByExp(h.nHeroId, newExp)) s = static_cast<int>(i);
  }
  return s;
}

// Reached from the level-up popup, or straight from PlayerBlock when there is none. It hides the
// popup and takes the chain up again.
void VictoryDetail::OnClickUserLevelUp() {
  if (i_objLevelUp) i_objLevelUp->gameObject().SetActive(false);
  StartRoutine(HeroPhase());
}

engine::Routine VictoryDetail::HeroPhase() {
  m_nStatus = 1;
  // A speed-up asked for during the count does not carry over; another tap speeds up this phase.
  engine::Time::SetTimeScale(1.0f);
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  const auto& owned = CUserData::Instance().userInfoData.heroList;
  bool gained = false;
  for (const HeroInfo& h : team) {
    const MyHeroInfo* now = owned.Find(h.nId);
    if ((now ? now->nExp : h.nExp) != h.nExp) gained = true;
  }
  const int sounding = SoundingHero();
  // The block is there, at the start of its fade, before the cells start their bars.
  if (i_panelHeroInfo) i_panelHeroInfo->SetAlpha(0.0f);
  if (i_objHeroInfo) i_objHeroInfo->SetActive(true);
  // Cells past the end of the team are hidden, and heroes past the last cell are left out.
  for (std::size_t i = 0; i < i_heros.size(); ++i) {
    ResultHeroScript* cell = i_heros[i];
    cell->gameObject().SetActive(i < team.size());
    if (i < team.size()) cell->SetHero(team[i], static_cast<int>(i) == sounding, StageType::NORMAL);
  }
  // The shown cells are laid out centred.
  const std::size_t shownHeroes = std::min(team.size(), i_heros.size());
  // The offset is half the width between the first and last cell: three heroes stand at -120, 0
  // and 120, a single one at 0.
  for (std::size_t i = 0; i < shownHeroes; ++i)
    i_heros[i]->gameObject().transform().SetLocalPosition(
        {120.0f * static_cast<float>(i) - 60.0f * static_cast<float>(shownHeroes - 1), 0, 0});
  co_await engine::WaitSeconds(0.5f);
  if (i_panelHeroInfo) i_panelHeroInfo->SetAlpha(1.0f);
  // The block stays a second longer when at least one hero gained experience, giving the bars time
  // to run.
  co_await engine::WaitSeconds(gained ? 2.0f : 1.0f);
  StartRoutine(TokenPhase());
}

engine::Routine VictoryDetail::TokenPhase() {
  m_nStatus = 2;
  engine::Time::SetTimeScale(1.0f);
  if (CUserData::Instance().userInfoData.isTutorial && CUtils::GetMainQuest().nData == 1701) {
    CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 8);
    CSDKManager::Instance().SetFunnel(SDKFunnel::FOURTH, 8);
  }
  co_await engine::WaitSeconds(0.5f);
  // A copy, so the codes stay valid across the waits whatever happens to the controller's list.
  const std::vector<std::string> codes = m_gameController ? m_gameController->m_listGetTessar
                                                          : std::vector<std::string>{};
  if (i_objTessarInfo) i_objTessarInfo->SetActive(true);
  // The loop below uses this count to index both the cells and the codes, so it must not exceed
  // either.
  const int shown = result_tokens::LayCentred(i_tessar, codes, static_cast<float>(m_nTokenCellWidth));
  co_await engine::WaitSeconds(1.0f);
  // Plain counts; a weapon cell posts the world notice of a top-grade weapon itself.
  result_tokens::RevealRules rules;
  rules.bWeaponNotice = true;
  rules.strOptionSource = "DUNGEON";
  for (int i = 0; i < shown; ++i) {
    DropTessarScript& cell = *i_tessar[static_cast<std::size_t>(i)];
    const std::string& code = codes[static_cast<std::size_t>(i)];
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    // Hero 506 holds its success effect a while before it opens.
    if (code == "H506") {
      cell.ShowSuccessEffect();
      co_await engine::WaitSeconds(1.5f);
    }
    result_tokens::Reveal(cell, code, rules);
    // "H434" gives hero 434, which is on the card list, so its card opens as well. The loop does
    // not wait for the card to close. The notice is tried for each hero, on the list or not.
    if (!code.empty() && code[0] == 'H') {
      const int hero = Rest(code);
      if (IsCardHero(hero)) ShowWonHeroCard(hero);
      SendMessageToServer(hero);
    }
    co_await engine::WaitSeconds(0.5f);
  }
  // Status 3 ends the wait in SelectAuto and lets a double tap leave. Taps no longer raise the
  // time scale from here on, so the reset below holds.
  m_nStatus = 3;
  engine::Time::SetTimeScale(1.0f);
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  if (i_buttonNext) i_buttonNext->SetEnabled(stage && CUtils::GetNextStage(stage->nId) != 0);
  // During auto-repeat the buttons stay hidden; FinishAuto shows them if the repeat is ended
  // afterwards.
  if (!CGameManager::Instance().m_isStageAuto && i_objNextPanel) i_objNextPanel->SetActive(true);
}

// Runs beside the chain while the auto-repeat is on and starts the next battle once the chain is
// done.
engine::Routine VictoryDetail::SelectAuto() {
  while (m_nStatus != 3) {
    // Raised again every round because each new phase sets the scale back to 1. At -1 it is left
    // alone, so the flourish plays at normal speed.
    if (m_nStatus >= 0) engine::Time::SetTimeScale(kFastForward);
    co_await engine::WaitSeconds(1.0f);
  }
  co_await engine::WaitSeconds(1.0f);
  // The repeat may have been switched off during the waits, so the flag is read again before
  // another battle starts.
  if (!CGameManager::Instance().m_isStageAuto) co_return;
  if (onAutoReplay) onAutoReplay();
  else if (m_gameController) m_gameController->AutoReplay();
}

// Decides which won heroes also get the large card; the others just open in their cell.
bool VictoryDetail::IsCardHero(int nHeroId) {
  static constexpr std::array<int, 9> kCardHeroes = {115, 116, 118, 117, 434, 100, 248, 242, 238};
  return std::find(kCardHeroes.begin(), kCardHeroes.end(), nHeroId) != kCardHeroes.end();
}

// The card's hero is generated from the id alone and not taken from the player's own list.
void VictoryDetail::ShowWonHeroCard(int nHeroId) {
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(nHeroId, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0,
                                                                      "", 0);
  BattleHooks::ShowGachaResult(hero, &gameObject(), "");
}

// Builds the notice text, or returns an empty string when one condition fails: a special stage, a
// chapter from 5201 to 6000 inclusive, a hero marked new, and a player name that
// CanNameWorldNotice accepts. The fields are joined by "@@", as in "Player@@434@@5" for name, hero
// id and rarity.
std::string VictoryDetail::SpecialHeroNotice(int nHeroId) {
  CGameManager& gm = CGameManager::Instance();
  const auto& stage = gm.m_currentStageInfo;
  if (!stage || stage->nStageType != StageType::SPECIAL || stage->nChapterId < 5201 || stage->nChapterId > 6000)
    return "";
  const auto* row = gm.GameData().dicHeroDesc.Find(nHeroId);
  // Find can return null, and the entry it points to can be empty too, so both are tested before
  // isNew is read.
  if (!row || !*row || !(*row)->isNew) return "";
  const std::string& name = CUserData::Instance().userInfoData.strName;
  if (!DropTessarScript::CanNameWorldNotice(name)) return "";
  return Format("{0}@@{1}@@{2}", name, nHeroId, (*row)->nRarity);
}

void VictoryDetail::SendMessageToServer(int nHeroId) {
  const std::string text = SpecialHeroNotice(nHeroId);
  // An empty text is the sign that there is nothing to announce.
  if (!text.empty()) CMessageManager::SendMessageToServer(text, ALARM_MESSAGE_TYPE::SPECIAL);
}

// Before status 3 this does nothing: TokenPhase shows the buttons itself at the end if the
// auto-repeat is off by then.
void VictoryDetail::FinishAuto() {
  if (m_nStatus == 3 && i_objNextPanel) i_objNextPanel->SetActive(true);
}

// Speeds up a running phase. During the flourish the tap is kept for PlayerBlock to apply to the
// count-up; at status 3 it has no effect.
void VictoryDetail::OnClickNext() {
  if (m_nStatus >= 0 && m_nStatus < 3) engine::Time::SetTimeScale(kFastForward);
  else if (m_nStatus < 0 && i_objPerfectClear && i_objPerfectClear->activeSelf()) m_isTapKept = true;
}

void VictoryDetail::OnClickNextDouble() {
  if (m_nStatus == 3) {
    // With the auto-repeat on, SelectAuto is about to start the next battle, so a double tap must
    // not leave at the same time.
    if (CGameManager::Instance().m_isStageAuto) return;
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    Leave();
  } else if (m_nStatus >= 0) {
    engine::Time::SetTimeScale(kFastForward);
  } else {
    OnClickNext();
  }
}
