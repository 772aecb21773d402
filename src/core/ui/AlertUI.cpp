/*
 * Builds the banner once, then plays queued texts through a single routine. Normal and important
 * texts wait in separate lists, and showing the important ones first moves them to the end of the
 * normal list, which the routine reads. m_isStatus tells whether the routine runs, so a second one
 * is not started. Texts added while it runs are picked up on a later round.
 */
#include "core/ui/AlertUI.h"

#include "core/assets/CSoundManager.h"
#include "core/base/CoreHooks.h"
#include "core/ui/LayerWidgets.h"

using namespace engine;
using namespace engine::ui;

void AlertUI::Awake() {
  GameObject::DontDestroyOnLoad(&gameObject());
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* banner = GameObject::Create("Banner", &cam->gameObject());
  banner->transform().SetLocalPosition({0, kHiddenY, 0});
  i_tweenPosition = banner->AddComponent<TweenPosition>();
  // At 596 the 86-unit banner covers 553 to 639, just under the 640 edge of a 1280-unit screen; at
  // 690 its lower edge is at 647, out of sight.
  i_tweenPosition->from = {0, kHiddenY, 0};
  i_tweenPosition->to = {0, kShownY, 0};
  i_tweenPosition->duration = 0.25f;
  i_tweenPosition->ignoreTimeScale = false;
  layerui::MakeSprite("BG", banner, {0, 0, 0}, 700, kBannerHeight, "alert_bg", Color::FromBytes(0x1c, 0x26, 0x40), 0);
  // Two lines at full size; the two texts of a long queue shrink to fit.
  i_labelDesc = layerui::MakeLabel("Desc", banner, {0, 0, 0}, 660, kBannerHeight - 10, 26, 2);
}

// HasInstance is asked first, so Instance() is not called when no banner exists.
bool AlertUI::IsIdle() { return !HasInstance() || !Instance().isPlaying(); }

void AlertUI::Add(const std::string& strDesc, bool isImportant) {
  (isImportant ? m_strAlertImportantList : m_strAlertList).push_back(strDesc);
}

void AlertUI::StartLoop() {
  if (!IsVisible()) ShowCamera(true);
  if (!m_isStatus) StartRoutine(CO_Play());
}

void AlertUI::Show(bool isImportant) {
  if (isImportant) {
    // The hook runs even when no important text is waiting.
    if (const auto& onImportantShown = CoreHooks::Current().onImportantShown) onImportantShown();
    m_strAlertList.insert(m_strAlertList.end(), m_strAlertImportantList.begin(), m_strAlertImportantList.end());
    m_strAlertImportantList.clear();
  }
  if (!m_strAlertList.empty()) StartLoop();
}

void AlertUI::Show(const std::string& strDesc) {
  if (!IsVisible()) ShowCamera(true);
  m_strAlertList.push_back(strDesc);
  if (!m_isStatus) StartRoutine(CO_Play());
}

Routine AlertUI::CO_Play() {
  m_isStatus = true;
  while (true) {
    if (m_strAlertList.empty()) {
      m_isStatus = false;
      ShowCamera(false);
      co_return;
    }
    if (m_isRefreshCall || m_isStatRefreshCall) {
      const CoreHooks& hooks = CoreHooks::Current();
      if (const auto& refresh = m_isRefreshCall ? hooks.refreshLobbyPanel : hooks.refreshPlayerStats) refresh();
      m_isRefreshCall = m_isStatRefreshCall = false;
    }
    // Three texts play as a joined pair and then one alone; two play one by one. The choice is
    // kept in joined, so texts added during the wait do not raise the number removed.
    const bool joined = m_strAlertList.size() > 2;
    const std::string text = joined ? m_strAlertList[0] + "\n\n" + m_strAlertList[1] : m_strAlertList[0];
    i_labelDesc->SetText(text);
    m_shown.push_back(text);
    i_tweenPosition->PlayForward();
    CSoundManager::Instance().PlayUISound(UISound::ALERT);
    co_await WaitSeconds(kShowSeconds);
    i_tweenPosition->PlayReverse();
    // Only the texts shown leave the queue; a StopAndClear meanwhile leaves nothing to remove.
    const std::size_t shown = std::min<std::size_t>(joined ? 2 : 1, m_strAlertList.size());
    m_strAlertList.erase(m_strAlertList.begin(), m_strAlertList.begin() + static_cast<std::ptrdiff_t>(shown));
    // The 0.8 second gap outlasts the 0.25 second slide, so the banner is out before the next text
    // is set or the camera goes off.
    co_await WaitSeconds(kGapSeconds);
  }
}
