/*
 * Builds and runs a popup page that picks a battle count and two yes/no options, then hands them
 * to the game manager. The options are loaded once, on the first enable, and live in the
 * component; each edit ends in Draw, which puts the state back on the widgets. A held plus or
 * minus button starts a press that Update carries on frame by frame until the release or the
 * maximum ends it. Start writes the settings before it confirms the popup, while Close writes
 * nothing to the game manager.
 */
#include "stage/info/StageAutoDetail.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A button part that reports its press and release.
class HoldPress : public Component, public TouchReceiver {
  // The plus and minus buttons are made without a click handler and carry this part instead, since
  // a hold needs both the press and the release. The page is looked up through its Ref at each
  // touch, so a touch after the page is gone does nothing.
  ENGINE_COMPONENT(HoldPress, Component)
 public:
  static void Bind(ClassBinder<HoldPress>&) {}
  Ref<StageAutoDetail> page;
  int direction = 0;
  void OnTouchPress(bool pressed) override {
    StageAutoDetail* p = page.Get();
    if (!p) return;
    if (!pressed) p->OnRelease();
    else if (direction > 0) p->OnPressPlus();
    else p->OnPressMinus();
  }
};

const char* Box(bool on) { return on ? "img_checkbox_on" : "img_checkbox_off"; }

}  // namespace

void StageAutoDetail::Bind(ClassBinder<StageAutoDetail>& b) {
  b.Method("OnClickStart", &StageAutoDetail::OnClickStart);
  b.Method("OnClickClose", &StageAutoDetail::OnClickClose);
}

void StageAutoDetail::Register() { PopupUI::RegisterMenu(PopupUI::PopupMenu::STAGE_AUTO, &StageAutoDetail::Make); }

GameObject* StageAutoDetail::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(PopupUI::MenuPath(PopupUI::PopupMenu::STAGE_AUTO), &parent);
  auto* d = panel->AddComponent<StageAutoDetail>();
  Ref<StageAutoDetail> self(d);
  auto call = [self](void (StageAutoDetail::*fn)()) {
    return [self, fn] {
      if (StageAutoDetail* s = self.Get()) (s->*fn)();
    };
  };
  layerui::MakeSprite("BG", panel, {0, 0, 0}, 560, 420, "popup_bg", Color::FromBytes(0x28, 0x2c, 0x38), 2);
  layerui::MakeLabel("Title", panel, {0, 170, 0}, 500, 40, 26, 4)->SetText(Localization::Get("STAGE_AUTO_TITLE"));
  d->i_labelCount = layerui::MakeLabel("Count", panel, {0, 80, 0}, 160, 50, 36, 4);
  d->i_buttonMinus = layerui::MakeButton("Minus", panel, {-150, 80, 0}, 80, 60, "-", nullptr, nullptr, 4);
  d->i_buttonPlus = layerui::MakeButton("Plus", panel, {150, 80, 0}, 80, 60, "+", nullptr, nullptr, 4);
  for (auto [button, dir] : {std::pair{d->i_buttonMinus, -1}, std::pair{d->i_buttonPlus, 1}}) {
    auto* hold = button->gameObject().AddComponent<HoldPress>();
    hold->page = self;
    hold->direction = dir;
  }
  d->i_spriteStamina = layerui::MakeButton("Stamina", panel, {-120, 0, 0}, 50, 50, "",
                                           call(&StageAutoDetail::OnClickStaminaOption), nullptr, 4)
                           ->gameObject()
                           .GetComponent<Sprite>();
  layerui::MakeLabel("StaminaText", panel, {40, 0, 0}, 260, 30, 18, 4)
      ->SetText(Localization::Get("STAGE_AUTO_STAMINA"));
  d->i_spriteLose = layerui::MakeButton("Lose", panel, {-120, -60, 0}, 50, 50, "",
                                        call(&StageAutoDetail::OnClickLoseOption), nullptr, 4)
                        ->gameObject()
                        .GetComponent<Sprite>();
  layerui::MakeLabel("LoseText", panel, {40, -60, 0}, 260, 30, 18, 4)->SetText(Localization::Get("STAGE_AUTO_LOSE"));
  layerui::MakeButton("Start", panel, {100, -150, 0}, 160, 60, "START", call(&StageAutoDetail::OnClickStart), nullptr,
                      4);
  layerui::MakeButton("Close", panel, {-100, -150, 0}, 160, 60, "CLOSE", call(&StageAutoDetail::OnClickClose), nullptr,
                      4);
  return panel;
}

