/*
 * Runs the memory stage's victory screen as a chain of routines. ShowVictory fills the names and
 * quest rows and starts WaitShowQuest when a quest was just completed, else ShowTessarInfo
 * directly. That routine opens the tokens, waits for the level and hero panels, shows the end
 * buttons, checks for a story and, in stage auto, asks for the replay. m_nStatus becomes 2 only
 * near the end: before that taps raise the time scale, after it they leave. Several steps set the
 * scale back to 1, so a tap speeds up only the part it falls in.
 */
#include "battle/hud/results/MemoryResultDetail.h"

#include "battle/hud/results/ResultTokenReveal.h"

#include <algorithm>
#include <utility>

#include "battle/controller/CGameController.h"
#include "battle/hud/GameRButtonScript.h"
#include "battle/hud/results/MemoryQuestButton.h"
#include "battle/hud/results/MemoryStoryPlayer.h"
#include "battle/hud/results/ResultHeroScript.h"
#include "battle/hud/results/ResultRowLayout.h"
#include "battle/hud/results/ResultTokenReveal.h"
#include "battle/hud/results/ResultUserLevelExpDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/DropTessarScript.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// Each row: the first stage id of a run of consecutive stages and the stories they open.
struct StoryRow {
  int nFirstStage;
  std::vector<int> stories;
};
const std::vector<StoryRow>& StoryTable() {
  static const std::vector<StoryRow> table = {
      {1040011, {101, 301, 501, 701}},     {1040021, {1201, 1401, 1601, 1801}}, {1040031, {2201, 2401, 2601, 2801}},
      {1040041, {3001, 3201, 3401, 3601}}, {1040051, {3801, 4001, 4201, 4401}}, {1040061, {4601, 4801, 5001}},
      {1040071, {5201, 5401, 5601}},       {1040081, {5801, 6001, 6201}},       {1040091, {6401, 6601, 6801}},
      {1040101, {7001, 7201, 7401, 7601}}, {1040111, {7801, 8001, 8201}},       {1040121, {8401, 8601, 8801}},
  };
  return table;
}

// A battle's multiplier: an answer without one (0) pays the plain count.
int Multiplier(int n) { return std::max(1, n); }

}  // namespace

// Subtracts a row's first id and uses the rest as the place in that row: 1040023 is 2 past 1040021
// and gives 1601. 1040064 is 3 past 1040061, whose row has only three stories, and fits no other
// row, so it gives 0, which CheckMStory reads as no story.
int MemoryResultDetail::StoryOf(int nStageId) {
  for (const StoryRow& row : StoryTable()) {
    const int i = nStageId - row.nFirstStage;
    if (i >= 0 && i < static_cast<int>(row.stories.size())) return row.stories[static_cast<std::size_t>(i)];
  }
  return 0;
}

// One number is stored per player and chapter: user 12 and chapter 3 give M_S_12_3. Changing the
// format would lose track of the stories already marked as seen.
std::string MemoryResultDetail::StoryKey(std::int64_t nUserId, int nChapterId) {
  return Format("M_S_{0}_{1}", nUserId, nChapterId);
}

void MemoryResultDetail::Awake() {
  ResultScreenBase::Awake();
  // The receiver method is named by text, so renaming FinishAuto means changing this string too.
  // i_objStageAuto is made in Build; if it is still null here, no receiver is set.
  if (i_objStageAuto) i_objStageAuto->SetReceiver(&gameObject(), "FinishAuto");
}

