#include "gacha/side/GachaAlertUI.h"

#include <cstdint>

#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/VirtualScreen.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {

constexpr const char* kArea = "notice bar";
// The bar's middle below the screen's top edge: on wide screens a 26-unit strip along the top
// edge, over the header's margin; on narrow ones low enough for the clock and battery placed
// above it to stay on the screen.
constexpr float kWideBarDrop = 13.0f;
constexpr float kNarrowBarDrop = 45.0f;

// Wide screens: the battery and the clock sit at the right end of the bar.
constexpr Vec3 kWideBattery{282.5f, -0.5f, 0.0f};
constexpr Vec3 kWideClock{212.8f, -1.2f, 0.0f};
// Narrow screens: above the bar, the battery at the right, the clock at the left.
constexpr Vec3 kNarrowBattery{290.0f, 32.0f, 0.0f};
constexpr Vec3 kNarrowClock{-340.0f, 31.0f, 0.0f};

// The clock panel's backdrop on wide screens: from the clock label's left edge (212.8 - 30) to the
// battery's right edge (282.5 + 18), with a little room.
constexpr float kClockBoxLeft = 178.0f;
constexpr float kClockBoxRight = 306.0f;
// Where the message may be seen: on wide screens between the guide icon (its right edge at -332)
// and the clock panel, ending a clear gap before the panel so that a letter cut at the window's
// edge never looks as if it ran on under the clock; on narrow ones, where the clock and battery
// sit above the bar, the whole bar.
constexpr float kMessageLeft = -330.0f;
constexpr float kClockGap = 16.0f;
constexpr float kMessageRight = kClockBoxLeft - kClockGap;

// The last battery failure logged, so a broken reading is not logged once a second.
std::string& LastBatteryFailure() {
  static std::string text;
  return text;
}

}  // namespace

void GachaAlertUI::Bind(ClassBinder<GachaAlertUI>& b) {
  b.Method("OnFinishedMove", &GachaAlertUI::OnFinishedMove);
  b.Method("Hide", &GachaAlertUI::Hide);
}

GachaAlertUI& GachaAlertUI::Instance() {
  if (GachaAlertUI* live = m_instance.Get()) return *live;
  GachaAlertUI* found = GameObject::FindObjectOfType<GachaAlertUI>(true);
  if (!found) {
    GameObject* object = GameObject::Create(kLayout);
    object->transform().SetLocalPosition({0, 0, 0});
    found = object->AddComponent<GachaAlertUI>();  // its Awake builds the layout
  }
  found->gameObject().SetActive(true);
  m_instance = found;
  return *found;
}

void GachaAlertUI::Kill() {
  if (GachaAlertUI* live = m_instance.Get()) GameObject::Destroy(&live->gameObject());
  m_instance.Reset();
}

void GachaAlertUI::Awake() {
  GameObject::DontDestroyOnLoad(&gameObject());
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  cam->SetEventMask(0);  // the bar only shows; touches go to the screens under it

  i_objBody = GameObject::Create("Body", &cam->gameObject());
  i_objBody->transform().SetLocalPosition({0, render::kDesignHeight / 2.0f - kWideBarDrop, 0});
  layerui::MakeSprite("BG", i_objBody, {0, 0, 0}, 720, 26, "gacha_alert_bg", Color::FromBytes(0x10, 0x12, 0x1c, 0xd8),
                      0);

  // The message slides on its own object, two levels under the bar, so that passing the clock
  // is no overlap of the bar's own labels.
  GameObject* message = GameObject::Create("Message", i_objBody);
  m_messageClip = message->AddComponent<Panel>();
  m_messageClip->SetClipping(Clipping::SoftClip);
  m_messageClip->SetDepth(1);  // over the bar's backdrop
  PlaceMessageWindow(true);
  m_slide = GameObject::Create("Slide", message);
  m_slide->transform().SetLocalPosition({kSlideFromX, 0, 0});
  auto* slide = m_slide->AddComponent<TweenPosition>();
  slide->from = {kSlideFromX, 0, 0};
  slide->to = {-kSlideFromX, 0, 0};
  slide->duration = kSlideSeconds;
  slide->tweenGroup = kSlideGroup;
  slide->SetEnabled(false);
  Ref<GachaAlertUI> self(this);
  slide->AddOnFinished([self] {
    if (GachaAlertUI* bar = self.Get()) bar->OnFinishedMove();
  });
  i_labelDesc = layerui::MakeLabel("Desc", m_slide, {0, 0, 0}, 1400, 24, 20, 4, Color::FromBytes(0xff, 0xf0, 0xc0));
  i_labelDesc->SetOverflow(Overflow::ClampContent);
  i_labelDesc->SetMaxLineCount(1);

  i_objGuide = GameObject::Create("Guide", i_objBody);
  i_objGuide->transform().SetLocalPosition({-344, 0, 0});
  layerui::MakeSprite("Icon", i_objGuide, {0, 0, 0}, 24, 24, "main_side_notice", Color::White(), 6);

  i_objClockPanel = GameObject::Create("ClockPanel", i_objBody);
  m_clockBox = layerui::MakeSprite("BG", i_objClockPanel, {(kClockBoxLeft + kClockBoxRight) / 2.0f, 0, 0},
                                   static_cast<int>(kClockBoxRight - kClockBoxLeft), 26, "ticker_clock_bg",
                                   Color::FromBytes(0x24, 0x2a, 0x3c, 0xff), 5);
  i_labelTime = layerui::MakeLabel("Time", i_objClockPanel, kWideClock, 60, 24, 18, 7);

  i_objBattery = GameObject::Create("Battery", i_objClockPanel);
  i_objBattery->transform().SetLocalPosition(kWideBattery);
  layerui::MakeSprite("Frame", i_objBattery, {0, 0, 0}, 36, 16, "ticker_battery", Color::White(), 7);
  for (int i = 0; i < kSegments; ++i) {
    const std::string name = "Segment" + std::to_string(i);
    Sprite* cell = layerui::MakeSprite(name.c_str(), i_objBattery, {-12.0f + 6.0f * static_cast<float>(i), 0, 0}, 4, 10,
                                       "ticker_battery_cell", Color::White(), 8);
    i_objBatteryList.push_back(&cell->gameObject());
  }
  i_objBody->SetActive(false);
}

