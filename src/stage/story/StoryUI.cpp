/*
 * Plays a story line by line. Show opens the layer and starts the ShowStory routine, which draws
 * the line held in m_nStoryId: name, typed text, NPC figure, slide and emotion. A tap reaches
 * OnClickNext, which finishes the typing or moves m_nStoryId on by one and restarts the routine. A
 * missing next id ends the story through CloseAllPanel and Hide. m_nNPC remembers the loaded
 * figure, so lines that share it change only its skin and animation.
 */
#include "stage/story/StoryUI.h"

#include "core/assets/ASSETPATH.h"
#include "core/assets/CSoundManager.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/StoryInfo.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/figures/HeroFigure.h"
#include "stage/story/StoryWaits.h"
#include "stage/story/TypeEffect.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Indexed by emotion id minus one, so the order and the 17 entries must match the range tested in
// EmotionName. ShowStory uses each name as both skin and animation.
constexpr const char* kEmotions[] = {"surprise", "irritated", "angry",      "mad",    "laugh",     "evillaugh",
                                     "absurd",   "crazy",     "puzzled",    "tears",  "exhausted", "embarrassed",
                                     "shy",      "crush",     "triumphant", "relief", "thank"};

// Null both for an absent id and for a row without data. OnClickNext takes null as the end of the
// story, so a story's ids must run without gaps.
const StoryInfo* StoryUILine(int id) {
  const auto* row = CGameManager::Instance().GameData().dicStoryData.Find(id);
  return row && *row ? row->get() : nullptr;
}

bool FigureNpc(int npc) { return npc >= 10 && npc <= 19; }

std::string StoryUIPlayerName() { return CUserData::Instance().NameInTexts(); }
}  // namespace

// ShowStory is started and stopped by this name, and the skip popup calls OnSuccessSkip by name,
// so these strings must match the ones used below.
void StoryUI::Bind(ClassBinder<StoryUI>& b) {
  b.Method("OnClickNext", &StoryUI::OnClickNext);
  b.Method("OnClickSkipAll", &StoryUI::OnClickSkipAll);
  b.Method("OnSuccessSkip", &StoryUI::OnSuccessSkip);
  b.Method("ShowNext", &StoryUI::ShowNext);
  b.Method("Hide", &StoryUI::Hide);
  b.Method("CloseAllPanel", &StoryUI::CloseAllPanel);
  b.Routine("ShowStory", &StoryUI::ShowStory);
}

// 1 gives "surprise", 17 gives "thank", and 0 or 18 falls outside the table.
const char* StoryUI::EmotionName(int id) { return id >= 1 && id <= 17 ? kEmotions[id - 1] : ""; }

// NPC 12 gives figure 10 with look "b", while 10 and 15 to 19 give figure 10 with the default
// look. NPC 7 keeps its own figure number.
StoryUI::NpcLook StoryUI::LookOf(int npc) {
  if (!FigureNpc(npc)) return {npc, "default", "normal"};
  static constexpr const char* kLooks[] = {"a", "b", "c", "d"};
  const int look = npc % 10;
  if (look >= 1 && look <= 4) return {10, kLooks[look - 1], kLooks[look - 1]};
  return {10, "default", "normal"};
}

void StoryUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* root = &cam->gameObject();
  i_objCutScene = GameObject::Create("CutScene", root);
  // The callbacks hold this reference and test it, so one that runs after the component is gone
  // does nothing.
  Ref<StoryUI> self(this);
  Button* tap = layerui::MakeButton(
      "Tap", i_objCutScene, {0, 0, 0}, 2560, 2560, "",
      [self] {
        if (StoryUI* s = self.Get()) s->OnClickNext();
      },
      nullptr, 1);
  // The tap area is also the dark veil over the screen below.
  if (auto* s = tap->gameObject().GetComponent<Sprite>()) s->SetColor(Color{0, 0, 0, 0.45f});
  i_objCutSceneBody = GameObject::Create("Body", i_objCutScene);
  GameObject* npc = GameObject::Create("NPC", i_objCutSceneBody);
  npc->transform().SetLocalPosition({-150, -120, 0});
  i_skeletonNPC = npc->AddComponent<figure::Figure>();
  i_skeletonNPC->radius = 120.0f;
  i_tweenNPC = npc->AddComponent<TweenPosition>();
  i_tweenNPC->duration = 0.3f;
  i_tweenNPC->ignoreTimeScale = true;
  // Stays off until ShowStory has set from and to for the line's side.
  i_tweenNPC->SetEnabled(false);
  GameObject* emotion = GameObject::Create("Emotion", npc);
  emotion->transform().SetLocalPosition({90, 130, 0});
  i_skeletonEmoticon = emotion->AddComponent<figure::Figure>();
  i_skeletonEmoticon->radius = 30.0f;
  emotion->SetActive(false);
  GameObject* content = &layerui::MakeSprite("Content", i_objCutSceneBody, {0, -420, 0}, 700, 260, "story_box",
                                             Color::FromBytes(0x10, 0x10, 0x18, 0xe8), 5)
                             ->gameObject();
  i_tweenContent = content->AddComponent<TweenAlpha>();
  i_tweenContent->from = 0.0f;
  i_tweenContent->to = 1.0f;
  i_tweenContent->duration = 0.3f;
  i_tweenContent->ignoreTimeScale = true;
  i_tweenContent->SetEnabled(false);
  i_labelName = layerui::MakeLabel("Name", content, {-220, 100, 0}, 220, 40, 28, 7, Color::FromBytes(0xff, 0xd0, 0x60));
  i_labelText = layerui::MakeLabel("Text", content, {0, -10, 0}, 640, 160, 26, 7);
  typeEffect = i_labelText->gameObject().AddComponent<TypeEffect>();
  typeEffect->label = i_labelText;
  typeEffect->onFinished = [self] {
    if (StoryUI* s = self.Get()) s->ShowNext();
  };
  i_objNext = &layerui::MakeSprite("Next", content, {320, -110, 0}, 24, 24, "story_next", Color::White(), 8)
                   ->gameObject();
  // Right under a battle's top bar (80 high at the screen's top), clear of its title, wave
  // markers and pause button, which stay in view while a tutorial battle's story is open.
  i_objSkipAll = &layerui::MakeButton(
                      "SkipAll", root, {280, 510, 0}, 140, 50, Localization::Get("INTRO_SKIP"),
                      [self] {
                        if (StoryUI* s = self.Get()) s->OnClickSkipAll();
                      },
                      nullptr, 9)
                      ->gameObject();
  // The button hangs on the root and not on CutScene, so hiding CutScene leaves it showing; it is
  // switched by itself here and in CloseAllPanel.
  i_objSkipAll->SetActive(false);
  i_objCutScene->SetActive(false);
}

void StoryUI::Update() {
  // With nobody at the screen (a headless run) a shown story closes by itself after a short
  // wait, so a battle's story does not hold the battle.
  if (tavrik::AutoAnswer::enabled && IsVisible() && i_objCutScene->activeSelf()) {
    // Counts only while CutScene is active, so the time spent waiting for a loading screen before
    // the first line is left out.
    m_fUnattended += Time::unscaledDeltaTime();
    if (m_fUnattended >= tavrik::AutoAnswer::kDelaySeconds) {
      m_fUnattended = 0.0f;
      CloseAllPanel();
      Hide();
    }
  } else {
    m_fUnattended = 0.0f;
  }
  // The figures move on real time while the game's clock stands (a paused battle).
  if (!m_realTimeFigures || Time::timeScale() > 0.0f) return;
  // Reached only at time scale 0, where scaled time would give no step at all.
  const float dt = Time::unscaledDeltaTime();
  if (i_skeletonNPC && i_skeletonNPC->skeleton()) i_skeletonNPC->Advance(dt);
  if (i_skeletonEmoticon && i_skeletonEmoticon->skeleton()) i_skeletonEmoticon->Advance(dt);
}

// Also works while a story is open: the camera and input are left as they are and only the line
// changes.
void StoryUI::Show(int nStoryId) {
  m_nStoryId = nStoryId;
  if (!IsVisible()) {
    EnableCollision(false);
    ShowCamera(true);
    m_realTimeFigures = true;
  }
  // Hides the old line at once, since the routine may wait a while before it draws the new one.
  i_objCutScene->SetActive(false);
  // Two running copies would both write the same labels and figures, so the old one stops first.
  StopRoutine("ShowStory");
  StartRoutine("ShowStory");
}

// The clock and m_nNPC are reset even when the layer is already closed. Only a clock standing at 0
// is set to 1; a scale of 2 stays. With m_nNPC at 0, the next story loads its figure again.
void StoryUI::Hide() {
  if (Time::timeScale() == 0.0f) Time::SetTimeScale(1.0f);
  m_nNPC = 0;
  if (!IsVisible()) return;
  StopRoutine("ShowStory");
  EnableCollision(true);
  ShowCamera(false);
  engine::log::Trace("story", "closed at line " + std::to_string(m_nStoryId));
}

// Hides the panels only; the camera, the input and the routine are left to Hide, which the callers
// run next.
void StoryUI::CloseAllPanel() {
  i_objCutScene->SetActive(false);
  i_objSkipAll->SetActive(false);
}

void StoryUI::ShowNext() { i_objNext->SetActive(true); }

bool StoryUI::emotionShown() const { return i_skeletonEmoticon->gameObject().activeSelf(); }
bool StoryUI::skipShown() const { return i_objSkipAll->activeSelf(); }
bool StoryUI::nextShown() const { return i_objNext->activeSelf(); }
bool StoryUI::typing() const { return typeEffect->isActive(); }