void MemoryResultDetail::Build() {
  if (i_labelChapterName) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  // A tap anywhere fast-forwards; a second tap once everything shows leaves.
  engine::ui::Button* tap = layerui::MakeButton(
      "Tap", root, {0, 0, 0}, 720, 1280, "", [this] { OnClickNextDouble(); }, nullptr, 40);
  // The tap area lies at depth 40, under the end buttons at 50, so those get their own clicks; its
  // face is transparent because it only catches taps.
  if (auto* face = tap->gameObject().GetComponent<engine::ui::Sprite>()) face->SetColor(Color(0, 0, 0, 0));
  i_labelChapterName = layerui::MakeLabel("Chapter", root, {0, 540, 0}, 600, 50, 30, 42, text);
  i_labelStageName = layerui::MakeLabel("Stage", root, {0, 490, 0}, 600, 50, 36, 42, gold);

  objQuest = GameObject::Create("Quest", root);
  objQuest->transform().SetLocalPosition({0, 350, 0});
  for (int i = 0; i < kQuests; ++i) {
    MemoryQuestButton* cell = MemoryQuestButton::Create(*objQuest, "Quest" + std::to_string(i));
    // Without a maker i_memoryQuests stays empty, and ShowVictory, which loops over its size,
    // fills no rows.
    if (!cell) continue;
    cell->CellObject().transform().SetLocalPosition({0, 60.0f - 60.0f * static_cast<float>(i), 0});
    i_memoryQuests.push_back(cell);
  }
  i_objPerfectClear = &layerui::MakeLabel("Perfect", root, {0, 350, 0}, 600, 80, 52, 46,
                                          Color::FromBytes(0x7a, 0xff, 0xc0))
                           ->gameObject();
  i_objPerfectClear->GetComponent<engine::ui::Label>()->SetText("PERFECT CLEAR");
  i_objPerfectClear->SetActive(false);

  GameObject* user = GameObject::Create("UserLevelInfo", root);
  user->transform().SetLocalPosition({0, 160, 0});
  objUserLevelInfo = user->AddComponent<tavrik::ResultUserLevelExpDetail>();
  user->SetActive(false);

  objHeroLevelInfo = GameObject::Create("HeroLevelInfo", root);
  objHeroLevelInfo->transform().SetLocalPosition({0, -20, 0});
  for (int i = 0; i < kHeroCards; ++i) {
    GameObject* cell = GameObject::Create("Hero", objHeroLevelInfo);
    heroLevelInfos.push_back(cell->AddComponent<ResultHeroScript>());
    heroLevelInfos.back()->Build();
  }
  objHeroLevelInfo->SetActive(false);

  i_objTessarInfo = GameObject::Create("TessarInfo", root);
  i_objTessarInfo->transform().SetLocalPosition({0, -220, 0});
  for (int i = 0; i < kTokenCells; ++i)
    i_tessar.push_back(GameObject::Create("Tessar", i_objTessarInfo)->AddComponent<DropTessarScript>());
  i_objTessarInfo->SetActive(false);

  i_objNextPanel = GameObject::Create("NextPanel", root);
  i_objNextPanel->transform().SetLocalPosition({0, -420, 0});
  i_buttonNext = layerui::MakeButton(
      "NextStage", i_objNextPanel, {-210, 0, 0}, 190, 80, "NEXT STAGE", [this] { OnClickNextStage(); }, nullptr, 50);
  layerui::MakeButton(
      "Retry", i_objNextPanel, {0, 0, 0}, 190, 80, "RETRY", [this] { OnClickReplayStage(); }, nullptr, 50);
  layerui::MakeButton(
      "Quit", i_objNextPanel, {210, 0, 0}, 190, 80, "LOBBY", [this] { OnClickQuit(); }, nullptr, 50);
  i_objNextPanel->SetActive(false);

  GameObject* autoUi = GameObject::Create("StageAuto", root);
  autoUi->transform().SetLocalPosition({0, -530, 0});
  i_objStageAuto = autoUi->AddComponent<StageAutoUI>();
}

// While a story is active the back key does not act on the result below it; with no player
// installed nothing holds it back.
bool MemoryResultDetail::NextOnBack() const {
  const MemoryStoryPlayer* player = MemoryStoryPlayer::Current();
  return !player || !player->IsActive();
}

