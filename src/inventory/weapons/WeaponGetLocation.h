// One where-to-get-it row of the weapon detail popup: the place's text and a go button whose
// tap raises DidClick with the row, so the popup knows which row (Index) was chosen.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tavrik {

class WeaponGetLocation : public engine::Component {
  ENGINE_COMPONENT(WeaponGetLocation, engine::Component)
 public:
  using Handler = std::function<void(WeaponGetLocation&)>;

  static void Bind(engine::ClassBinder<WeaponGetLocation>& b);
  // A row of 560 x 80 units under the parent, named "WeaponGetLocation", with the go button
  // "BtnGo" captioned by the localised "GETINFO_GO".
  static WeaponGetLocation* Make(engine::GameObject& parent, engine::Vec3 pos = {});

  // Adds a handler; the number it returns removes it again.
  int AddDidClick(Handler handler);
  void RemoveDidClick(int token);

  // The go button's tap: raises DidClick with this row; nothing when no handler is registered.
  void OnClickGo();

  engine::ui::Label* locationLabel = nullptr;
  engine::ui::Button* goButton = nullptr;
  int Index = 0;

 protected:
  void Awake() override;
  void OnDestroy() override { m_didClick.clear(); }

 private:
  std::vector<std::pair<int, Handler>> m_didClick;  // by token, in the order added
  int m_nextToken = 1;
  bool m_bound = false;  // the go button calls OnClickGo
};

}  // namespace tavrik
