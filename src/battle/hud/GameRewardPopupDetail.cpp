/*
 * Plays the reward picking: tokens are opened one at a time until a bomb or the win limit ends it.
 * SetDrops takes the list of codes and resets the counters; m_nValue then walks that list, so a
 * token's content depends on the order of opening, not on its place. Taps and the automatic picker
 * SelectAuto both end in OnProcessTessar, which records wins on the controller. OpenAll turns the
 * remaining tokens over and shows Next, and OnClickNext hands on to the callback or the controller
 * and hides the popup.
 */
#include "battle/hud/GameRewardPopupDetail.h"

#include <cstdlib>
#include "battle/hud/BattleHooks.h"

#include "battle/controller/CGameController.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "gameui/popups/DropTessarScript.h"
#include "net/services/CSDKManager.h"
#include "net/services/HapticHandler.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kRevealDelay = 1.0f;
constexpr float kTapBonusSeconds = 5.0f;

// These letters must stay in step with the cases of OpenFace: one missing there would count as a
// win and show a bomb.
bool IsWinCode(char letter) {
  switch (letter) {
    case 'H':
    case 'C':
    case 'G':
    case 'P':
    case 'J':
    case 'O':
    case 'W': return true;
    default: return false;
  }
}

// The number after the letter: "C500" gives 500, while "C" alone or a rest that does not begin
// with a number gives 0.
int Amount(const std::string& code) { return code.size() > 1 ? std::atoi(code.c_str() + 1) : 0; }

// The face of a code; a notice only for an option card that is won.
void OpenFace(DropTessarScript& t, const std::string& code, bool notice) {
  const std::string rest = code.size() > 1 ? code.substr(1) : std::string();
  switch (code.empty() ? '\0' : code[0]) {
    case 'H': t.SetHeroTessar(Amount(code), true, 0); break;
    case 'C': t.SetCoinTessar(Amount(code)); break;
    case 'G': t.SetGemTessar(Amount(code)); break;
    case 'P': t.SetItemTessar(rest, 1.0f); break;
    case 'J': t.SetPieceTessar(rest, 1.0f); break;
    case 'W':
      t.SetWeaponTessar(rest, 1.0f, false);
      // The weapon's own effect is started here, so the callers leave out ShowSuccessEffect for
      // 'W'.
      t.ShowSuccessWeaponEffect();
      break;
    case 'O': t.SetOptionCardTessar(code, notice); break;
    default: t.SetBomb(); break;
  }
}

void ShowTutorial(int nId) {
  engine::Time::SetTimeScale(0.0f);
  if (IBattleOverlay* o = BattleHooks::TutorialOverlay()) o->Show(nId);
}

}  // namespace

void GameRewardPopupDetail::Awake() { Build(); }

void GameRewardPopupDetail::Build() {
  if (!dropTessars.empty()) return;
  GameObject* root = &gameObject();
  // The screen draws over the whole HUD; inside it the token cells lie over its board.
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  // The shade takes the touches meant for the battle below.
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 0.55f), 1)
      ->SetTouchable(true);
  layerui::MakeSprite("Board", root, {0, 0, 0}, 600, 620, "popup_board", Color::FromBytes(0x1c, 0x22, 0x33), 2);
  layerui::MakeLabel("Title", root, {0, 250, 0}, 520, 60, 40, 42, Color::FromBytes(0xff, 0xd8, 0x6b))
      ->SetText("REWARD");
  i_labelDesc = layerui::MakeLabel("Desc", root, {0, 190, 0}, 540, 50, 26, 42, Color::FromBytes(0xe8, 0xec, 0xf4));
  i_labelDesc->SetText("Open the tokens: a bomb ends the picking");
  for (int i = 0; i < kTokens; ++i) {
    GameObject* cell = GameObject::Create("Tessar", root);
    cell->transform().SetLocalPosition({-170.0f + 170.0f * (i % 3), i < 3 ? 70.0f : -90.0f, 0});
    auto* t = cell->AddComponent<DropTessarScript>();
    t->onClick = [this](DropTessarScript& tapped) { OnClickTessar(tapped); };
    dropTessars.push_back(t);
  }
  i_objNext = &layerui::MakeButton("Next", root, {0, -230, 0}, 240, 80, "NEXT", [this] {
                 OnClickNext();
               })->gameObject();
  i_objNext->SetActive(false);
}

void GameRewardPopupDetail::OnEnable() {
  // Looked up afresh at each enabling. Without a controller the popup still works, but wins are
  // not recorded and the stage comes from CGameManager.
  GameObject* o = GameObject::FindWithTag("GameController");
  m_gameController = o ? o->GetComponent<CGameController>() : nullptr;
}

void GameRewardPopupDetail::SetDrops(const std::vector<std::string>& drops) {
  if (i_objNext) i_objNext->SetActive(false);
  m_isFail = false;
  m_nValue = 0;
  m_nSuccessCount = 0;
  // A later picking in the same scene reports only the currencies it wins itself.
  m_isCoin = false;
  m_isGem = false;
  m_listDropList = drops;
  // An empty list shows no tokens, only Next; a shorter one shows every token, the codes it
  // lacks reading bombs.
  for (DropTessarScript* t : dropTessars) {
    t->gameObject().SetActive(!drops.empty());
    t->SetNone();
  }
  engine::log::Trace("battle", "reward popup with " + std::to_string(ShownTokens()) + " tokens");
  if (drops.empty() && i_objNext) i_objNext->SetActive(true);
  const auto& stage = m_gameController ? m_gameController->CurrentStageInfo()
                                       : CGameManager::Instance().m_currentStageInfo;
  if (CUserData::Instance().userInfoData.isTutorial && CUtils::GetMainQuest().nData <= 1600 && stage &&
      stage->nId == 1011)
    ShowTutorial(1601);
  // With an empty list SelectAuto passes over the hidden tokens and presses Next after 1.5 + 2 =
  // 3.5 s.
  if (CGameManager::Instance().m_isStageAuto) StartRoutine(SelectAuto());
}

