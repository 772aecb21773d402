// A stand-in for the gacha screen's temple page until the gacha screens land: a layer over
// the lobby holding the temple (TemplePanel) and a close button. Reached by the "temple" route.
#pragma once

#include "engine/objects/Component.h"

namespace heroes {

class TemplePanel;

class TempleGachaPage : public engine::Component {
  ENGINE_COMPONENT(TempleGachaPage, engine::Component)
 public:
  static constexpr float kDepth = 8.0f;
  static void Bind(engine::ClassBinder<TempleGachaPage>& b) { b.Method("Close", &TempleGachaPage::Close); }
  // Opens the page (one at a time).
  static TempleGachaPage* Open();
  void Close();
  TemplePanel* panel() const { return m_panel; }

 protected:
  void Awake() override;

 private:
  TemplePanel* m_panel = nullptr;
};

}  // namespace heroes
