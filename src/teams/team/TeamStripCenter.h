// Centres the team strip's horizontal scroll view on one team page: on a call, or on the
// nearest page when a drag of the strip ends. It tells its owner when a drag starts, when a
// page is being centred and when the centring has finished. The team screen keeps one per
// slot set.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/ScrollView.h"

class TeamStripCenter : public engine::Component {
  ENGINE_COMPONENT(TeamStripCenter, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TeamStripCenter>&) {}
  static constexpr float kStrength = 12.0f;  // per second, on real time

  engine::ui::ScrollView* scroll = nullptr;
  std::vector<engine::GameObject*> pages;  // children of the scroll view's object
  std::function<void(engine::GameObject*)> onCenter;
  std::function<void()> onFinished;
  std::function<void()> onDragStarted;

  // Starts moving the page to the centre; `instant` puts it there now.
  void CenterOn(engine::GameObject* page, bool instant = false);
  // The shown page nearest the view's centre, or null.
  engine::GameObject* Nearest() const;
  engine::GameObject* centeredObject() const { return m_target.Get(); }
  bool moving() const { return m_moving; }

 protected:
  void LateUpdate() override;

 private:
  float Offset(const engine::GameObject& page) const;
  engine::Ref<engine::GameObject> m_target;
  bool m_moving = false;
  bool m_wasDragging = false;
};
