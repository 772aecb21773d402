// The thin bar at the top of the lobby that slides world notices across the screen (another
// player's lucky draw, a legendary weapon) beside the device's clock and battery level. One bar
// for the process, made on first use and kept across scenes; the world-notice manager drives it
// through its notice-bar interface (Init when it starts, Show per offer, Hide when it stops).
// It takes no touches: what lies under it stays playable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "net/services/BatteryLevel.h"

namespace gacha {

class GachaAlertUI : public engine::Component {
  ENGINE_COMPONENT(GachaAlertUI, engine::Component)
 public:
  static constexpr const char* kLayout = "UI/CommonGachaAlertUIPrefab";
  static constexpr float kDepth = 12.0f;  // above the lobby and its popups, below the alert banner
  static constexpr int kSegments = 5;     // battery segments, lit from the first
  static constexpr int kSlideGroup = 1;   // the tween group of the slide
  static constexpr float kSlideSeconds = 14.0f;
  static constexpr float kSlideFromX = 1100.0f;  // the message enters at the right and leaves at the left
  static constexpr float kWideAspect = 0.49f;    // width / height from which the clock sits inside the bar
  static void Bind(engine::ClassBinder<GachaAlertUI>& b);

  // The bar: the known one, else one found in the scenes, else a new one (active, kept across
  // scenes).
  static GachaAlertUI& Instance();
  static bool HasInstance() { return static_cast<bool>(m_instance); }
  // Forgets the bar and destroys its object.
  static void Kill();

  // Shows the bar with an empty message, places the clock and battery by the screen's shape and
  // starts the clock anew.
  void Init();
  // False while a message still slides (nothing changes); true without showing anything for an
  // empty text; otherwise slides the text (shown as written: colour marks in names stay text).
  bool Show(const std::string& text);
  // The end of the slide: the bar takes the next message.
  void OnFinishedMove();
  // Hides the bar and empties the message; a slide under way still holds the bar until Init.
  void Hide();

  // The battery level in percent: 100 without a battery or when the device's answer fails
  // (logged), 50 when the device gives no level or scale. The device is asked again once its
  // last answer is a few seconds old (BatteryLevel::ReadKept).
  static float GetBatteryLevel();
  // The percent of one reading (50 without level or scale).
  static float LevelOf(const services::BatteryReading& reading);
  // Segments lit at a level: none below 5, else one per whole 25 plus one.
  static int LitSegments(float level);
  // Whether a screen of this width / height places the clock inside the bar.
  static bool IsWide(float aspect) { return aspect >= kWideAspect; }

  bool isSliding() const { return m_bShow; }
  // Where the sliding message can be seen (world units): beside the clock, never under it.
  engine::render::Rect MessageWindow() const;
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objClockPanel = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  std::vector<engine::GameObject*> i_objBatteryList;
  engine::GameObject* i_objBattery = nullptr;
  engine::GameObject* i_objGuide = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Routine RefreshTime();
  void DrawClock();
  // Fits the message's window and the clock's backdrop to the placement of the clock.
  void PlaceMessageWindow(bool wide);

  inline static engine::Ref<GachaAlertUI> m_instance;
  bool m_bShow = false;  // a message is sliding
  engine::RoutineHandle m_clock;
  engine::GameObject* m_slide = nullptr;       // carries the message label and its slide tween
  engine::ui::Panel* m_messageClip = nullptr;  // clips the message to its window
  engine::ui::Sprite* m_clockBox = nullptr;    // the clock panel's backdrop in the bar
  // The minute the clock shows (of the local date, since 1970) and the text written for it.
  bool m_hasClockMinute = false;
  std::int64_t m_clockMinute = 0;
  std::string m_clockText;
};

}  // namespace gacha