void MemoryResultDetail::ShowVictory() {
  engine::log::Trace("battle", "result screen memory");
  const CGameManager& gm = CGameManager::Instance();
  const std::shared_ptr<StageInfo>& stage = gm.m_currentStageInfo;
  // 1. The chapter and stage names.
  if (stage) {
    // The key uses the last five digits of the chapter id, without leading zeros: 200007 gives
    // CHAPTER_NAME_7.
    if (i_labelChapterName)
      i_labelChapterName->SetText(Localization::Get(Format("CHAPTER_NAME_{0}", stage->nChapterId % 100000)));
    if (i_labelStageName) i_labelStageName->SetText(Localization::Get(Format("STAGE_NAME_{0}", stage->nId)));
  }
  // 2. The token row's cell width.
  m_nTokenCellWidth = TokenCellWidth(m_gameController ? m_gameController->m_listGetTessar.size() : 0);
  // 3. The panels that open later start hidden.
  if (i_objNextPanel) i_objNextPanel->SetActive(false);
  if (i_objTessarInfo) i_objTessarInfo->SetActive(false);
  if (i_objPerfectClear) i_objPerfectClear->SetActive(false);
  if (i_objStageAuto) i_objStageAuto->gameObject().SetActive(gm.m_isStageAuto);
  // Ends a chain left from an earlier showing, which would otherwise reopen the panels hidden
  // above.
  StopAllRoutines();
  // 4. The stage quests, marking those done now.
  bool completedNow = false;
  for (std::size_t i = 0; i < i_memoryQuests.size(); ++i) {
    // A missing stage, a row past the stage's quests and an empty quest slot all give null, and
    // the row is then hidden.
    const StageQuest* quest = stage && i < stage->stageQuests.size() && stage->stageQuests[i] ? &*stage->stageQuests[i]
                                                                                              : nullptr;
    i_memoryQuests[i]->CellObject().SetActive(quest != nullptr);
    if (!quest) continue;
    i_memoryQuests[i]->SetQuest(*quest);
    if (quest->nStatus == 2) completedNow = true;
  }
  // 5. A quest done now shows first, then the tokens.
  StartRoutine(completedNow ? WaitShowQuest() : ShowTessarInfo());
}

// Gives the quest rows 1.5 seconds, and 2.5 more for the perfect banner when the stage has
// kPerfectStars stars. ShowTessarInfo is started but not awaited, so this routine ends there.
engine::Routine MemoryResultDetail::WaitShowQuest() {
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(1.5f);
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  if (stage && stage->nStar == kPerfectStars) {
    CSoundManager::Instance().PlayUISound(UISound::FUSION_SUCCESS);
    if (i_objPerfectClear) i_objPerfectClear->SetActive(true);
    co_await engine::WaitSeconds(2.5f);
  }
  StartRoutine(ShowTessarInfo());
}

// For items the event multiplier replaces the boost and is not multiplied with it. With bonus 2
// and event 3, items pay 3 times with the event mark, while pieces and weapons pay 2 times; with
// bonus 2 and event 0 or 1, items pay 2 times with the boost mark. Without a controller both are
// 0, so everything pays once and the item mark kind is 0.
void MemoryResultDetail::OpenToken(DropTessarScript& cell, const std::string& code) {
  const int bonus = m_gameController ? m_gameController->GetBonus() : 0;
  const int eventBonus = m_gameController ? m_gameController->GetBBonus() : 0;
  const int boost = Multiplier(bonus);
  // Items pay the event multiplier with its mark when one runs, else the boost; pieces and
  // weapons always the boost.
  result_tokens::RevealRules rules;
  const bool event = eventBonus > 1;
  rules.fItem = static_cast<float>(event ? eventBonus : boost);
  rules.nItemMarkKind = event ? result_tokens::kEventMark : (bonus > 1 ? result_tokens::kBoostMark : 0);
  rules.nItemMark = event ? eventBonus : bonus;
  rules.fPiece = rules.fWeapon = static_cast<float>(boost);
  rules.nBoostMark = bonus;
  rules.strOptionSource = "INFINITY_MODE";
  result_tokens::Reveal(cell, code, rules);
}

