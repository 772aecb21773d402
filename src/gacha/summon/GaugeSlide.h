// The slide that the box page's cell gauges, its detail cells and the ticket-event gauge share:
// the bar moves from where it stands to a target over 1 s of game time, a linear step each
// frame. The ticket gauge takes each value modulo 1, so a target past 1 runs to the end and on
// from 0.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Slider.h"

namespace gacha {

// The bar's value t seconds into a slide from `start` to `target` (t clamped to 1 s), modulo 1
// when `wrap`.
float GaugeSlideValue(float start, float target, float t, bool wrap);

// The slide itself, run on the component that owns the bar; ends early when the bar is gone.
engine::Routine SlideGauge(engine::Ref<engine::ui::ProgressBar> bar, float target, bool wrap);

}  // namespace gacha
