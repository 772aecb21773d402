/*
 * Builds and runs the page that reveals the defence-war rewards one after another. SetItems fills
 * the cells and raises m_bSetInfo, which the ShowGachaItem routine started by OnEnable waits for,
 * so the page is activated first and filled afterwards. That routine and FinishedCardSet both lead
 * to StartBonus, whose flag lets the ending run once per draw. ShowGachaResult then plays the
 * banner, applies the bonus to the cells and brings in the end buttons. A skip only raises the
 * global time scale, which the ending and OnDisable set back to 1.
 */
#include "gacha/results/AwarGachaResultDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/RevealRules.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
constexpr const char* kArea = "defence war draw";
constexpr float kSkipScale = 5.0f;

// Builds a hidden banner and hands its text label back through `label`. The tween shrinks it from
// 1.4 to full size; it stays disabled until Replay starts it, and it follows the time scale, so a
// skip shortens it too.
GameObject* Banner(const char* name, GameObject* parent, Label** label, Color tint) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition({0, -170, 0});
  layerui::MakeSprite("Back", g, {0, 0, 0}, 620, 90, "gacha_bonus_bg", tint, 14);
  *label = layerui::MakeLabel("Text", g, {0, 0, 0}, 600, 60, 34, 15, Color::FromBytes(0xff, 0xf0, 0xa0));
  auto* pop = g->AddComponent<TweenScale>();
  pop->from = {1.4f, 1.4f, 1.0f};
  pop->to = {1.0f, 1.0f, 1.0f};
  pop->duration = 0.25f;
  pop->ignoreTimeScale = false;
  pop->SetEnabled(false);
  g->SetActive(false);
  return g;
}

// Rewinds before playing, because the banner object is reused from draw to draw and its tween may
// still stand at its end.
void Replay(GameObject* banner) {
  if (auto* t = banner->GetComponent<TweenScale>()) {
    t->ResetToBeginning();
    t->PlayForward();
  }
}
}  // namespace

void AwarGachaResultDetail::Bind(ClassBinder<AwarGachaResultDetail>& b) {
  b.Method("OnClickNext", &AwarGachaResultDetail::OnClickNext);
  b.Method("OnClickSkip", &AwarGachaResultDetail::OnClickSkip);
  b.Method("OnClickRetry", &AwarGachaResultDetail::OnClickRetry);
  b.Method("OnClickCombineNext", &AwarGachaResultDetail::OnClickCombineNext);
  b.Method("FinishedCardSet", &AwarGachaResultDetail::FinishedCardSet);
}

