/*
 * Plays stories as a cut scene, one table line at a time. Show sets the first line and queues
 * further stories, Open starts the ShowStory routine, and that routine fills the screen for the
 * current line. A tap, or the end of a white flash, calls NextStory, which moves to the following
 * id, then to the next queued story, and finally hides the screen. Taps count only while m_isTouch
 * is set, which ShowStory does once a line is ready. Awake must have built the widgets before any
 * of this runs.
 */
#include "stage/story/MStoryUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/MStoryInfo.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "stage/story/StoryWaits.h"
#include "stage/story/TypeEffect.h"

using namespace engine;
using namespace engine::ui;
using engine::tween::TweenArgs;
using engine::tween::Tweens;

namespace {
// A missing row and a row holding null both give null, which NextStory takes as the end of a
// story.
const MStoryInfo* Line(int id) {
  const auto* row = CGameManager::Instance().GameData().dicMStoryData.Find(id);
  return row && *row ? row->get() : nullptr;
}
std::string PlayerName() { return CUserData::Instance().NameInTexts(); }
}  // namespace

// Routines are started and stopped by these strings, and the shake tween names "StopTween" as its
// completion call, so renaming one here means renaming its uses.
void MStoryUI::Bind(ClassBinder<MStoryUI>& b) {
  b.Method("OnClickNext", &MStoryUI::OnClickNext);
  b.Method("NextStory", &MStoryUI::NextStory);
  b.Method("StopTween", &MStoryUI::StopTween);
  b.Method("CloseWhite", &MStoryUI::CloseWhite);
  b.Method("ShowNext", &MStoryUI::ShowNext);
  b.Method("Hide", &MStoryUI::Hide);
  b.Method("CloseAllPanel", &MStoryUI::CloseAllPanel);
  b.Routine("ShowStory", &MStoryUI::ShowStory);
  b.Routine("ShowTween", &MStoryUI::ShowTween);
}

void MStoryUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* root = &cam->gameObject();
  Ref<MStoryUI> self(this);
  i_objCutScene = GameObject::Create("CutScene", root);
  i_textureBG = layerui::MakeSprite("BG", i_objCutScene, {0, 0, 0}, 720, 1280, "tex_bg_01",
                                    Color::FromBytes(0x18, 0x20, 0x30), 1);
  // An invisible button much larger than the 720 by 1280 background catches taps anywhere. Depth 2
  // puts it just above the background.
  Button* tap = layerui::MakeButton(
      "Tap", i_objCutScene, {0, 0, 0}, 2560, 2560, "",
      [self] {
        if (MStoryUI* s = self.Get()) s->OnClickNext();
      },
      nullptr, 2);
  if (auto* s = tap->gameObject().GetComponent<Sprite>()) s->SetAlpha(0.0f);
  i_objNPCRoot = GameObject::Create("NPCRoot", i_objCutScene);
  i_textureNPC = layerui::MakeSprite("NPC", i_objNPCRoot, {-150, -60, 0}, 360, 520, "tex_npc_01", Color::White(), 3);
  i_tweenNPC = i_textureNPC->gameObject().AddComponent<TweenPosition>();
  i_tweenNPC->duration = 0.3f;
  // Stays off until ShowStory has set the side to slide in from.
  i_tweenNPC->SetEnabled(false);
  i_objCutSceneBody = &layerui::MakeSprite("Body", i_objCutScene, {0, -420, 0}, 700, 260, "story_box",
                                           Color::FromBytes(0x10, 0x10, 0x18, 0xe8), 5)
                           ->gameObject();
  i_tweenContent = i_objCutSceneBody->AddComponent<TweenAlpha>();
  i_tweenContent->from = 0.0f;
  i_tweenContent->to = 1.0f;
  i_tweenContent->duration = 0.3f;
  i_tweenContent->SetEnabled(false);
  i_labelName = layerui::MakeLabel("Name", i_objCutSceneBody, {-220, 100, 0}, 220, 40, 28, 7,
                                   Color::FromBytes(0xff, 0xd0, 0x60));
  i_labelText = layerui::MakeLabel("Text", i_objCutSceneBody, {0, -10, 0}, 640, 160, 26, 7);
  typeEffect = i_labelText->gameObject().AddComponent<TypeEffect>();
  typeEffect->label = i_labelText;
  // The next marker appears only when the line is fully typed; ShowStory hides it again for each
  // spoken line.
  typeEffect->onFinished = [self] {
    if (MStoryUI* s = self.Get()) s->ShowNext();
  };
  i_objNext = &layerui::MakeSprite("Next", i_objCutSceneBody, {320, -110, 0}, 24, 24, "story_next", Color::White(), 8)
                   ->gameObject();
  i_objCutSceneTitle = GameObject::Create("Title", i_objCutScene);
  layerui::MakeSprite("Card", i_objCutSceneTitle, {0, 0, 0}, 720, 1280, "title_card", Color{0, 0, 0, 1}, 9);
  i_labelTitle = layerui::MakeLabel("TitleText", i_objCutSceneTitle, {0, 0, 0}, 600, 200, 36, 10);
  typeEffectTitle = i_labelTitle->gameObject().AddComponent<TypeEffect>();
  typeEffectTitle->label = i_labelTitle;
  i_objCutSceneWhite = &layerui::MakeSprite("White", i_objCutScene, {0, 0, 0}, 720, 1280, "white", Color::White(), 12)
                            ->gameObject();
  auto* flash = i_objCutSceneWhite->AddComponent<TweenAlpha>();
  flash->from = 1.0f;
  flash->to = 0.0f;
  flash->duration = 0.6f;
  flash->SetEnabled(false);
  // The flash hands over when it has faded: it closes and the next line follows.
  flash->AddOnFinished([self] {
    if (MStoryUI* s = self.Get()) {
      s->CloseWhite();
      s->NextStory();
    }
  });
  i_objCutSceneWhite->SetActive(false);
  i_objCutSceneTitle->SetActive(false);
  i_objCutScene->SetActive(false);
}

void MStoryUI::Open() {
  // Showing another story while the screen is up skips this, so camera and collision change once
  // per opening and Hide reverses them once.
  if (!IsVisible()) {
    EnableCollision(false);
    ShowCamera(true);
  }
  i_objCutScene->SetActive(false);
  i_objCutSceneWhite->SetActive(false);
  m_nFirstOfStory = m_nStoryId;
  // A routine still waiting from an earlier Show would otherwise run beside the new one.
  StopRoutine("ShowStory");
  StartRoutine("ShowStory");
}

void MStoryUI::Show(int nStoryId) {
  m_nStoryId = nStoryId;
  // Drops stories queued by an earlier list, which would otherwise follow this one.
  m_listStory.clear();
  Open();
}

// An empty list changes nothing, so a running story goes on. For {100, 200}, story 100 starts and
// 200 waits in the queue.
void MStoryUI::Show(const std::vector<int>& storyIds) {
  if (storyIds.empty()) return;
  m_nStoryId = storyIds.front();
  m_listStory.assign(storyIds.begin() + 1, storyIds.end());
  Open();
}

