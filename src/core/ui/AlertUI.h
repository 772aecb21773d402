// The sliding alert banner: plays queued texts one after another, two at a time while more
// than two wait, without blocking any input. The player model queues announcements into it;
// screens play the queue when they are ready. Kept across scenes until logout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"

class AlertUI : public ModalLayer<AlertUI> {
  ENGINE_COMPONENT(AlertUI, ModalLayer<AlertUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonAlertUIPrefab";
  static constexpr float kDepth = 15.0f;
  static constexpr float kShowSeconds = 1.5f;
  static constexpr float kGapSeconds = 0.8f;
  // The banner slides into the strip along the top edge of the 1280-unit design screen, above the
  // popups' frames (which stay within 550 units of the centre), so a popup opened with it keeps
  // its title readable: 86 units high, its centre at 596 in place and 690 (off screen) out.
  static constexpr int kBannerHeight = 86;
  static constexpr float kShownY = 596.0f;
  static constexpr float kHiddenY = 690.0f;

  // Playing the important queue runs CoreHooks::onImportantShown (the game data clears the
  // heroes' new marks).
  void Add(const std::string& strDesc, bool isImportant);
  void Show(bool isImportant);
  void Show(const std::string& strDesc);
  void SetRefreshCall() { m_isRefreshCall = true; }
  void SetStatRefreshCall() { m_isStatRefreshCall = true; }
  void Hide() { ShowCamera(false); }
  void StopAndClear() { m_strAlertList.clear(); }
  static void Kill() { KillInstance(); }

  const std::vector<std::string>& queue() const { return m_strAlertList; }
  const std::vector<std::string>& importantQueue() const { return m_strAlertImportantList; }
  bool isPlaying() const { return m_isStatus; }
  // True when no banner is on its way: none was made, or the queue has been played out and the
  // banner has left the screen.
  static bool IsIdle();
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  // Every banner text shown so far, in order (read by tests).
  const std::vector<std::string>& shownBanners() const { return m_shown; }

 protected:
  void Awake() override;

 private:
  void StartLoop();
  engine::Routine CO_Play();

  engine::ui::TweenPosition* i_tweenPosition = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  std::vector<std::string> m_strAlertList;
  std::vector<std::string> m_strAlertImportantList;
  bool m_isStatus = false;
  bool m_isRefreshCall = false;
  bool m_isStatRefreshCall = false;
  std::vector<std::string> m_shown;
};
