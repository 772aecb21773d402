/*
 * Builds the battle's banners once, hidden, and then shows them by switching objects on and off.
 * Most messages go through Show, which ends the running close, hides whatever is up, switches one
 * banner on, rewinds its tweens and may start CloseAfter. The skill power message takes similar
 * steps by itself, since it has a root to move and one text to choose. No field records which
 * banner is up: Shown reads it back from the objects' active flags.
 */
#include "battle/hud/GameMessagePanel.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace {

// Below zero, so Show starts no CloseAfter and the banner stays until another one or
// CloseAllObject takes it down.
constexpr float kNoClose = -1.0f;
constexpr float kStartBannerSeconds = 2.5f;  // the start banner in full view
constexpr float kStartBannerFade = 0.5f;     // its fade

GameObject* MakeBanner(const char* name, GameObject* parent, const std::string& text, Color colour) {
  GameObject* o = GameObject::Create(name, parent);
  layerui::MakeSprite("Back", o, {0, 0, 0}, 720, 150, "play_banner_bg", Color(0, 0, 0, 0.55f), 40);
  layerui::MakeLabel("Text", o, {0, 0, 0}, 680, 110, 72, 41, colour)->SetText(text);
  o->SetActive(false);
  return o;
}

}  // namespace

void GameMessagePanel::Build() {
  GameObject& root = gameObject();
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  i_objStart = GameObject::Create("Start", &root);
  engine::ui::Widget* back = layerui::MakeSprite("Back", i_objStart, {0, 0, 0}, 720, 180, "play_banner_bg",
                                                 Color(0, 0, 0, 0.55f), 40);
  i_labelChapterName = layerui::MakeLabel("ChapterName", i_objStart, {0, 35, 0}, 680, 60, 44, 41, gold);
  i_labelStageName = layerui::MakeLabel("StageName", i_objStart, {0, -35, 0}, 680, 60, 40, 41);
  // The start banner names the stage as the fight begins and fades away, so the field is in
  // view while its 15 s close is pending; in game time, so a paused battle holds it.
  for (engine::ui::Widget* w : {back, static_cast<engine::ui::Widget*>(i_labelChapterName),
                                static_cast<engine::ui::Widget*>(i_labelStageName)}) {
    auto* fade = w->gameObject().AddComponent<engine::ui::TweenAlpha>();
    // Each widget starts from the alpha it was built with, so the see-through strip and the solid
    // texts fade from their own strengths. The alpha reaches 0 at 2.5 + 0.5 = 3 s.
    fade->from = w->alpha();
    fade->to = 0.0f;
    fade->delay = kStartBannerSeconds;
    fade->duration = kStartBannerFade;
    fade->ignoreTimeScale = false;
  }
  i_objStart->SetActive(false);
  i_objVictory = MakeBanner("Victory", &root, "VICTORY", gold);
  i_objGameOver = MakeBanner("GameOver", &root, "GAME OVER", Color::FromBytes(0xff, 0x5a, 0x5a));
  i_objDraw = MakeBanner("Draw", &root, "DRAW", Color::White());
  i_objBoss = MakeBanner("Boss", &root, "WARNING", Color::FromBytes(0xff, 0x3a, 0x3a));
  i_objRetry = MakeBanner("Retry", &root, "RETRY", Color::White());
  i_objTimeUp = MakeBanner("TimeUp", &root, "TIME UP", Color::White());
  i_objSkillPowerRoot = GameObject::Create("SkillPower", &root);
  static const char* kPowers[] = {"GREAT!", "BLITZ x1", "BLITZ x2", "BLITZ x3", "BLITZ x4", "BLITZ x5"};
  for (const char* text : kPowers) {
    GameObject* o = GameObject::Create("Power", i_objSkillPowerRoot);
    layerui::MakeLabel("Text", o, {0, 0, 0}, 600, 100, 64, 41, gold)->SetText(text);
    o->SetActive(false);
    i_objSkillPowers.push_back(o);
  }
  i_objSkillPowerRoot->SetActive(false);
}

// The power texts are closed as well as their root; otherwise the last text would come back beside
// the next one when the root is switched on. A pending CloseAfter is not stopped here, so Show and
// ShowSkillPowerMessage stop it first.
void GameMessagePanel::CloseAllObject() {
  for (GameObject* o :
       {i_objStart, i_objVictory, i_objGameOver, i_objBoss, i_objRetry, i_objDraw, i_objTimeUp, i_objSkillPowerRoot})
    if (o) o->SetActive(false);
  for (GameObject* o : i_objSkillPowers)
    if (o) o->SetActive(false);
}

engine::Routine GameMessagePanel::CloseAfter(float fDelay) {
  co_await engine::WaitSeconds(fDelay);
  CloseAllObject();
}