// Builds the page once and leaves it inactive, since activating it is what starts the reveal. The
// click handlers hold a Ref and look the page up at each click, so a click that finds no page does
// nothing.
AwarGachaResultDetail* AwarGachaResultDetail::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("AwarGachaResultDetail", &parent);
  auto* p = o->AddComponent<AwarGachaResultDetail>();
  Ref<AwarGachaResultDetail> self(p);
  auto call = [self](void (AwarGachaResultDetail::*fn)()) {
    return [self, fn] {
      if (AwarGachaResultDetail* page = self.Get()) (page->*fn)();
    };
  };
  // The whole page takes the skip; the buttons lie over it.
  Sprite* back = layerui::MakeSprite("Backdrop", o, {0, 0, 0}, 760, 1320, "gacha_result_catcher",
                                     Color::FromBytes(0x14, 0x12, 0x24), 1);
  back->SetTouchable(true);
  back->gameObject().AddComponent<Button>()->AddOnClick(call(&AwarGachaResultDetail::OnClickSkip));
  layerui::MakeLabel("Title", o, {0, 470, 0}, 560, 56, 36, 4, Color::FromBytes(0xff, 0xe0, 0x70))
      ->SetText(Localization::Get("AWAR_GACHA_RESULT_TITLE"));

  GameObject* gridObject = GameObject::Create("Grid", o);
  // This is the place of a full row: five cells 132 apart span four steps, and half of 528 is 264.
  // SetItems moves it for shorter rows.
  gridObject->transform().SetLocalPosition({-264, 250, 0});
  auto* grid = gridObject->AddComponent<Grid>();
  grid->cellWidth = 132.0f;
  grid->cellHeight = 170.0f;
  grid->maxPerLine = 5;
  grid->hideInactive = false;  // a cell keeps its place while it waits for its turn
  grid->repositionOnStart = false;
  if (const auto& make = LobbyHooks::Current().neighbours.awarGachaItems) {
    for (int i = 0; i < kCells; ++i)
      if (gameui::AwarGachaItem* cell = make(*gridObject, i)) p->i_gachaOptionCard.push_back(cell);
  } else {
    log::Warning(kArea, "no defence-war reward cells are installed; the page draws none");
  }
  grid->Reposition();

  p->i_objGreatBonus = Banner("GreatBonus", o, &p->i_labelGreatBonus, Color::FromBytes(0x60, 0xa0, 0xff));
  p->i_objPerfectBonus = Banner("PerfectBonus", o, &p->i_labelPerfectBonus, Color::FromBytes(0xff, 0xb0, 0x40));

  p->i_objNext = GameObject::Create("NextGroup", o);
  p->i_objNext->transform().SetLocalPosition({0, -470, 0});
  layerui::MakeButton("Next", p->i_objNext, {0, 0, 0}, 280, 90, Localization::Get("BASIC_CLOSE"),
                      call(&AwarGachaResultDetail::OnClickNext), nullptr, 20);

  GameObject* end = GameObject::Create("EndButtons", o);
  end->transform().SetLocalPosition({0, -470, 0});
  Label* caption = nullptr;
  layerui::MakeButton("Retry", end, {-160, 0, 0}, 280, 90, Localization::Get("AWAR_GACHA_RETRY"),
                      call(&AwarGachaResultDetail::OnClickRetry), &caption, 20);
  caption->gameObject().transform().SetLocalPosition({0, 14, 0});
  caption->SetHeight(40);
  layerui::MakeSprite("Gem", end, {-200, -22, 0}, 28, 28, "icon_gem", Color::White(), 22);
  p->i_labelRetryPrice = layerui::MakeLabel("Price", end, {-140, -22, 0}, 110, 30, 22, 22);
  layerui::MakeButton("Exit", end, {160, 0, 0}, 280, 90, Localization::Get("GACHA_EXIT"),
                      call(&AwarGachaResultDetail::OnClickNext), nullptr, 20);
  // The end buttons are shown, hidden and tested through this tween's object, so the page keeps no
  // separate pointer to their group.
  p->i_tweenExitGacha = reveal::AppearTween(end);
  end->SetActive(false);
  o->SetActive(false);
  return p;
}

bool AwarGachaResultDetail::endButtonsShown() const { return i_tweenExitGacha->gameObject().activeInHierarchy(); }

void AwarGachaResultDetail::OnEnable() { StartRoutine(ShowGachaItem()); }

// Lowering m_bSetInfo makes the next activation wait for a new SetItems instead of replaying the
// old draw. The time scale is global, so a page closed in the middle of a skip must give it back
// here.
void AwarGachaResultDetail::OnDisable() {
  m_bSetInfo = false;
  Time::SetTimeScale(1.0f);
}

void AwarGachaResultDetail::SetItems(const std::vector<std::string>& items, int nBonus, int nNextPrice,
                                     GameObject* awarInfoPanel) {
  m_bSkipLock = false;
  m_bBonusStarted = false;
  m_nBonus = nBonus;
  m_nNextPrice = nNextPrice;
  m_awarInfoPanel = awarInfoPanel;
  m_items = items;
  // Cutting the list to the number of cells keeps m_nItemCount within i_gachaOptionCard, and the
  // routines index the cells without a check of their own. With no cells installed the count
  // becomes 0 and the show goes on to its buttons.
  if (m_items.size() > i_gachaOptionCard.size()) {
    log::Info(kArea, Format("{0} rewards drawn; the page shows the first {1}", static_cast<int>(m_items.size()),
                            static_cast<int>(i_gachaOptionCard.size())));
    m_items.resize(i_gachaOptionCard.size());
  }
  i_objNext->SetActive(true);
  reveal::ResetTween(i_tweenExitGacha);
  i_tweenExitGacha->gameObject().SetActive(false);
  i_objGreatBonus->SetActive(false);
  i_objPerfectBonus->SetActive(false);
  i_labelRetryPrice->SetText(Format("x{0}", nNextPrice));
  // Cells past the draw are hidden as well, or a draw of three after one of ten would still show
  // seven old rewards.
  for (std::size_t i = 0; i < i_gachaOptionCard.size(); ++i) {
    gameui::AwarGachaItem* cell = i_gachaOptionCard[i];
    if (i < m_items.size()) cell->SetItemInfo(m_items[i], nBonus);
    cell->gameObject().SetActive(false);
  }
  // The row of rewards stands centred.
  const int perLine = std::min(static_cast<int>(m_items.size()), 5);
  // A step is 132 wide, so each cell beyond the first shifts the row left by 66. Three rewards put
  // the parent at x = -132 and the cells at -132, 0 and 132; a second line keeps the offset of a
  // full first one.
  if (engine::Transform* grid = i_gachaOptionCard.empty() ? nullptr : i_gachaOptionCard.front()->transform().parent())
    grid->SetLocalPosition({-(perLine - 1) * 66.0f, 250, 0});
  // Nothing suspends between this line and the next, so the waiting routine finds the item count
  // set when it resumes.
  m_bSetInfo = true;
  m_nItemCount = static_cast<int>(m_items.size());
}

