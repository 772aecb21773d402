/*
 * Runs the tutorial as a chain of numbered table rows drawn over the whole screen. ShowStep
 * records a row and starts CO_Step, which waits until the screen is ready and then shows a
 * dialogue, a highlight or a touch box, or runs a special action. A tap reaches OnClickNext, which
 * goes on to id + 1 or hides the overlay when the table has no such row. m_nGeneration ties
 * routines to their step: one that finds it changed ends. m_isNext lets taps through only after a
 * step has appeared. Update types the dialogue and LateUpdate places the pointer labels.
 */
#include "lobby/tutorial/TutorialUI.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "battle/controller/CGameController.h"
#include "core/assets/ASSETPATH.h"
#include "core/assets/CSoundManager.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/LoadingUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/TutorialBackup.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Display.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"
#include "gameui/popups/SettlementTime.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/main/MainPanel.h"
#include "lobby/tutorial/TutorialWidget.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/BackupCommands.h"
#include "net/commands/LobbyCommands.h"
#include "net/services/CSDKManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::ui::Label;
using engine::ui::Localization;
using engine::ui::Sprite;
using engine::ui::TweenPosition;

namespace {

// The whole screen of the overlay: a tap goes to the overlay's tap rule, a press to OnPress.
class TutorialTapArea : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(TutorialTapArea, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TutorialTapArea>&) {}
  std::function<void()> onClick;
  std::function<void(bool)> onPress;
  // The callbacks are assigned after AddComponent returns; until then they are empty, and calling
  // an empty std::function would throw.
  void OnTouchClick() override {
    if (onClick) onClick();
  }
  void OnTouchPress(bool pressed) override {
    if (onPress) onPress(pressed);
  }
};

// The corner marks fly in from (-400, +400), (+400, +400), (-400, -400), (+400, -400).
constexpr std::array<std::array<int, 2>, 4> kCornerFrom{{{-400, 400}, {400, 400}, {-400, -400}, {400, -400}}};

// Splits a table's position text: "10,-20,300,80" gives {10, -20, 300, 80}. An empty text gives an
// empty list, whose absent entries PlaceBox reads as 0.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(CUtils::ParseInt(part));
  return out;
}

}  // namespace

// The popups and the server connection are given method names as strings, so a handler such as
// OnSuccessSkip has to keep its name here in step with the calls that pass it.
void TutorialUI::Bind(engine::ClassBinder<TutorialUI>& b) {
  b.Method("OnClickNext", &TutorialUI::OnClickNext);
  b.Method("OnClickSkipAll", &TutorialUI::OnClickSkipAll);
  b.Method("OnSuccessSkip", &TutorialUI::OnSuccessSkip);
  b.Method("OnClickSkip", &TutorialUI::OnClickSkip);
  b.Method("OnResultQASkip", &TutorialUI::OnResultQASkip);
  b.Method("ShowNext", &TutorialUI::ShowNext);
  b.Method("Hide", &TutorialUI::Hide);
}

// Half the canvas height at a width of 720, less a margin of 5. A 1080 x 2400 screen gives 2400 *
// 720 / 1080 = 1600, half of it 800, so 795. Screens of 9:16 or wider take 635, and so does a size
// of zero or less, which also keeps the divisions below from a zero divisor.
int TutorialUI::HeightMax(int width, int height) {
  if (width <= 0 || height <= 0) return 635;
  if (static_cast<float>(width) / static_cast<float>(height) >= 0.5625f) return 635;
  return static_cast<int>(static_cast<float>(height * 720 / width) * 0.5f) - 5;
}

// Longer waits are halved but not below half a second: 2.0 becomes 1.0 and 0.8 becomes 0.5. Waits
// up to 0.5 stay as they are, and a negative one becomes 0.
float TutorialUI::StepWait(float fWaitTime) {
  if (fWaitTime > 0.5f) return std::max(0.5f, fWaitTime * 0.5f);
  return std::max(0.0f, fWaitTime);
}

// Returns null for an id without a row. The chain finds its end this way, so a gap in the ids ends
// a sequence.
const TutorialInfo* TutorialUI::Step(int id) {
  const auto* row = CGameManager::Instance().GameData().dicTutorialData.Find(id);
  return row ? row->get() : nullptr;
}

// Takes the pixel size from the display, or from the current virtual screen when there is no
// display, to set the height limit PlaceBox holds the corner marks to.
void TutorialUI::OnInstanceMade(TutorialUI& ui) {
  const engine::render::Display* d = engine::render::Display::Current();
  const engine::render::VirtualScreen& screen = d ? d->screen() : engine::render::CurrentScreen();
  ui.m_nHeightMax = HeightMax(screen.pixelWidth, screen.pixelHeight);
}

