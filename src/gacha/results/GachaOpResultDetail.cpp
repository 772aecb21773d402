/*
 * Runs the reveal of a box of option cards on a page that is built once and reused. ShowResult
 * resets the page and starts ShowInfo, which fills the cells, fades in their area, reveals the
 * cards in order and at last frees the cells for taps. The skip state is shared between the taps
 * and that routine: m_isSkip keeps the speed up from card to card, m_skipLock is released for each
 * card, and m_isEnd marks the end of the show. The back key reaches OnClickNext through a short
 * delay.
 */
#include "gacha/results/GachaOpResultDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/RevealRules.h"
#include "lobby/CLobbyUIManager.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

using reveal::Group;

namespace {
constexpr const char* kGachaOpResultDetailArea = "option box";
constexpr float kGachaOpResultDetailSkipScale = 10.0f;

}  // namespace

void GachaOpResultDetail::Bind(ClassBinder<GachaOpResultDetail>& b) {
  b.Method("OnClickNext", &GachaOpResultDetail::OnClickNext);
  b.Method("OnClickExit", &GachaOpResultDetail::OnClickExit);
}

// Creates all ten cells up front and leaves the page inactive; a show only switches and fills
// them. The handlers look the page up through a Ref, so a click that finds no page is ignored.
GachaOpResultDetail* GachaOpResultDetail::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("GachaOpResultDetail", &parent);
  auto* p = o->AddComponent<GachaOpResultDetail>();
  Ref<GachaOpResultDetail> self(p);
  auto call = [self](void (GachaOpResultDetail::*fn)()) {
    return [self, fn] {
      if (GachaOpResultDetail* page = self.Get()) (page->*fn)();
    };
  };
  layerui::MakeSprite("Backdrop", o, {0, 0, 0}, 760, 1320, "gacha_result_catcher", Color::FromBytes(0x14, 0x12, 0x24),
                      1)
      ->SetTouchable(true);
  layerui::MakeLabel("Title", o, {0, 470, 0}, 560, 56, 36, 4, Color::FromBytes(0xff, 0xe0, 0x70))
      ->SetText(Localization::Get("GACHA_RESULT_TITLE"));

  p->i_objNextPanel = Group("NextPanel", o, {0, 0, 0});
  // This nearly invisible plate turns a tap on the page into a skip. It lies in NextPanel, which
  // stays inactive until the cells have appeared, so earlier taps cannot skip.
  Sprite* catcher = layerui::MakeSprite("Catcher", p->i_objNextPanel, {0, -120, 0}, 720, 1040, "gacha_result_catcher",
                                        Color{0, 0, 0, 0.02f}, 2);
  catcher->SetTouchable(true);
  catcher->gameObject().AddComponent<Button>()->AddOnClick(call(&GachaOpResultDetail::OnClickNext));

  const reveal::CellArea area = reveal::MakeCellArea(o, 100, 200.0f);
  p->i_objTessarInfo = area.info;
  p->i_tweenTessarInfo = area.appear;
  p->i_gridTessar = area.grid;
  for (int i = 0; i < kCells; ++i) p->i_tessar.push_back(GachaOpResult::Create(*area.cells, i));
  p->i_gridTessar->Reposition();

  p->i_objSkipNotice = reveal::MakeSkipNotice(o);

  p->i_objExit = Group("ExitGroup", o, {0, -470, 0});
  layerui::MakeButton("Exit", p->i_objExit, {0, 0, 0}, 300, 90, Localization::Get("GACHA_EXIT"),
                      call(&GachaOpResultDetail::OnClickExit), nullptr, 20);
  p->i_tweenExit = reveal::AppearTween(p->i_objExit);
  o->SetActive(false);
  return p;
}