std::string GameRewardPopupDetail::CodeAt(int n) const {
  return n >= 0 && n < static_cast<int>(m_listDropList.size()) ? m_listDropList[static_cast<std::size_t>(n)]
                                                               : std::string();
}

bool GameRewardPopupDetail::IsRefused(const DropTessarScript& t) const {
  return m_isFail || t.m_isOpen || m_nSuccessCount >= kMaxWins || !t.gameObject().activeSelf();
}

int GameRewardPopupDetail::ShownTokens() const {
  int n = 0;
  for (const DropTessarScript* t : dropTessars) n += t->gameObject().activeSelf() ? 1 : 0;
  return n;
}

void GameRewardPopupDetail::OnClickTessar(DropTessarScript& t) {
  if (IsRefused(t)) return;
  // Holds the automatic picker back while it is counting down: a tap with 0.5 s left makes it 5.5
  // s. A refused tap has returned above and adds nothing.
  m_fWaitTime += kTapBonusSeconds;
  HapticHandler::Instance().OnClickWarnFeedback();
  OnProcessTessar(t);
}

void GameRewardPopupDetail::OnProcessTessar(DropTessarScript& t) {
  // Asked again because SelectAuto comes here directly, perhaps with a token the player has
  // already opened.
  if (IsRefused(t)) return;
  // With the list C100, X, G5 the first token opened, wherever it lies, holds 100 coins and the
  // second is a bomb; OpenAll then gives G5 to the first closed token and bombs to the rest.
  const std::string code = CodeAt(m_nValue);
  const char letter = code.empty() ? '\0' : code[0];
  if (IsWinCode(letter)) {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK, true);
    if (letter != 'W') t.ShowSuccessEffect();
    t.ShowSelectEffect();
    if (m_gameController) m_gameController->m_listGetTessar.push_back(code);
    ++m_nSuccessCount;
    if (letter == 'C') m_isCoin = true;
    if (letter == 'G') m_isGem = true;
    OpenFace(t, code, true);
  } else {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK_BOMB, true);
    t.ShowFailEffect();
    m_isFail = true;
    t.SetBomb();
    StartRoutine(OpenAll());
  }
  // OpenAll may have been started just above, but it waits before it reads m_nValue, so it begins
  // with the code after this one.
  ++m_nValue;
  // A bomb cannot also get here, since a pick at the win limit is refused, so one picking starts
  // OpenAll once.
  if (m_nSuccessCount == kMaxWins) StartRoutine(OpenAll());
}

engine::Routine GameRewardPopupDetail::OpenAll() {
  if (CUserData::Instance().userInfoData.isTutorial && CUtils::GetMainQuest().nData == 1605) {
    co_await engine::WaitSeconds(0.5f);
    ShowTutorial(1701);
  }
  co_await engine::WaitSeconds(kRevealDelay);
  // These tokens are shown, not won: neither the win count nor the controller's list changes, and
  // option cards get no notice.
  for (DropTessarScript* t : dropTessars) {
    if (t->m_isOpen || !t->gameObject().activeSelf()) continue;
    const std::string code = CodeAt(m_nValue);
    const char letter = code.empty() ? '\0' : code[0];
    if (!IsWinCode(letter)) t->ShowFailEffect();
    else if (letter != 'W') t->ShowSuccessEffect();
    OpenFace(*t, code, false);
    ++m_nValue;
  }
  if (i_objNext) i_objNext->SetActive(true);
}

// Counts down a member instead of waiting a fixed time, so OnClickTessar can lengthen it while it
// runs. Each call begins by overwriting what was left.
engine::Routine GameRewardPopupDetail::CountDown(float seconds) {
  m_fWaitTime = seconds;
  while (m_fWaitTime > 0.0f) {
    co_await engine::WaitFixedStep();
    m_fWaitTime -= engine::Time::fixedDeltaTime();
  }
}

engine::Routine GameRewardPopupDetail::SelectAuto() {
  co_await CountDown(1.5f);
  // Stops at the last token, whatever the list holds.
  for (std::size_t i = 0; i < dropTessars.size() && !m_isFail && m_nSuccessCount < kMaxWins; ++i) {
    if (!dropTessars[i]->gameObject().activeSelf()) continue;
    OnProcessTessar(*dropTessars[i]);
    co_await engine::WaitSeconds(0.1f);
  }
  // Leaves time to see the reveal. OpenAll normally turns the tokens over 1 s after the last pick,
  // and Next comes 0.1 + 2 = 2.1 s after it, so they are in view for about 1.1 s.
  co_await CountDown(2.0f);
  OnClickNext();
}

void GameRewardPopupDetail::OnClickNext() {
  // Both the player and SelectAuto can press Next; once the popup is hidden a second press does
  // nothing, so the currency events are not sent twice.
  if (!gameObject().activeInHierarchy()) return;
  if (m_isGem) CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_GEM, "STAGE_BONUS_GEM");
  if (m_isCoin) CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_COIN, "STAGE_BONUS_COIN");
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (onNext) onNext();
  else if (m_gameController) m_gameController->CheckQuest();
  gameObject().SetActive(false);
}