void TutorialUI::Awake() {
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* root = &cam->gameObject();
  const Color dim = Color::FromBytes(0, 0, 0, 0x60);
  // Fully transparent and at the lowest depth: it is there to catch taps that the touch box and
  // the buttons above it do not take.
  i_spriteTapArea = layerui::MakeSprite("TapArea", root, {0, 0, 0}, 720, 2560, "tutorial_tap", Color(0, 0, 0, 0), 0);
  i_spriteTapArea->SetTouchable(true);
  auto* tap = i_spriteTapArea->gameObject().AddComponent<TutorialTapArea>();
  tap->onClick = [this] { OnTapAnywhere(); };
  tap->onPress = [this](bool pressed) { OnPress(pressed); };

  // Dialogue page: the guide figure sliding in and the text box fading in.
  i_objCutScene = GameObject::Create("CutScene", root);
  i_objCutSceneBody = GameObject::Create("Body", i_objCutScene);
  layerui::MakeSprite("Dim", i_objCutSceneBody, {0, 0, 0}, 2560, 2560, "tutorial_dim", dim, 1);
  GameObject* npc = GameObject::Create("NPC", i_objCutSceneBody);
  npc->transform().SetLocalPosition({-200, -250, 0});
  i_skeletonNPC = npc->AddComponent<engine::figure::Figure>();
  i_skeletonNPC->radius = 0.0f;  // plays the guide's animations; her picture is the sprite below
  layerui::MakeSprite("Guide", npc, {0, 0, 0}, 220, 320, "npc_10", Color::White(), 2);
  i_tweenNPC = npc->AddComponent<TweenPosition>();
  i_tweenNPC->from = {-560, -250, 0};
  i_tweenNPC->to = {-200, -250, 0};
  i_tweenNPC->duration = 0.3f;
  GameObject* content = GameObject::Create("Content", i_objCutSceneBody);
  content->transform().SetLocalPosition({0, -470, 0});
  layerui::MakeSprite("TextBox", content, {0, 0, 0}, 680, 240, "tutorial_textbox",
                      Color::FromBytes(0x18, 0x1c, 0x2c, 0xf0), 3);
  i_labelName = layerui::MakeLabel("Name", content, {-200, 90, 0}, 260, 40, 28, 4, Color::FromBytes(0xff, 0xd8, 0x6a));
  i_labelText = layerui::MakeLabel("Text", content, {0, -10, 0}, 620, 150, 26, 4);
  i_labelText->SetAlignment(engine::ui::TextAlign::Left);
  i_objNext = &layerui::MakeSprite("Next", content, {300, -90, 0}, 30, 30, "tutorial_next", Color::White(), 5)
                   ->gameObject();
  // The tween sits on the content object, so the text box, the name and the line fade in together.
  i_tweenContent = content->AddComponent<engine::ui::TweenAlpha>();
  i_tweenContent->from = 0.0f;
  i_tweenContent->to = 1.0f;
  i_tweenContent->duration = 0.3f;

  // Highlight and touch pages: four corner marks around a box and a label above it.
  auto makeCorners = [](GameObject* page, std::array<Sprite*, 4>& corners, Color c) {
    // This order is shared with kCornerFrom and with the ends worked out in PlaceBox. Changing it
    // in one place alone would send marks to the wrong corners.
    static const char* names[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    for (int i = 0; i < 4; ++i) {
      corners[i] = layerui::MakeSprite(names[i], page, {0, 0, 0}, 36, 36, "tutorial_corner", c, 12);
      corners[i]->gameObject().AddComponent<TweenPosition>()->duration = 0.25f;
    }
  };
  const Color gold = Color::FromBytes(0xff, 0xd0, 0x40);
  // A pointer's line stands over the screen's own texts: its plate hides what lies under it.
  const Color lineBack = Color::FromBytes(0x10, 0x14, 0x20, 0xe8);
  i_objHLScene = GameObject::Create("HLScene", root);
  i_widgetHLBox = layerui::MakeSprite("HLBox", i_objHLScene, {0, 0, 0}, 10, 10, "tutorial_box", Color(1, 1, 1, 0), 10);
  makeCorners(i_objHLScene, i_spriteHLBox, gold);
  i_labelHL = layerui::MakeLabel("Label", i_objHLScene, {0, 0, 0}, 460, 40, 26, 14);
  // A highlight takes a tap anywhere to go on, its own line too.
  engine::ui::Sprite* hlBack = layerui::MakeSprite("LabelBG", &i_labelHL->gameObject(), {0, 0, 0}, 480, 50,
                                                   "tutorial_label", lineBack, 13);
  hlBack->SetTouchable(true);
  hlBack->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this] { OnTapAnywhere(); });

  i_objTouchGuide = GameObject::Create("TouchGuide", root);
  i_widgetTouchHLBox = layerui::MakeSprite("TouchBox", i_objTouchGuide, {0, 0, 0}, 10, 10, "tutorial_box",
                                           Color(1, 1, 1, 0.08f), 10);
  i_widgetTouchHLBox->SetTouchable(true);
  // The box calls OnClickNext directly, because OnTapAnywhere turns taps away during a touch step.
  i_widgetTouchHLBox->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this] { OnClickNext(); });
  makeCorners(i_objTouchGuide, i_spriteTouchHLBox, gold);
  // The finger is a child of the box and so follows it when ShowTouch moves the box.
  i_objTouchImg = &layerui::MakeSprite("Finger", &i_widgetTouchHLBox->gameObject(), {30, -40, 0}, 56, 72,
                                       "tutorial_finger", Color::White(), 15)
                       ->gameObject();
  i_labelTouch = layerui::MakeLabel("Label", i_objTouchGuide, {0, 0, 0}, 460, 40, 26, 14);
  // As with the highlight's plate, this has to be the label's first child: FitLinePlate resizes,
  // and PlaceLabel measures, whatever GetChild(0) returns.
  layerui::MakeSprite("LabelBG", &i_labelTouch->gameObject(), {0, 0, 0}, 480, 50, "tutorial_label", lineBack, 13);

  engine::ui::Button* skip = layerui::MakeButton(
      "SkipAll", root, {280, 580, 0}, 140, 56, "SKIP", [this] { OnClickSkipAll(); }, nullptr, 30);
  i_objSkipAll = &skip->gameObject();
  CloseAllPanel();
}

