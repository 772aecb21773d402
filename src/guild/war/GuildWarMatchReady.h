// The guild war's match-waiting view: while it shows it asks the war's state every 30 s and,
// once the war has begun (status 1), has the information panel reload.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace guild {

class GuildWarMatchReady : public engine::Component {
  ENGINE_COMPONENT(GuildWarMatchReady, engine::Component)
 public:
  static constexpr float kRefreshSeconds = 30.0f;
  static void Bind(engine::ClassBinder<GuildWarMatchReady>& b);
  static GuildWarMatchReady* Make(engine::GameObject& parent, engine::GameObject& panel);

  void CheckStatus(const std::string& answer);
  bool effectShown() const;
  int refreshes() const { return m_nRefreshes; }

 protected:
  void OnEnable() override;

 private:
  engine::Routine CO_Refresh();
  engine::Routine CO_Effect();
  engine::Ref<engine::GameObject> i_guildWarInfoPanel;
  engine::Ref<engine::GameObject> i_objEffect;
  engine::RoutineHandle m_refresh;
  int m_nRefreshes = 0;
};

}  // namespace guild