void GachaAlertUI::Init() {
  i_objBody->SetActive(true);
  i_labelDesc->SetText("");
  i_labelTime->SetText("00:00");
  i_labelTime->SetText("");
  m_bShow = false;

  const render::VirtualScreen& screen = render::CurrentScreen();
  const float aspect = static_cast<float>(screen.pixelWidth) / static_cast<float>(screen.pixelHeight);
  const float top = screen.height / 2.0f;
  i_objBody->transform().SetLocalPosition({0, top - (IsWide(aspect) ? kWideBarDrop : kNarrowBarDrop), 0});
  if (IsWide(aspect)) {
    i_labelTime->SetAlignment(TextAlign::Left);
    i_objBattery->SetActive(true);
    i_objClockPanel->SetActive(true);
    i_objGuide->SetActive(true);
    i_objBattery->transform().SetLocalPosition(kWideBattery);
    i_labelTime->transform().SetLocalPosition(kWideClock);
  } else {
    i_objClockPanel->SetActive(true);
    i_objGuide->SetActive(false);
    i_objBattery->transform().SetLocalPosition(kNarrowBattery);
    i_labelTime->transform().SetLocalPosition(kNarrowClock);
    // The clock's box reaches past the screen's left edge there: its text keeps to the box's
    // right end.
    i_labelTime->SetAlignment(TextAlign::Right);
  }
  PlaceMessageWindow(IsWide(aspect));

  if (m_clock.id) StopRoutine(m_clock);
  m_clock = StartRoutine(RefreshTime());
}

void GachaAlertUI::PlaceMessageWindow(bool wide) {
  // The clock's backdrop belongs to the clock in the bar; above the bar it would be an empty box.
  if (m_clockBox) m_clockBox->gameObject().SetActive(wide);
  const float left = kMessageLeft;
  const float right = wide ? kMessageRight : 360.0f;
  m_messageClip->SetClipRegion((left + right) / 2.0f, 0.0f, right - left, 26.0f);
}

engine::render::Rect GachaAlertUI::MessageWindow() const { return m_messageClip->WorldClipRect(); }

bool GachaAlertUI::Show(const std::string& text) {
  if (m_bShow) return false;
  if (text.empty()) return true;
  m_bShow = true;
  for (UITweener* t : UITweener::Under(&gameObject(), kSlideGroup, true)) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  // The names in a notice are shown in their colours.
  i_labelDesc->SetText(text);
  log::Trace(kArea, "slides " + text);
  return true;
}

void GachaAlertUI::OnFinishedMove() { m_bShow = false; }

void GachaAlertUI::Hide() {
  i_objBody->SetActive(false);
  i_labelDesc->SetText("");
}

float GachaAlertUI::LevelOf(const services::BatteryReading& reading) {
  if (reading.level == -1 || reading.scale == -1 || reading.scale == 0) return 50.0f;
  return static_cast<float>(reading.level) / static_cast<float>(reading.scale) * 100.0f;
}

float GachaAlertUI::GetBatteryLevel() {
  // Read again every few seconds of the real clock, not at every tick of the clock.
  const auto reading = services::BatteryLevel::ReadKept(engine::Time::realtimeSinceStartup());
  if (!reading) {
    if (LastBatteryFailure() != reading.error()) {
      LastBatteryFailure() = reading.error();
      log::Warning(kArea, reading.error());
    }
    return 100.0f;
  }
  LastBatteryFailure().clear();
  if (!reading->has_value()) return 100.0f;  // no battery: a desktop on the mains
  return LevelOf(**reading);
}

int GachaAlertUI::LitSegments(float level) {
  if (level < 5.0f) return 0;
  return static_cast<int>(level / 25.0f) + 1;
}

void GachaAlertUI::DrawClock() {
  const int lit = LitSegments(GetBatteryLevel());
  for (int i = 0; i < static_cast<int>(i_objBatteryList.size()); ++i) i_objBatteryList[i]->SetActive(i < lit);
  const double utc = WallClock::UtcNow();
  const DateTime local = DateTime::FromUnixSeconds(utc + WallClock::LocalOffsetSeconds(utc));
  // The clock ticks every second and shows minutes: the text is written again only in another
  // minute of the date shown, or when something else wrote the label.
  constexpr std::int64_t kMicrosPerMinute = 60 * DateTime::kMicrosPerSecond;
  const std::int64_t us = local.micros();
  const std::int64_t minute = us / kMicrosPerMinute - (us % kMicrosPerMinute < 0 ? 1 : 0);
  if (m_hasClockMinute && minute == m_clockMinute && i_labelTime->text() == m_clockText) return;
  m_clockText = local.Format("HH:mm");
  m_clockMinute = minute;
  m_hasClockMinute = true;
  i_labelTime->SetText(m_clockText);
}

Routine GachaAlertUI::RefreshTime() {
  while (true) {
    DrawClock();
    co_await WaitRealSeconds(1.0f);
  }
}

}  // namespace gacha