void TutorialUI::OnDestroy() {
  // A scene change with a step up gives the back key back.
  if (IsVisible()) CGameManager::Instance().SetIsBackButtonLock(false);
  ModalLayer<TutorialUI>::OnDestroy();
}

// Looks for a camera strictly between kDepth and kPlacedOnTopBelow. The overlay's own camera is
// left out because ShowStep may have raised it to kTopDepth.
bool TutorialUI::LayerOnTopIsOpen() {
  const engine::ui::UICamera* own = RootCamera();
  for (const engine::ui::UICamera* cam : engine::ui::UICamera::All(false))
    if (cam != own && cam->depth() > kDepth && cam->depth() < kPlacedOnTopBelow) return true;
  return false;
}

void TutorialUI::CloseAllPanel() {
  i_objCutScene->SetActive(false);
  i_objHLScene->SetActive(false);
  i_objTouchGuide->SetActive(false);
  i_objSkipAll->SetActive(false);
}

void TutorialUI::ShowStep(int nId, int nValue, bool overOpenLayer) {
  // The back key stays locked from here through the whole chain, until Hide or OnDestroy releases
  // it.
  CGameManager::Instance().SetIsBackButtonLock(true);
  const TutorialInfo* info = Step(nId);
  if (!info) {
    // The callers start only ids of the table; a missing one is a data error.
    engine::log::Error("tutorial", "step " + std::to_string(nId) + " is not in the tutorial table");
    // With no step recorded, Hide reads the id as 0 and does not repeat the messages tied to steps
    // 304 and 2606 for the step that was up before.
    m_tutorialInfo.reset();
    Hide();
    return;
  }
  engine::log::Trace("tutorial", "step " + std::to_string(nId));
  // Zero stands for no value, so one given at the start of a chain lasts until a later touch step
  // uses it as its target in PlaceBox.
  if (nValue != 0) m_nTempValue = nValue;
  if (!IsVisible()) {
    const bool layerOpen = LayerOnTopIsOpen();
    // All three are needed to read over an open layer: such a layer exists, the caller asked for
    // it, and the step is a dialogue.
    m_isOverOpenLayer = layerOpen && overOpenLayer && info->nTutorialType == TutorialType::LC;
    // The overlay stays under an open layer at kDepth unless it is to be read over it; with no
    // layer open it goes to kTopDepth.
    if (engine::ui::UICamera* cam = RootCamera()) cam->SetDepth(layerOpen && !m_isOverOpenLayer ? kDepth : kTopDepth);
    ShowCamera(true);
    EnableCollision(false);
  } else if (m_isOverOpenLayer && info->nTutorialType != TutorialType::LC) {
    // The dialogue read over the open layer is done: its pointer waits under that layer, which
    // takes the finger again.
    m_isOverOpenLayer = false;
    // The block made at the top depth is undone before the camera sinks and made again afterwards,
    // so that it fits the new depth.
    EnableCollision(true);
    if (engine::ui::UICamera* cam = RootCamera()) cam->SetDepth(kDepth);
    EnableCollision(false);
  }
  // Successive dialogue rows keep the text box on screen through the wait between them. The row
  // before is found by id in the table, not by what was last shown. Step 302 keeps the open panels
  // whatever its type.
  const TutorialInfo* prev = Step(nId - 1);
  const bool dialogueGoesOn = prev && prev->nTutorialType == TutorialType::LC &&
                              info->nTutorialType == TutorialType::LC;
  if (nId != 302 && !dialogueGoesOn) CloseAllPanel();
  // The row is copied, and taps are shut off until CO_Step has put the new step on screen.
  m_tutorialInfo = *info;
  m_isNext = false;
  // A routine of an earlier step sees the new generation and ends at its next wake.
  StartRoutine(CO_Step(++m_nGeneration));
}