// Expects the page to be active already, as GachaPopupUI does it. Ids beyond the tenth are
// dropped, because ShowInfo uses the list's length to index the cells.
void GachaOpResultDetail::ShowResult(const std::vector<std::string>& strOptions, GameObject* objGachaPanel) {
  m_skipLock = m_isSkip = m_isEnd = false;
  m_backPending = false;
  m_objGachaPanel = objGachaPanel;
  m_strOptions = strOptions;
  if (m_strOptions.size() > static_cast<std::size_t>(kCells)) {
    log::Info(kGachaOpResultDetailArea, Format("{0} cards in the box; the page shows the first {1}",
                                               static_cast<int>(m_strOptions.size()), kCells));
    m_strOptions.resize(kCells);
  }
  reveal::ResetTween(i_tweenTessarInfo);
  SetGachaButton();
  i_objNextPanel->SetActive(false);
  i_objTessarInfo->SetActive(false);
  i_objSkipNotice->SetActive(true);
  // An earlier show must stop before the new one starts, or two routines would reveal the same
  // cells.
  StopAllRoutines();
  StartRoutine(ShowInfo());
}

void GachaOpResultDetail::SetGachaButton() {
  i_objExit->SetActive(true);
  reveal::ResetTween(i_tweenExit);
}

Routine GachaOpResultDetail::ShowInfo() {
  Time::SetTimeScale(1.0f);
  const int count = static_cast<int>(m_strOptions.size());
  // Goes through all ten cells, not only the used ones, so that cells left over from a larger box
  // disappear.
  for (int i = 0; i < kCells; ++i) {
    GachaOpResult* cell = i_tessar[i];
    cell->gameObject().SetActive(i < count);
    if (i < count) cell->SetOption(CUtils::ParseInt(m_strOptions[i]));
  }
  co_await NextFrame();
  i_objTessarInfo->SetActive(true);
  i_gridTessar->Reposition();
  co_await WaitSeconds(0.5f);
  i_tweenTessarInfo->PlayForward();
  co_await WaitSeconds(1.0f);
  i_objNextPanel->SetActive(true);

  for (int i = 0; i < count; ++i) {
    m_skipLock = false;
    // A prism card's reveal puts the time scale back to 1, so a skip asked earlier has to be
    // applied again before each card.
    if (m_isSkip) Time::SetTimeScale(kGachaOpResultDetailSkipScale);
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    i_tessar[i]->Show();
    // Tests whether the id text begins with '4': "4102" holds for 2 s, "1402" for 0.5 s. The cell
    // makes its own choice with IsPrismOptionCard and waits 1.5 s before turning such a card, so
    // both tests must pick the same cards, or the next card starts while this one is still
    // covered.
    if (m_strOptions[i].rfind('4', 0) == 0) {
      co_await WaitSeconds(1.5f);
      co_await WaitSeconds(0.5f);
    } else {
      co_await WaitSeconds(0.5f);
    }
  }

  // Taps are let through only after the last card, and for all used cells together.
  for (int i = 0; i < count; ++i) i_tessar[i]->SetShowActive();
  i_objSkipNotice->SetActive(false);
  if (i_objExit->activeSelf()) i_tweenExit->PlayForward();
  Time::SetTimeScale(1.0f);
  AlertUI::Instance().Show(true);
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
  m_isEnd = true;
}

void GachaOpResultDetail::Update() {
  // m_backPending stands for a DelayedNext on its way, which lowers the flag again after 0.1 s,
  // just before it acts.
  if (reveal::BackKeyAsksNext(m_backPending)) StartRoutine(DelayedNext());
}

Routine GachaOpResultDetail::DelayedNext() {
  co_await WaitSeconds(0.1f);
  m_backPending = false;
  OnClickNext();
}

// Closing the popup may cut off ShowInfo in a skip or DelayedNext in its wait, so the speed and
// the pending flag are restored here and not left to those routines.
void GachaOpResultDetail::OnDisable() {
  Time::SetTimeScale(1.0f);
  m_backPending = false;
}

void GachaOpResultDetail::OnClickNext() {
  reveal::Next(m_isEnd, m_skipLock, m_isSkip, kGachaOpResultDetailSkipScale, kGachaOpResultDetailArea, "skip refused");
}

void GachaOpResultDetail::OnClickExit() { reveal::Exit(m_isEnd, kGachaOpResultDetailArea); }

}  // namespace gacha
