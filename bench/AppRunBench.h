// What the app benches set around a run of the client in-process, as `tessar --headless`
// without --trace leaves it: dialogs answered by themselves and the labels' fit check off.
// The trace is on all the same, for the bench's own reading: every line goes to the bench's
// watcher, and errors are printed. All of it is put back as it was when the run ends.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/assets/ZLSettings.h"
#include "core/base/AutoAnswer.h"
#include "engine/application/Log.h"
#include "engine/render/Platform.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/Localization.h"

namespace app_bench {

class AppRun {
 public:
  explicit AppRun(std::function<void(std::string_view)> watch)
      : watch_(std::move(watch)),
        previousSink_(engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
          watch_(line);
          if (level == engine::log::Level::Error)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        })),
        previousFitCheck_(engine::ui::LabelFit::Enabled()) {
    engine::log::SetTraceEnabled(true);
    engine::ui::LabelFit::SetEnabled(false);
    tavrik::AutoAnswer::enabled = true;
  }
  ~AppRun() {
    engine::ui::Localization::Clear();
    engine::log::SetTraceEnabled(false);
    engine::ui::LabelFit::SetEnabled(previousFitCheck_);
    engine::log::SetSink(previousSink_);
    tavrik::AutoAnswer::enabled = false;
  }
  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

 private:
  std::function<void(std::string_view)> watch_;
  engine::log::Sink previousSink_;
  bool previousFitCheck_;
};

// The display the app opens headless: no window, its pictures drawn.
inline engine::render::DisplayOptions AppDisplay() {
  engine::render::DisplayOptions display;
  display.headless = true;
  display.pictures = true;
  return display;
}

// Points the client's login at the bench's own sandbox server.
inline void UseLoginServer(const std::string& base) {
  ZLSettings settings = ZLSettings::Instance();
  settings.loginServer = base;
  ZLSettings::Override(settings);
}

}  // namespace app_bench