// Each wait is followed by a comparison of generations, since ShowStep or Hide may have run
// meanwhile and m_tutorialInfo may describe another step or be empty. New waits need the same
// check before any member is read.
engine::Routine TutorialUI::CO_Step(int nGeneration) {
  // The waits run on real time, so a step asked for in a paused battle still appears.
  auto blocked = [] { return LoadingUI::IsVisible() || ErrorPopupUI::IsVisible(); };
  while (blocked()) {
    co_await engine::NextFrame();
    if (nGeneration != m_nGeneration) co_return;
  }
  CLobbyUIManager* lobby = CLobbyUIManager::Find();
  // At least one frame passes even when no panel is switching. The manager is looked up again
  // before each use, because it can go away with its scene while this routine sleeps.
  do {
    co_await engine::NextFrame();
    if (nGeneration != m_nGeneration) co_return;
  } while (lobby && CLobbyUIManager::Find() == lobby && lobby->IsPanelSwitch());
  const float wait = StepWait(m_tutorialInfo->fWaitTime);
  if (wait > 0.0f) co_await engine::WaitRealSeconds(wait);
  if (nGeneration != m_nGeneration) co_return;
  // Asked a second time because a loading screen or an error popup may have come up during the
  // step's own wait.
  while (blocked()) {
    co_await engine::NextFrame();
    if (nGeneration != m_nGeneration) co_return;
  }
  const int id = m_tutorialInfo->nTutorialId;
  switch (m_tutorialInfo->nTutorialType) {
    case TutorialType::LC: ShowCutScene(); break;
    case TutorialType::HL: ShowHighlight(); break;
    case TutorialType::TM: ShowTouch(); break;
    case TutorialType::SP: RunSpecial(); break;
  }
  if (nGeneration != m_nGeneration) co_return;  // the special action moved on or hid the overlay
  if (CUtils::GetMainQuest().questInfo && CUtils::GetMainQuest().questInfo->nQuestType == QuestType::TUTORIAL &&
      CUtils::CheckQuest(static_cast<int>(QuestType::TUTORIAL), id, 0, id)) {
    // The step shown is the tutorial quest's progress: the battles' tutorial moments and the
    // lobby's resume read it as a step id. The server keeps it, so a restart resumes there and
    // the quest's reward can be collected.
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->SaveQuest(nullptr, "", "", "");
  }
  // CloseAllPanel switches the skip button off between steps, so each intro step turns it on again
  // once it is shown.
  if (id <= kLastIntroStep && IsVisible()) i_objSkipAll->SetActive(true);
  // Set last, so that a tap counts only when the step is fully up. Special steps get it too, but
  // OnClickNext refuses them by type.
  m_isNext = true;
}

// A step without a text hides the label together with its plate, and PlaceLabel then passes it
// over. The label is activated before its text is measured.
void TutorialUI::SetStepText(Label* label) {
  const std::string key = "TUTORIAL_TEXT_" + std::to_string(m_tutorialInfo->nTutorialId);
  const std::string text = Localization::Exists(key) ? Localization::Get(key) : std::string();
  label->gameObject().SetActive(!text.empty());
  if (text.empty()) return;
  label->SetText(text);
  FitLinePlate(*label);
}

void TutorialUI::FitLinePlate(Label& label) {
  // One line as wide as its text; a longer text wraps at the widest line the screen holds.
  label.SetOverflow(engine::ui::Overflow::ResizeFreely);
  label.Layout();
  if (label.width() > kLineMaxWidth) {
    label.SetWidth(kLineMaxWidth);
    label.SetOverflow(engine::ui::Overflow::ResizeHeight);
    label.Layout();
  }
  auto& t = label.gameObject().transform();
  if (t.childCount() == 0) return;
  if (auto* plate = t.GetChild(0)->gameObject().GetComponent<Sprite>())
    plate->SetSize(label.width() + kLinePlatePadding[0], label.height() + kLinePlatePadding[1]);
}