engine::Routine MemoryResultDetail::ShowTessarInfo() {
  CGameManager& gm = CGameManager::Instance();
  // 1. The tokens begin.
  m_nStatus = 1;
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(0.5f);
  // 2. The tokens won.
  const std::vector<std::string> codes = m_gameController ? m_gameController->m_listGetTessar
                                                          : std::vector<std::string>{};
  if (i_objTessarInfo) i_objTessarInfo->SetActive(true);
  const int shown = result_tokens::LayCentred(i_tessar, codes, static_cast<float>(m_nTokenCellWidth));
  co_await engine::WaitSeconds(1.0f);
  // 3. Each token opens in turn.
  for (int i = 0; i < shown; ++i) {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    OpenToken(*i_tessar[static_cast<std::size_t>(i)], codes[static_cast<std::size_t>(i)]);
    co_await engine::WaitSeconds(0.5f);
  }
  // 4. The levels and experience.
  co_await engine::WaitRoutine(StartRoutine(CO_ShowLevelExpInfo()));
  // 5. Next only when a next stage exists.
  const std::shared_ptr<StageInfo>& stage = gm.m_currentStageInfo;
  // The next stage is looked up as this id plus one, so a stage whose following id is not in the
  // table gets a disabled button.
  if (i_buttonNext) i_buttonNext->SetEnabled(stage && gm.GameData().dicStageData.Find(stage->nId + 1) != nullptr);
  if (!gm.m_isStageAuto && i_objNextPanel) i_objNextPanel->SetActive(true);
  // Runs while m_nStatus is still 1, so a tap in the next 0.2 seconds raises the time scale and
  // does not leave the screen.
  CheckMStory();
  co_await engine::WaitSeconds(0.2f);
  // 6. Done.
  m_nStatus = 2;
  engine::Time::SetTimeScale(1.0f);
  // The flag is read again because stage auto can be stopped during the waits. FinishAuto does
  // nothing before status 2, so a stop in that time is picked up here and the end buttons are
  // shown.
  if (!gm.m_isStageAuto) {
    if (i_objNextPanel) i_objNextPanel->SetActive(true);
    co_return;
  }
  co_await engine::WaitSeconds(1.0f);
  if (!gm.m_isStageAuto) co_return;  // stopped meanwhile: FinishAuto showed the end panel
  // onAutoReplay, when set, takes the place of the controller's own replay; the two never both
  // run.
  if (onAutoReplay) onAutoReplay();
  else if (m_gameController) m_gameController->AutoReplay();
}

engine::Routine MemoryResultDetail::CO_ShowLevelExpInfo() {
  // Cleared before Show, whose callback sets it. The wait below ends only on that callback, so a
  // Show that never calls back would hold up the whole chain.
  finUserLevelShow = false;
  if (objUserLevelInfo) {
    objUserLevelInfo->gameObject().SetActive(true);
    objUserLevelInfo->Show([this] { finUserLevelShow = true; });
    co_await engine::WaitUntil([this] { return finUserLevelShow; });
  }
  co_await engine::WaitRoutine(StartRoutine(CO_ShowHeroInfo()));
}

// Compares each own team hero with the player's owned record. The first hero whose experience
// differs is chosen, then a hero whose new experience gives another level takes over, the last
// such one winning: if heroes 0, 1 and 2 all gain and 1 levels up, the result is 1; if 1 and 2
// both level up, it is 2. With no change at all it is -1.
int MemoryResultDetail::ChosenHero(bool* gained) {
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  const auto& owned = CUserData::Instance().userInfoData.heroList;
  int chosen = -1;
  bool anyExp = false;
  for (std::size_t i = 0; i < team.size(); ++i) {
    const HeroInfo& h = team[i];
    if (h.nId < 0) continue;  // not the player's own hero
    const MyHeroInfo* now = owned.Find(h.nId);
    // A hero missing from the owned list keeps the team's value and so counts as no gain in
    // experience.
    const int newExp = now ? now->nExp : h.nExp;
    if (!anyExp && newExp != h.nExp) {
      anyExp = true;
      chosen = static_cast<int>(i);
    }
    if (h.nLevel != CUtils::GetHeroLevelByExp(h.nHeroId, newExp)) chosen = static_cast<int>(i);
  }
  if (gained) *gained = anyExp;
  return chosen;
}

