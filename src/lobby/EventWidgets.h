// Two small event widgets other screens place: the event widget (an icon and a label for the
// first active event of its kind, transparent when there is none) and the event mark (the
// sale bonus of powder while a SELL_HERO_ADD_ITEM event with "P25" runs). Both show the state
// at the moment they are enabled.
#pragma once

#include <string>

#include "data/player/GameEventType.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class EventUIInfo : public engine::Component {
  ENGINE_COMPONENT(EventUIInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<EventUIInfo>& b);
  GameEventType i_eventType = GameEventType::PACK_ON;
  engine::ui::Sprite* i_spriteEvent = nullptr;  // may be empty
  engine::ui::Label* i_labelEvent = nullptr;
  engine::ui::Widget* i_widget = nullptr;  // the widget whose alpha shows or hides it
  void Refresh();
  void OnClick();

 protected:
  void OnEnable() override {
    TakeTaps();
    Refresh();
  }

 private:
  // Makes the shown widget take touches, with a button on it (once; a button the screen put
  // there already is kept). A tap on this component's own object reaches OnClick by its
  // message; a widget on another object relays its taps to OnClick.
  void TakeTaps();
  bool m_takesTaps = false;
};

class EventMarkInfo : public engine::Component {
  ENGINE_COMPONENT(EventMarkInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<EventMarkInfo>&) {}
  engine::ui::Label* i_labelEvent = nullptr;  // may be empty: the mark then never shows
  engine::ui::Widget* i_widget = nullptr;
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