void GameMessagePanel::Show(GameObject* banner, float fClose) {
  // Must come before the new close is started. Were the old one left running, a boss warning shown
  // 12 s into the start banner would go after 3 s instead of 4.5.
  StopAllRoutines();
  CloseAllObject();
  if (!banner) return;
  banner->SetActive(true);
  // Without the rewind the start banner, faded out at its last showing, would come up a second
  // time at alpha 0.
  for (auto* tween : banner->GetComponentsInChildren<engine::ui::UITweener>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (fClose >= 0.0f) StartRoutine(CloseAfter(fClose));
}

// A name such as "Forest (Hard)" becomes "Forest ", the space before the bracket kept; a name
// without a bracket is returned whole.
std::string GameMessagePanel::ChapterNameCut(int nChapterId) {
  std::string name = Localization::Get(engine::ui::Format("CHAPTER_NAME_{0}", nChapterId));
  if (const auto cut = name.find('('); cut != std::string::npos) name.erase(cut);
  return name;
}

std::string GameMessagePanel::StartChapterText() {
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  if (!stage) return "";
  switch (stage->nStageType) {
    case StageType::PVP:
    case StageType::PVP_REPLAY: return Localization::Get("PVP_MODE");
    case StageType::FMATCH: return Localization::Get("FMATCH_MODE");
    case StageType::INFINITY_: return Localization::Get("INFINITY_MODE");
    case StageType::GUILD_WAR: return Localization::Get("GUILD_WAR_MODE");
    case StageType::MAZE: return Localization::Get("MAZE_MODE");
    case StageType::AWAR: return Localization::Get("AWAR_MODE");
    case StageType::RAID: return Localization::Get("RAID_MODE");
    case StageType::MEMORY:
      // The last five digits of the id pick the name: chapter 300012 reads CHAPTER_NAME_12. Unlike
      // the default case, the name is not cut at a bracket.
      return Localization::Get(engine::ui::Format("CHAPTER_NAME_{0}", stage->nChapterId % 100000));
    default: return engine::ui::Format("~ {0} ~", ChapterNameCut(stage->nChapterId));
  }
}

std::string GameMessagePanel::StartStageText() {
  CGameManager& gm = CGameManager::Instance();
  const auto& stage = gm.m_currentStageInfo;
  if (!stage) return "";
  switch (stage->nStageType) {
    case StageType::MAZE: return engine::ui::Format(Localization::Get("MAZE_FLOOR_INFO"), gm.MazeCurrentFloor());
    case StageType::MEMORY:
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::LOST:
    case StageType::TRIAL:
    case StageType::EVENT: return Localization::Get(engine::ui::Format("STAGE_NAME_{0}", stage->nId));
    case StageType::NORMAL:
    case StageType::BONUS:
    case StageType::ARENA:
    case StageType::SANC:
    case StageType::SKY_ARENA: return std::to_string(stage->nId % 10);
    default: return "";
  }
}

// The tweens have faded everything out after 3 s, but the banner stays active until 15 s unless
// something closes it sooner, and Shown answers "start" all that time.
void GameMessagePanel::ShowStartMessage() {
  if (i_labelChapterName) i_labelChapterName->SetText(StartChapterText());
  if (i_labelStageName) i_labelStageName->SetText(StartStageText());
  Show(i_objStart, 15.0f);
}

void GameMessagePanel::ShowSkillPowerMessage(int nStep, bool isSkin) {
  StopAllRoutines();
  CloseAllObject();
  if (!i_objSkillPowerRoot) return;
  // What counts is whether the key is stored, not its value. A skin's message then sits 300 units
  // lower.
  const bool below = isSkin && !engine::StoredSettings::Current().HasKey("NO_ART_ACTION");
  i_objSkillPowerRoot->transform().SetLocalPosition({0, below ? -300.0f : 0.0f, 0});
  i_objSkillPowerRoot->SetActive(true);
  // The step is the index into the texts of Build: 0 is GREAT!, 3 is BLITZ x3. A step outside 0 to
  // 5 shows no text, yet the root is up and closes after 2 s all the same.
  if (nStep >= 0 && nStep < static_cast<int>(i_objSkillPowers.size()) && i_objSkillPowers[nStep])
    i_objSkillPowers[nStep]->SetActive(true);
  StartRoutine(CloseAfter(2.0f));
}

void GameMessagePanel::ShowVictoryMessage() { Show(i_objVictory, kNoClose); }
void GameMessagePanel::ShowGameOverMessage() { Show(i_objGameOver, 5.0f); }
void GameMessagePanel::ShowDrawMessage() { Show(i_objDraw, 5.0f); }
void GameMessagePanel::ShowTimeUpMessage() { Show(i_objTimeUp, 5.0f); }
void GameMessagePanel::ShowBossMessage() { Show(i_objBoss, 4.5f); }
void GameMessagePanel::ShowRetryMessage() { Show(i_objRetry, 4.5f); }

std::string GameMessagePanel::Shown() const {
  const std::pair<GameObject*, const char*> banners[] = {
      {i_objStart, "start"}, {i_objSkillPowerRoot, "skill"}, {i_objVictory, "victory"}, {i_objGameOver, "gameover"},
      {i_objDraw, "draw"},   {i_objTimeUp, "timeup"},        {i_objBoss, "boss"},       {i_objRetry, "retry"}};
  // Reads each object's own flag, so a banner counts as shown even while the panel above it is
  // inactive.
  for (const auto& [o, name] : banners)
    if (o && o->activeSelf()) return name;
  return "";
}