void StageAutoDetail::OnEnable() {
  if (!m_isLoaded) Load();
  Draw();
}

void StageAutoDetail::Load() {
  m_isLoaded = true;
  const CGameManager& gm = CGameManager::Instance();
  // Zero leaves the default count of 10 in place; otherwise a stored 1 comes in as 2 and a stored
  // 2000 as 999.
  if (gm.m_nStageAutoMax != 0) m_nCount = std::clamp(gm.m_nStageAutoMax, kMinCount, m_nMaxCount);
  // The manager keeps the opposite sense of this tick box. WriteSettings turns it back with the
  // same inversion, so the two must change together.
  m_isLose = !gm.m_isStageAutoLose;
  m_isStamina = gm.m_isStageAutoStamina;
}

void StageAutoDetail::Draw() {
  if (i_labelCount) i_labelCount->SetText(std::to_string(m_nCount));
  if (i_buttonMinus) i_buttonMinus->SetEnabled(m_nCount > kMinCount);
  if (i_buttonPlus) i_buttonPlus->SetEnabled(m_nCount < m_nMaxCount);
  if (i_spriteLose) i_spriteLose->SetSpriteName(Box(m_isLose));
  if (i_spriteStamina) i_spriteStamina->SetSpriteName(Box(m_isStamina));
}

void StageAutoDetail::Step(int by) {
  // The sign comes from the held button and the size from the caller. The clamp lets a big step
  // land on the bound, so 997 plus 10 gives 999.
  m_nCount = std::clamp(m_nCount + m_nDirection * by, kMinCount, m_nMaxCount);
  Draw();
  if (m_nDirection > 0 && m_nCount >= m_nMaxCount) m_nDirection = 0;
}

void StageAutoDetail::Press(int direction) {
  OnRelease();
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_nDirection = direction;
  m_nFrame = 0;
  // +1 at once; then +1 after waits of 30, 15, 7 and 3 frames, then a step every frame.
  Step(1);
  m_nWait = 30;
  m_nNextAt = m_nWait;
}

void StageAutoDetail::OnPressPlus() { Press(1); }
void StageAutoDetail::OnPressMinus() { Press(-1); }
void StageAutoDetail::OnRelease() { m_nDirection = 0; }

void StageAutoDetail::Update() {
  if (m_nDirection == 0) return;
  ++m_nFrame;
  if (m_nFrame < m_nNextAt) return;
  // Worked from a count of 10 with plus held: 11 at the press, then 12, 13, 14 and 15 at frames
  // 30, 45, 52 and 55. There the wait of 3 halves to 1, which is below 3 and becomes 0, so frame
  // 56 takes the first big step, to 20.
  if (m_nWait > 0) {
    Step(1);
    m_nWait /= 2;
    if (m_nWait < 3) m_nWait = 0;
    m_nNextAt = m_nFrame + (m_nWait > 0 ? m_nWait : 1);
  } else {
    // Above 500 the steps double, in both directions: 501 goes to 511 or 491, while 500 goes to
    // 505 or 495.
    Step(m_nCount < 501 ? 5 : 10);
    m_nNextAt = m_nFrame + 1;
  }
}

void StageAutoDetail::OnClickLoseOption() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_isLose = !m_isLose;
  Draw();
}

void StageAutoDetail::OnClickStaminaOption() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_isStamina = !m_isStamina;
  Draw();
}

void StageAutoDetail::OnClickStart() {
  OnRelease();
  // The settings must be stored before OnPressOk, because the popup's OK runs the panel's auto
  // start.
  WriteSettings(m_nCount, m_isStamina, m_isLose);
  PopupUI::Instance().OnPressOk();
}

void StageAutoDetail::WriteSettings(int count, bool isStamina, bool isLose) {
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = true;
  gm.m_nStageAutoCount = 1;
  gm.m_nStageAutoMax = count;
  gm.m_isStageAutoStamina = isStamina;
  gm.m_isStageAutoLose = !isLose;
}

void StageAutoDetail::OnClickClose() {
  OnRelease();
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().OnPressCancel();
}