void TutorialUI::ShowCutScene() {
  const int id = m_tutorialInfo->nTutorialId;
  const int speaker = m_tutorialInfo->nSubData;
  // The skeleton is asked for once. If the load fails, later dialogues do not try again and the
  // guide's sprite stands alone.
  if (!i_skeletonNPC->skeleton() && !m_isNpcAsked) {
    m_isNpcAsked = true;
    // The guide moves on real time (Update), also while a battle's time stands still.
    if (auto data = herofigure::LoadSkeleton("npc_10", ASSETPATH::NPC, "tutorial")) i_skeletonNPC->SetSkeleton(data);
  }
  // Speaker 3 reads NPC_NAME_13. Numbers outside 1 to 4 go to the nearest end, so 0 reads
  // NPC_NAME_11 and 7 reads NPC_NAME_14.
  i_labelName->SetText(Localization::Get(engine::ui::Format("NPC_NAME_1{0}", std::clamp(speaker, 1, 4))));
  i_objCutScene->SetActive(true);
  const std::string format = Localization::Get("TUTORIAL_TEXT_" + std::to_string(id));
  // Steps 4003 and 4409 have daily times in their placeholders; the other dialogues are given the
  // player's name.
  if (id == 4003)
    m_strText = engine::ui::Format(format, DailySettlementTime("SPECIAL1_TIME"), DailySettlementTime("SPECIAL2_TIME"));
  else if (id == 4409) m_strText = engine::ui::Format(format, DailySettlementTime("RANKING_TIME"));
  else m_strText = engine::ui::Format(format, CUserData::Instance().NameInTexts());
  // The full line waits in m_strText while the label starts empty; Update uncovers it and shows
  // the next mark at its end.
  m_nTyped = 0;
  m_fTypeClock = 0.0f;
  i_labelText->SetText("");
  i_objNext->SetActive(false);
  static const char* looks[] = {"a", "b", "c", "d"};
  m_strNpcSkin = speaker >= 1 && speaker <= 4 ? looks[speaker - 1] : "default";
  m_strNpcAnimation = speaker >= 1 && speaker <= 4 ? looks[speaker - 1] : "normal";
  i_skeletonNPC->SetSkin(m_strNpcSkin);
  if (i_skeletonNPC->HasAnimation(m_strNpcAnimation)) i_skeletonNPC->SetAnimation(0, m_strNpcAnimation, true);
  const TutorialInfo* prev = Step(id - 1);
  if (prev && prev->nTutorialType == TutorialType::LC) return;  // the dialogue goes on in place
  i_tweenNPC->ResetToBeginning();
  i_tweenContent->ResetToBeginning();
  // Puts the guide and the text box in their start state at once, so they do not stand in their
  // last position during the frame CO_SlideIn lets pass.
  i_tweenNPC->Sample(0.0f, false);
  i_tweenContent->Sample(0.0f, false);
  StartRoutine(CO_SlideIn(m_nGeneration));
}

engine::Routine TutorialUI::CO_SlideIn(int nGeneration) {
  co_await engine::NextFrame();
  if (nGeneration != m_nGeneration) co_return;
  // Counted after the check, so a slide-in overtaken within its first frame is left out.
  ++m_nSlideIns;
  i_tweenNPC->PlayForward();
  i_tweenContent->PlayForward();
}