void MStoryUI::Hide() {
  // Runs even when the screen is not visible. Only a full stop is lifted; a merely slowed time
  // scale is kept.
  if (Time::timeScale() == 0.0f) Time::SetTimeScale(1.0f);
  m_nNPC = -1;
  if (!IsVisible()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  StopRoutine("ShowStory");
  StopRoutine("ShowTween");
  EnableCollision(true);
  ShowCamera(false);
  engine::log::Trace("story", "closed");
}

void MStoryUI::CloseAllPanel() { i_objCutScene->SetActive(false); }
void MStoryUI::ShowNext() { i_objNext->SetActive(true); }
void MStoryUI::CloseWhite() { i_objCutSceneWhite->SetActive(false); }
bool MStoryUI::titleShown() const { return i_objCutSceneTitle->activeSelf(); }
bool MStoryUI::whiteShown() const { return i_objCutSceneWhite->activeSelf(); }
bool MStoryUI::bodyShown() const { return i_objCutSceneBody->activeSelf(); }

void MStoryUI::StopTween() {
  Tweens::StopByName(i_objNPCRoot, "knocknock");
  Tweens::StopByName(i_objNPCRoot, "shake");
  // A tween stopped halfway leaves the root displaced, so it is put back by hand.
  i_objNPCRoot->transform().SetLocalPosition({0, 0, 0});
}

Routine MStoryUI::ShowStory() {
  // Taps are ignored while the line waits and is being set up.
  m_isTouch = false;
  MStoryInfo info;
  if (const MStoryInfo* line = Line(m_nStoryId)) {
    info = *line;
  } else {
    // An id without a row is played as a title card, because speaker -1 leads to that branch
    // below.
    info.nStoryId = m_nStoryId;
    info.nNPC = -1;
  }
  // Taken before the waits, so the text and the previous-line lookup belong to the line this run
  // began with.
  const int id = m_nStoryId;
  while (storywait::Blocked()) co_await WaitRealSeconds(0.5f);
  // The check is repeated a frame later, in case something that blocks stories came up in between.
  co_await NextFrame();
  while (storywait::Blocked()) co_await WaitRealSeconds(0.5f);

  i_objCutScene->SetActive(true);
  const std::string text = Format(Localization::Get("MEMORY_STORY_TEXT_" + std::to_string(id)), PlayerName());
  // A flash line shows neither text box nor title and leaves m_isTouch false: taps do nothing, and
  // the fade's finish handler moves the story on.
  if (info.nEtc == 3) {
    i_objCutSceneBody->SetActive(false);
    i_objCutSceneTitle->SetActive(false);
    i_objCutSceneWhite->SetActive(true);
    for (UITweener* t : UITweener::Under(i_objCutSceneWhite)) {
      t->ResetToBeginning();
      t->PlayForward();
    }
    m_nNPC = 0;
    co_return;
  }
  // Speaker -1 is a title card: its text is typed over the full-screen card, and taps count at
  // once.
  if (info.nNPC == -1) {
    i_objCutSceneBody->SetActive(false);
    i_objCutSceneTitle->SetActive(true);
    typeEffectTitle->Restart(text);
    m_isTouch = true;
    co_return;
  }
  i_objCutSceneBody->SetActive(true);
  // Speaker 0 has no name and, further down, no picture.
  i_labelName->SetText(info.nNPC == 0 ? std::string() : Localization::Get(Format("MEMORY_NPC_NAME_{0}", info.nNPC)));
  typeEffect->Restart(text);
  i_objNext->SetActive(false);

  if (info.nNPC != m_nNPC) {
    // Speaker 15 has no picture of its own: it uses number 13 tinted black, as a silhouette.
    const int picture = info.nNPC == 15 ? 13 : info.nNPC;
    i_textureNPC->SetColor(info.nNPC == 15 ? Color{0, 0, 0, 1} : Color::White());
    i_textureNPC->gameObject().SetActive(picture != 0);
    // D2 pads to two digits, so picture 3 becomes "tex_npc_03".
    if (picture != 0) i_textureNPC->SetSpriteName(Format("tex_npc_{0:D2}", picture));
    m_nNPC = picture;
  }
  i_textureBG->SetSpriteName(Format("tex_bg_{0:D2}", info.nBGId));

  // When the line before has the same speaker, the figure keeps its side and does not slide in
  // again. Without a line before, this is the story's start and the text box fades in as well.
  const MStoryInfo* prev = Line(id - 1);
  if (!(prev && prev->nNPC == info.nNPC)) {
    const bool left = info.nType == 1;
    i_labelName->SetAlignment(left ? TextAlign::Left : TextAlign::Right);
    // The pictures are drawn for the left side; a negative x scale mirrors them for the right.
    i_textureNPC->gameObject().transform().SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
    i_tweenNPC->from = {left ? -800.0f : 800.0f, 0, 0};
    i_tweenNPC->to = {left ? -150.0f : 150.0f, 0, 0};
    // Puts the figure at its off-screen start before the frame wait, so it is not seen at its old
    // place first.
    i_tweenNPC->ResetToBeginning();
    if (!prev) i_tweenContent->ResetToBeginning();
    co_await NextFrame();
    i_tweenNPC->PlayForward();
    if (!prev) i_tweenContent->PlayForward();
  }
  // The title card lies above the text box, so it is removed only now, when the line beneath is
  // ready.
  i_objCutSceneTitle->SetActive(false);
  // 2 shakes the figure for three seconds and then calls StopTween; 1 starts the knocking in
  // ShowTween.
  if (info.nEtc == 2) {
    TweenArgs args;
    args.name = "shake";
    args.time = 3.0f;
    args.isLocal = true;
    args.onComplete = "StopTween";
    args.onCompleteTarget = Ref<GameObject>(&gameObject());
    Tweens::ShakePosition(i_objNPCRoot, {10, 10, 0}, args);
  } else if (info.nEtc == 1) {
    StartRoutine("ShowTween");
  }
  m_isTouch = true;
}

// Waits and tweens use real time, so the knocking also plays while the time scale is 0. Steps of
// 0.3 seconds within 1.9 seconds make about seven moves, alternating between 8 and 0; the last may
// be upward, hence the reset at the end.
Routine MStoryUI::ShowTween() {
  co_await WaitRealSeconds(0.5f);
  const float start = Time::realtimeSinceStartup();
  bool up = true;
  while (Time::realtimeSinceStartup() - start < 1.9f) {
    TweenArgs args;
    args.name = "knocknock";
    args.time = 0.3f;
    args.isLocal = true;
    args.ignoreTimeScale = true;
    args.ease = engine::tween::Ease::EaseInOutSine;
    Tweens::MoveTo(i_objNPCRoot, {0, up ? 8.0f : 0.0f, 0}, args);
    up = !up;
    co_await WaitRealSeconds(0.3f);
  }
  Tweens::StopByName(i_objNPCRoot, "knocknock");
  i_objNPCRoot->transform().SetLocalPosition({0, 0, 0});
}

// The first tap on a line still being typed completes its text; the next one moves on.
void MStoryUI::OnClickNext() {
  if (!m_isTouch) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_objCutSceneBody->activeSelf() && typeEffect->isActive()) {
    typeEffect->Finish();
    return;
  }
  if (i_objCutSceneTitle->activeSelf() && typeEffectTitle->isActive()) {
    typeEffectTitle->Finish();
    return;
  }
  NextStory();
}

void MStoryUI::NextStory() {
  // Effects of the old line are stopped first, or its shake or knock would carry over to the next
  // speaker.
  Tweens::Stop(&gameObject());
  StopRoutine("ShowTween");
  StopTween();
  // A story is a run of consecutive ids: with rows 101 to 103 and no 104, it ends after 103.
  if (Line(m_nStoryId + 1)) {
    ++m_nStoryId;
  } else {
    // Recorded under the story's first id and before the queue is checked, so the last story
    // counts too. Closing through Hide alone records nothing.
    m_finished.push_back(m_nFirstOfStory);
    if (m_listStory.empty()) {
      CloseAllPanel();
      Hide();
      return;
    }
    // No spoken line has speaker -1, so the next story's first one sets its picture afresh.
    m_nNPC = -1;
    m_nStoryId = m_listStory.front();
    m_nFirstOfStory = m_nStoryId;
    m_listStory.pop_front();
  }
  StopRoutine("ShowStory");
  StartRoutine("ShowStory");
}