engine::Routine MemoryResultDetail::CO_ShowHeroInfo() {
  // 1. The level panel.
  engine::Time::SetTimeScale(1.0f);
  if (objHeroLevelInfo) objHeroLevelInfo->SetActive(true);
  // 2. Whether any hero gained experience.
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  bool gained = false;
  const int chosen = ChosenHero(&gained);
  // 3. The heroes that gained.
  std::vector<std::size_t> shown;
  for (std::size_t k = 0; k < heroLevelInfos.size(); ++k) {
    // A card is shown for each of the player's own heroes, gain or no gain; gained only sets the
    // length of the last wait.
    const bool own = k < team.size() && team[k].nId >= 0;
    heroLevelInfos[k]->gameObject().SetActive(own);
    if (!own) continue;
    heroLevelInfos[k]->SetHero(team[k], static_cast<int>(k) == chosen, StageType::NORMAL);
    shown.push_back(k);
  }
  // Cards are placed by their position among those shown, not by slot, so hidden slots leave no
  // gap: with slots 0 and 2 shown, slot 2 takes the second place.
  for (std::size_t i = 0; i < shown.size(); ++i)
    heroLevelInfos[shown[i]]->gameObject().transform().SetLocalPosition(
        {result_layout::CentredX(i, shown.size(), 120.0f), 0, 0});
  // 4. With nobody to show, the panel goes on.
  if (shown.empty()) {
    co_await engine::WaitSeconds(0.25f);
    co_return;
  }
  co_await engine::WaitSeconds(0.5f);
  if (objHeroLevelInfo) objHeroLevelInfo->SetActive(true);
  co_await engine::WaitSeconds(gained ? 2.0f : 1.0f);
}

// Shows a story on the stage's first clear. The stored value is the last story number shown, so
// the check relies on numbers rising within a chapter: for stage 1040012, story 301, a stored 101
// shows it and stores 301, while a stored 301 or 501 skips it.
void MemoryResultDetail::CheckMStory() {
  const CGameManager& gm = CGameManager::Instance();
  if (!gm.m_isFirstClear || !gm.m_currentStageInfo) return;
  const StageInfo& stage = *gm.m_currentStageInfo;
  const int story = StoryOf(stage.nId);
  if (story == 0) return;
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  const std::string key = StoryKey(CUserData::Instance().userInfoData.nUserId, stage.nChapterId);
  if (settings.GetInt(key, 0) >= story) return;
  // The story counts as seen only when it is shown.
  MemoryStoryPlayer* player = MemoryStoryPlayer::Current();
  if (!player) {
    engine::log::Warning("memory result",
                         "no story player is installed; story " + std::to_string(story) + " not shown");
    return;
  }
  // Written before Show, so the story stays marked even if it is closed early.
  settings.SetInt(key, story);
  player->Show(story);
}

void MemoryResultDetail::FinishAuto() {
  // Before status 2 this does nothing; ShowTessarInfo then opens the buttons itself once it finds
  // stage auto switched off.
  if (m_nStatus == 2 && i_objNextPanel) i_objNextPanel->SetActive(true);
}

void MemoryResultDetail::OnClickNext() {
  // Unlike OnClickNextDouble this does not leave the screen; once everything is shown it does
  // nothing.
  if (m_nStatus != 2) engine::Time::SetTimeScale(kFastForward);
}

// At status 2 this leaves in stage auto as well, also during the wait before the replay.
void MemoryResultDetail::OnClickNextDouble() {
  if (m_nStatus != 2) {
    engine::Time::SetTimeScale(kFastForward);
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}