// Finds the box for the current step, keeps it in m_nBox for ShowTouch and PlaceLabel, and sends
// the four marks to its corners. A tagged widget that lists the step is preferred; the table's
// numbers serve when there is none.
void TutorialUI::PlaceBox(const std::array<Sprite*, 4>& corners, GameObject* page) {
  const int id = m_tutorialInfo->nTutorialId;
  const int sub = m_tutorialInfo->nSubData;
  // Touch steps with sub data 32 or 34 point at something chosen at run time: a value of 7 looks
  // for a widget that lists 10007. Other steps look for their own id.
  const int target = m_tutorialInfo->nTutorialType == TutorialType::TM && (sub == 32 || sub == 34)
                         ? 10000 + m_nTempValue
                         : id;
  const std::vector<int> fallback = Numbers(m_tutorialInfo->strPosition);
  auto at = [&](std::size_t i) { return i < fallback.size() ? fallback[i] : 0; };
  const TutorialWidget* mark = nullptr;
  for (GameObject* o : GameObject::FindGameObjectsWithTag(TutorialWidget::kTag)) {
    const TutorialWidget* w = o->GetComponent<TutorialWidget>();
    if (w && w->m_widget && w->Lists(target)) {
      // The first match wins, so where several widgets list one target the order of the tag search
      // decides.
      mark = w;
      break;
    }
  }
  if (mark) {
    // The overlay's canvas is the screen's: the widget's centre in screen units is the box's.
    const engine::render::Rect r = mark->m_widget->WorldRect();
    m_nBox = {static_cast<int>(r.x + r.w * 0.5f), static_cast<int>(r.y + r.h * 0.5f), mark->m_widget->width(),
              mark->m_widget->height()};
    // A centre off the canvas sideways takes the table's x instead. The y and the size still come
    // from the widget.
    if (m_nBox[0] < -kCanvasHalfWidth || m_nBox[0] > kCanvasHalfWidth) m_nBox[0] = at(0);
  } else {
    m_nBox = {at(0), at(1), at(2), at(3)};
  }
  const float x = static_cast<float>(m_nBox[0]), y = static_cast<float>(m_nBox[1]);
  const float hw = m_nBox[2] * 0.5f, hh = m_nBox[3] * 0.5f;
  const float hx = static_cast<float>(kCornerLimit), hy = static_cast<float>(m_nHeightMax);
  // Corners are held inside the limits one by one. With a height limit of 635, a box centred at y
  // 600 and 100 high has its top marks at 635 instead of 650, and its lower ones at 550.
  const std::array<std::array<float, 2>, 4> ends{{{std::clamp(x - hw, -hx, hx), std::clamp(y + hh, -hy, hy)},
                                                  {std::clamp(x + hw, -hx, hx), std::clamp(y + hh, -hy, hy)},
                                                  {std::clamp(x - hw, -hx, hx), std::clamp(y - hh, -hy, hy)},
                                                  {std::clamp(x + hw, -hx, hx), std::clamp(y - hh, -hy, hy)}}};
  for (int i = 0; i < 4; ++i) {
    if (auto* t = corners[i]->gameObject().GetComponent<TweenPosition>()) {
      t->to = {ends[i][0], ends[i][1], 0};
      // Each mark starts 400 units outward on both axes: a top left end of (100, 200) is flown to
      // from (-300, 600).
      t->from = {ends[i][0] + kCornerFrom[i][0], ends[i][1] + kCornerFrom[i][1], 0};
    }
  }
  // The marks have already flown to an earlier box, so their tweens are turned forward and
  // rewound; otherwise the new ends would not be played.
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(page)) {
    if (!t->forward()) t->Toggle();
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void TutorialUI::ShowHighlight() {
  i_objHLScene->SetActive(true);
  SetStepText(i_labelHL);
  PlaceBox(i_spriteHLBox, i_objHLScene);
}

void TutorialUI::ShowTouch() {
  i_objTouchGuide->SetActive(true);
  i_objTouchImg->SetActive(true);
  SetStepText(i_labelTouch);
  PlaceBox(i_spriteTouchHLBox, i_objTouchGuide);
  // PlaceBox has to run first, as it fills m_nBox. The touchable box lies over the real widget and
  // takes its tap; the lobby manager hears of it through ClickTutorialNext.
  i_widgetTouchHLBox->transform().SetLocalPosition({static_cast<float>(m_nBox[0]), static_cast<float>(m_nBox[1]), 0});
  // A row without a size still gives a box of at least 1 by 1.
  i_widgetTouchHLBox->SetSize(std::max(1, m_nBox[2]), std::max(1, m_nBox[3]));
}

// Finds the manager by object name, so in a scene without one the message is dropped and the step
// goes on.
void TutorialUI::SendToManager(const char* method, int value) {
  if (GameObject* m = GameObject::Find(CLobbyUIManager::kObjectName)) m->SendMessage(method, engine::Value(value));
}

// Special steps take no taps, so what follows is settled here: 1 and 3 go on to id + 1 where that
// row exists, 4, 5 and 7 hide the overlay, and 2 and 6 pass their number to the manager and do
// nothing more.
void TutorialUI::RunSpecial() {
  const int id = m_tutorialInfo->nTutorialId;
  switch (m_tutorialInfo->nSubData) {
    case 1: StartRoutine(CO_Shake(m_nGeneration, id + 1)); break;
    case 2: SendToManager("RunSPTutorial", 2); break;
    case 3:
      SendToManager("RunSPTutorial", 3);
      if (Step(id + 1)) Show(id + 1);
      break;
    case 4:
      PopupUI::Instance().ShowTutorialPopup(false, GameObject::Find(CLobbyUIManager::kObjectName), "CheckAccountGuest",
                                            "", engine::Value());
      Hide();
      if (MainPanel* main = GameObject::FindObjectOfType<MainPanel>()) main->ShowTopWidget();
      break;
    case 5:
      ShowQuestion();
      Hide();
      break;
    case 6: SendToManager("RunSPTutorial", 6); break;
    case 7: Hide(); break;
    default: break;
  }
}

engine::Routine TutorialUI::CO_Shake(int nGeneration, int nNextId) {
  // The dialogue body shakes by (10, 10) for one real second, then the next step shows.
  GameObject* body = i_objCutSceneBody;
  // The resting position is kept so that it can be restored at the end and also when another step
  // cuts the shake short; without that the body would stay displaced.
  const Vec3 home = body->transform().localPosition();
  float t = 0.0f;
  int n = 0;
  while (t < 1.0f) {
    co_await engine::NextFrame();
    if (nGeneration != m_nGeneration) {
      body->transform().SetLocalPosition(home);
      co_return;
    }
    t += engine::Time::unscaledDeltaTime();
    // The shake fades out in step with time: after 0.25 seconds the offset is 7.5. The signs run -
    // + - + for x and - + + - for y over the first four frames, so the path is not a single
    // diagonal.
    const float k = std::max(0.0f, 1.0f - t);
    body->transform().SetLocalPosition(home + Vec3{(n % 2 ? 10.0f : -10.0f) * k, (n % 3 ? 10.0f : -10.0f) * k, 0});
    ++n;
  }
  body->transform().SetLocalPosition(home);
  if (Step(nNextId)) Show(nNextId);
}

void TutorialUI::ShowQuestion() {
  const int id = m_tutorialInfo->nTutorialId;
  GameObject* manager = GameObject::Find(CLobbyUIManager::kObjectName);
  // Step 403 asks with the tutorial's start page, other ids with a plain popup whose texts are
  // keyed by the id. Both name the same two manager methods and pass the id along, which tells the
  // answers apart.
  if (id == 403) {
    PopupUI::Instance().ShowTutorialPopup(true, manager, "OnClickTutoPopupOk", "OnClickTutoPopupCancel",
                                          engine::Value(id));
    return;
  }
  PopupUI::Instance().Show(Localization::Get("TUTORIAL_POPUP_TITLE_" + std::to_string(id)),
                           Localization::Get("TUTORIAL_POPUP_DESC_" + std::to_string(id)), 2, manager,
                           "OnClickTutoPopupOk", "OnClickTutoPopupCancel", engine::Value(id));
}

void TutorialUI::OnTapAnywhere() {
  // Touch steps take their tap on the box only; the rest of the screen stays blocked.
  if (m_tutorialInfo && m_tutorialInfo->nTutorialType == TutorialType::TM) return;
  OnClickNext();
}

void TutorialUI::OnPress(bool pressed) {
  // This step closes when the finger goes down, even before CO_Step has shown it. OnClickNext
  // refuses the same step, so the click that ends the tap does nothing more.
  if (pressed && IsVisible() && m_tutorialInfo && m_tutorialInfo->nTutorialId == kPressCloseStep) Hide();
}

void TutorialUI::OnClickNext() {
  if (!m_isNext || !m_tutorialInfo) return;
  if (m_tutorialInfo->nTutorialType == TutorialType::SP || m_tutorialInfo->nTutorialId == kPressCloseStep) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // The first tap on a line still being typed completes it; m_isNext stays set, so the next tap
  // goes on.
  if (m_tutorialInfo->nTutorialType == TutorialType::LC && IsTyping()) {
    m_nTyped = m_strText.size();
    i_labelText->SetText(m_strText);
    return;
  }
  // Cleared before anything else happens, so a second tap cannot skip a step while the next one is
  // on its way.
  m_isNext = false;
  // A copy, because Show and the manager's handler can replace m_tutorialInfo before its fields
  // are read below.
  const TutorialInfo step = *m_tutorialInfo;
  const bool touch = step.nTutorialType == TutorialType::TM;
  if (Step(step.nTutorialId + 1)) {
    // The manager hears of the tap before the next step starts, so a panel switch it begins is
    // already under way when CO_Step looks for one.
    if (touch) SendToManager("ClickTutorialNext", step.nSubData);
    Show(step.nTutorialId + 1);
    return;
  }
  CloseAllPanel();
  // At the end of a chain the order is turned round: the overlay hides first and the message
  // follows. Sent earlier, it could start a new sequence that this Hide would close at once.
  Hide();
  if (touch) SendToManager("ClickTutorialNext", step.nSubData);
}

void TutorialUI::ShowNext() { i_objNext->SetActive(true); }

void TutorialUI::Hide() {
  // A battle may have been stopped for the step. It resumes at the speed its controller holds, or
  // at 1 where there is no controller; any scale other than 0 is left alone.
  if (engine::Time::timeScale() == 0.0f) {
    GameObject* o = GameObject::FindWithTag("GameController");
    const CGameController* c = o ? o->GetComponent<CGameController>() : nullptr;
    engine::Time::SetTimeScale(c ? c->m_fTimeScale : 1.0f);
  }
  // Two steps have a follow-up when they close: 304 opens the join panel and 2606 sends the
  // newcomer message with the player's name.
  const int id = m_tutorialInfo ? m_tutorialInfo->nTutorialId : 0;
  if (id == 304)
    if (GameObject* join = GameObject::Find("JoinManager")) join->SendMessage("ShowJoinPanel");
  if (id == 2606)
    CMessageManager::SendMessageToServer(CUserData::Instance().userInfoData.strName, ALARM_MESSAGE_TYPE::NEWBE);
  CGameManager::Instance().SetIsBackButtonLock(false);
  ++m_nGeneration;  // a step still appearing stays hidden
  m_isNext = false;
  m_isOverOpenLayer = false;
  // Touches and the camera are restored only when the overlay is up, so hiding it twice does not
  // undo the block twice.
  if (IsVisible()) {
    EnableCollision(true);
    ShowCamera(false);
  }
}

void TutorialUI::Update() {
  // Scaled frame time is 0 while the battle stands still, so the figure is moved on by real time
  // here.
  if (IsVisible() && engine::Time::timeScale() == 0.0f && i_skeletonNPC->skeleton())
    i_skeletonNPC->Advance(engine::Time::unscaledDeltaTime());
  // With nobody at the screen (a headless run) a step that waits for a tap takes it by itself
  // after a short wait, as a player would, so the tutorial does not hold the run.
  if (tavrik::AutoAnswer::enabled && IsVisible() && m_isNext && m_tutorialInfo &&
      m_tutorialInfo->nTutorialType != TutorialType::SP) {
    m_fUnattended += engine::Time::unscaledDeltaTime();
    if (m_fUnattended >= tavrik::AutoAnswer::kDelaySeconds) {
      m_fUnattended = 0.0f;
      // A line still being typed needs two taps, one to complete it and one to go on.
      if (IsTyping()) OnClickNext();
      OnClickNext();
      return;
    }
  } else {
    // The count starts afresh whenever no tap is awaited, so each step gets the full delay.
    m_fUnattended = 0.0f;
  }
  if (!IsVisible() || !IsTyping()) return;
  // The typewriter runs on real time, one character after another (whole UTF-8 sequences).
  m_fTypeClock += engine::Time::unscaledDeltaTime() * kTypeSpeed;
  while (m_fTypeClock >= 1.0f && IsTyping()) {
    m_fTypeClock -= 1.0f;
    // Passes the first byte of a character, and the loop after it the continuation bytes, so a
    // three-byte character moves the count by 3 and substr cuts at a character's edge.
    ++m_nTyped;
    while (m_nTyped < m_strText.size() && (static_cast<unsigned char>(m_strText[m_nTyped]) & 0xC0) == 0x80) ++m_nTyped;
  }
  i_labelText->SetText(m_strText.substr(0, m_nTyped));
  if (!IsTyping()) ShowNext();
}

// Places the label by its plate's size, falling back to its own when it has no plate. The edge is
// the sideways limit the plate is moved to when it would leave the canvas.
void TutorialUI::PlaceLabel(Label* label, int edge) {
  if (!label->gameObject().activeInHierarchy()) return;
  float x = static_cast<float>(m_nBox[0]);
  const Sprite* bg = label->gameObject().transform().childCount() > 0
                         ? label->gameObject().transform().GetChild(0)->gameObject().GetComponent<Sprite>()
                         : nullptr;
  // Above the box; when that would cover the lobby's header (or leave the screen), below it.
  constexpr float kHeaderBottom = 455.0f;
  const float halfHeight = (bg ? bg->height() : label->height()) * 0.5f;
  // A box at y 300, 100 high, puts the label at 395; a 50 high plate then ends at 420 and stays.
  // At y 350 it would end at 470, above 455, so the label goes below the box, to 255.
  float y = static_cast<float>(m_nBox[1]) + m_nBox[3] * 0.5f + 45.0f;
  if (y + halfHeight > kHeaderBottom) y = static_cast<float>(m_nBox[1]) - m_nBox[3] * 0.5f - 45.0f;
  const float s = (bg ? bg->width() : label->width()) * 0.5f;
  // With an edge of 350 and a plate 480 wide, a label too far right moves to x 110 and one too far
  // left to -110.
  if (x + s > kCanvasHalfWidth) x = edge - s;
  else if (x - s < -kCanvasHalfWidth) x = s - edge;
  label->transform().SetLocalPosition({x, y, 0});
}

// The position is worked out again each frame from m_nBox and the plate's present size. PlaceLabel
// passes over a label that is not active, so both can be called without asking for the step's
// type.
void TutorialUI::LateUpdate() {
  if (!IsVisible()) return;
  PlaceLabel(i_labelTouch, kCanvasHalfWidth);
  PlaceLabel(i_labelHL, kHighlightLabelEdge);
}

void TutorialUI::OnClickSkipAll() {
  ErrorPopupUI::Instance().Show("", Localization::Get("INTRO_SKIP_CONFIRM"), 2, &gameObject(), "OnSuccessSkip");
}

void TutorialUI::OnSuccessSkip() {
  // Hiding first gives back the key lock, the touches and a stopped time scale before the scene
  // changes.
  Hide();
  CGameManager::Instance().LoadScene("IntroScene", false);
}

// Without TESSAR_DEVELOPMENT_BUILD the body is empty, but the method stays so that the name bound
// above still resolves.
void TutorialUI::OnClickSkip() {
  // A tool of development builds, fixed when the client is built: no server value or stored
  // setting can turn it on in a release build.
#if TESSAR_DEVELOPMENT_BUILD
  const std::string scene = engine::SceneManager::Current().activeSceneName();
  if (scene != "LobbyScene") {
    ToastUI::Instance().Show(engine::ui::Format("ONLY USE LOBBYSCENE\n(CURRENT_SCENE : {0})", scene) +
                             std::string(18, '\n'));
    return;
  }
  UserInfo& u = CUserData::Instance().userInfoData;
  std::string command;
  // While the tutorial is on, a first quest M0 is replaced locally by M1, in progress and at zero,
  // before the command is built. Otherwise a backup text is saved that keeps the player's own
  // nStoryDone.
  if (u.isTutorial) {
    if (!u.questList.empty() && u.questList.front().questInfo && u.questList.front().questInfo->strId == "M0") {
      if (auto* row = CGameManager::Instance().GameData().dicMainQuestData.Find("M1")) {
        u.questList.front().questInfo = *row;
        u.questList.front().nStatus = QuestStatus::PROGRESS;
        u.questList.front().nData = 0;
      }
    }
    command = net::lobby::TutorialSuccessText(!MemberHandler::Instance().IsGuest(), false);
  } else {
    const std::string text = EncodeTutorialBackup(std::string(50, '1'), u.nStoryDone, std::string(50, '1'));
    command = net::backup::SaveText(text);
  }
  CWWWConnect::Instance().Connect(command, &gameObject(), "OnResultQASkip", "");
#endif
}

void TutorialUI::OnResultQASkip(const engine::Value&) {
  CSDKManager::Instance().SetEvent(SDKEvent::TUTORIAL_COMPLETE);
  // The status is cleared before the panels are refreshed, so they redraw for a player whose
  // tutorial is over. The manager is looked up anew, as the lobby may have closed before the reply
  // came.
  CUserData::Instance().SetTutorialStatus(false);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) {
    m->RefreshPanel();
    m->RefreshPlayerStatPanel();
  }
  Hide();
}
