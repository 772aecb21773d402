// The stamp check-in board, an overlay of the popup frame: a board of days, each day of logging
// in stamped by the server with its rewards. The G variant is bound to a calendar event (14
// days, "event.gconnect.main.php"); the N variant to none (30 days, "event.nconnect.main.php").
// Opened by the main screen's two stamp buttons and the benefits board.
#pragma once

#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/objects/Component.h"
#include "events/calendar/StampDay.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenScale;
}  // namespace engine::ui

namespace events {

class StampPopupUI : public OverlayPopupFrame<StampPopupUI> {
  ENGINE_COMPONENT(StampPopupUI, OverlayPopupFrame<StampPopupUI>)
 public:
  static constexpr const char* kMember = "StampPopupUI";
  static constexpr const char* kLayout = "UI/CommonStampPopupUIPrefab";
  static constexpr float kDepth = 9.5f;
  static constexpr int kDaysG = 14;
  static constexpr int kDaysN = 30;
  static void Bind(engine::ClassBinder<StampPopupUI>& b);

  void GetEventInfo();
  void GetNEventInfo();
  void ShowStampEventInfo(const std::string& answer);
  void ShowStampNEventInfo(const std::string& answer);
  void ErrorInfo(const std::string& answer);
  void OnClickClose();
  void OnClickBackButton();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  // Read by tests and screenshots.
  const std::vector<StampDay*>& days() const { return i_stampDays; }
  engine::ui::Label* dayCountLabel() const { return i_labelDayCount; }
  engine::ui::Sprite* titleTexture() const { return i_textureTitle; }
  engine::GameObject* page() const { return i_objStampEventInfo; }
  engine::GameObject* backButton() const { return backButtonObject; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<StampPopupUI>;

 private:
  // The board of the variant: 14 figure days, or 30 plain days.
  void MakeDays(bool thirty);
  void Fill(const std::string& answer, const char* listKey);

  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::ui::Sprite* i_textureTitle = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;  // the board's name on the title plate
  engine::ui::Label* i_labelDesc1 = nullptr;
  engine::ui::Label* i_labelDesc2 = nullptr;
  engine::ui::Label* i_labelDayCount = nullptr;
  std::vector<StampDay*> i_stampDays;
  engine::GameObject* i_objStampEventInfo = nullptr;
  engine::GameObject* i_objDays = nullptr;
  engine::GameObject* backButtonObject = nullptr;
  bool m_bThirty = false;  // the board holds 30-day cells
};

}  // namespace events