// At normal speed ten rewards take 0.5 + 10 * 0.5 + 3.5 = 9 seconds before the bonus, unless
// FinishedCardSet starts it earlier.
Routine AwarGachaResultDetail::ShowGachaItem() {
  while (!m_bSetInfo) co_await NextFrame();
  co_await WaitSeconds(0.5f);
  for (int i = 0; i < m_nItemCount; ++i) {
    i_gachaOptionCard[i]->gameObject().SetActive(true);
    CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
    co_await WaitSeconds(0.5f);
  }
  co_await WaitSeconds(3.5f);
  StartBonus();
}

// Starts the bonus as soon as each shown cell reports its end, which can cut the 3.5 s hold short.
// A single unfinished cell makes the call do nothing.
void AwarGachaResultDetail::FinishedCardSet() {
  for (int i = 0; i < m_nItemCount; ++i)
    if (!i_gachaOptionCard[i]->IsEnd()) return;
  StartBonus();
}

void AwarGachaResultDetail::StartBonus() {
  // Two paths arrive here. Without this flag the cells would get ShowBonus twice and the ending
  // would play twice.
  if (m_bBonusStarted) return;
  m_bBonusStarted = true;
  StartRoutine(ShowGachaResult());
}

Routine AwarGachaResultDetail::ShowGachaResult() {
  co_await WaitSeconds(0.5f);
  if (m_nBonus == 1) {
    i_objGreatBonus->SetActive(true);
    Replay(i_objGreatBonus);
    i_labelGreatBonus->SetText(Localization::Get("AWAR_GACHA_GREAT_BONUS"));
    CSoundManager::Instance().PlayUISound(UISound::TRAINING_GREAT);
  } else if (m_nBonus == 2) {
    i_objPerfectBonus->SetActive(true);
    Replay(i_objPerfectBonus);
    i_labelPerfectBonus->SetText(Localization::Get("AWAR_GACHA_PERPECT_BONUS"));
    CSoundManager::Instance().PlayUISound(UISound::TRAINING_PERFECT);
  }
  co_await WaitSeconds(0.5f);
  // A draw without a bonus leaves out this step and its half second.
  if (m_nBonus >= 1) {
    for (int i = 0; i < m_nItemCount; ++i) i_gachaOptionCard[i]->ShowBonus();
    co_await WaitSeconds(0.5f);
  }
  i_tweenExitGacha->gameObject().SetActive(true);
  i_tweenExitGacha->PlayForward();
  i_objNext->SetActive(false);
  Time::SetTimeScale(1.0f);
  m_bSkipLock = false;
  // With m_bSetInfo down OnClickSkip refuses, so the time scale stays at 1 even though the skip
  // lock has just been released.
  m_bSetInfo = false;
}

// Takes one skip per draw: the lock holds until the ending, and a tap before the data is set or
// after the ending is only logged.
void AwarGachaResultDetail::OnClickSkip() {
  if (m_bSkipLock || !m_bSetInfo) {
    log::Trace(kArea, "skip already asked, or nothing left to hurry");
    return;
  }
  m_bSkipLock = true;
  Time::SetTimeScale(kSkipScale);
}

void AwarGachaResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  GachaPopupUI::Instance().Hide();
}

// The panel is held by Ref and may be gone by now; the default handler accepts null and logs it.
// The page itself stays open here.
void AwarGachaResultDetail::OnClickRetry() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  AwarRetry()(m_awarInfoPanel.Get());
}

void AwarGachaResultDetail::OnClickCombineNext() {
  log::Info(kArea, "CardCombineUI.UnLock: no combine popup holds this page");
  gameObject().SetActive(false);
}

// Returns a reference to one shared handler, so assigning to the result replaces the retry for
// each later click. The default passes the request on to the panel by method name.
AwarInfoPanelRetry& AwarRetry() {
  static AwarInfoPanelRetry retry = [](GameObject* panel) {
    if (!panel) {
      log::Info("defence war draw", "AWarInfoPanel.OnClickAwarGacha: no defence-war panel to draw again");
      return;
    }
    panel->SendMessage("OnClickAwarGacha", {}, false);
  };
  return retry;
}

}  // namespace gacha