// Draws one line and ends; it never moves on to the next by itself. The text starts typing before
// the NPC slides in, and the emotion comes last.
Routine StoryUI::ShowStory() {
  const StoryInfo* line = StoryUILine(m_nStoryId);
  if (!line) {
    engine::log::Warning("story", "no story line " + std::to_string(m_nStoryId));
    CloseAllPanel();
    Hide();
    co_return;
  }
  // The id and the row are copied, so nothing after the waits depends on the member or the table.
  const int id = m_nStoryId;
  const StoryInfo info = *line;
  while (storywait::Blocked()) co_await WaitRealSeconds(0.5f);
  // One frame later the check is made again, to catch a popup or loading screen that opened
  // meanwhile.
  co_await NextFrame();
  while (storywait::Blocked()) co_await WaitRealSeconds(0.5f);

  i_labelName->SetText(info.nNPC == 0 ? std::string() : Localization::Get(Format("NPC_NAME_{0}", info.nNPC)));
  i_objCutScene->SetActive(true);
  i_objSkipAll->SetActive(id <= 23);
  typeEffect->Restart(Format(Localization::Get("STORY_TEXT_" + std::to_string(id)), StoryUIPlayerName()));
  i_objNext->SetActive(false);

  const NpcLook look = LookOf(info.nNPC);
  i_skeletonEmoticon->gameObject().SetActive(false);
  // Going from NPC 11 to 13 stays on figure 10, so only the skin changes, from "a" to "c".
  if (look.figure == m_nNPC) {
    i_skeletonNPC->SetSkin(look.skin);
  } else {
    i_skeletonNPC->ClearTracks();
    i_skeletonNPC->SetSkeleton(herofigure::LoadSkeleton(Format("npc_{0}", look.figure), ASSETPATH::NPC, "story"),
                               look.skin);
    i_skeletonNPC->SetSkin(look.skin);
    m_nNPC = look.figure;
  }
  m_strSkin = look.skin;
  i_skeletonNPC->shortName = look.skin;
  // Without a skeleton the line still goes on with its text.
  if (i_skeletonNPC->skeleton()) i_skeletonNPC->SetAnimation(0, look.animation, true);

  const StoryInfo* prev = StoryUILine(id - 1);
  // Compares with the row before this id. NPC 11 followed by 14 counts as the same speaker and
  // does not slide again.
  const bool stays = prev && ((FigureNpc(prev->nNPC) && FigureNpc(info.nNPC)) || prev->nNPC == info.nNPC);
  if (!stays) {
    // Type 1 slides in from -800 to -150, unflipped; any other type comes from 800 to 150,
    // mirrored.
    const bool left = info.nType == 1;
    i_labelName->SetAlignment(left ? TextAlign::Left : TextAlign::Right);
    i_skeletonNPC->flipX = !left;
    i_tweenNPC->from = {left ? -800.0f : 800.0f, 0, 0};
    i_tweenNPC->to = {left ? -150.0f : 150.0f, 0, 0};
    i_tweenNPC->ResetToBeginning();
    // The text box fades in only where no row comes before this one; later lines keep it in place.
    if (!prev) i_tweenContent->ResetToBeginning();
    ++m_nSlides;
    co_await NextFrame();
    i_tweenNPC->PlayForward();
    if (!prev) i_tweenContent->PlayForward();
  }
  // Moving on to another line during this wait stops the routine, so the emotion then stays
  // hidden.
  if (info.nEmoticon != 0) {
    // Counted on real time: a story opened in a paused battle still shows its emotion.
    co_await WaitRealSeconds(0.7f);
    m_strEmotion = EmotionName(info.nEmoticon);
    i_skeletonEmoticon->SetSkin(m_strEmotion);
    i_skeletonEmoticon->ResetSkin();
    i_skeletonEmoticon->SetSkin(m_strEmotion);
    i_skeletonEmoticon->sortingOrder = 4500;
    i_skeletonEmoticon->shortName = m_strEmotion;
    if (i_skeletonEmoticon->skeleton()) i_skeletonEmoticon->SetAnimation(0, m_strEmotion, true);
    i_skeletonEmoticon->gameObject().SetActive(true);
  }
}

// The first tap on a line still being typed completes its text; the next tap moves on.
void StoryUI::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (typeEffect->isActive()) {
    typeEffect->Finish();
    return;
  }
  if (StoryUILine(m_nStoryId + 1)) {
    ++m_nStoryId;
    StopRoutine("ShowStory");
    StartRoutine("ShowStory");
    return;
  }
  CloseAllPanel();
  Hide();
}

// The story stays open behind the question, and refusing it changes nothing here.
void StoryUI::OnClickSkipAll() {
  ErrorPopupUI::Instance().Show("", Localization::Get("INTRO_SKIP_CONFIRM"), 2, &gameObject(), "OnSuccessSkip");
}

// Hide comes first, so input and a stopped clock are restored before the scene changes.
void StoryUI::OnSuccessSkip() {
  Hide();
  SceneManager::Current().LoadScene("IntroScene");
}
