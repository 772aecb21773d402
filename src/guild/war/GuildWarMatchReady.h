// The guild war's match-waiting view: the search effect, the line of the match status and the
// cancel button (for the guild's ranks 1 and 2; the waiting room asks and sends the cancel).
// While it shows it asks the war's state every 30 s and, once the war has begun (status 1), has
// the information panel reload.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace guild {

class GuildWarMatchReady : public engine::Component {
  ENGINE_COMPONENT(GuildWarMatchReady, engine::Component)
 public:
  static constexpr float kRefreshSeconds = 30.0f;
  static void Bind(engine::ClassBinder<GuildWarMatchReady>& b);
  static GuildWarMatchReady* Make(engine::GameObject& parent, engine::GameObject& panel,
                                  std::function<void()> onCancel);

  // The status line: the match's stage, or its stage and the one before.
  void SetMatchReadyDesc(int nStatus);
  void SetCancelEnabled(bool on);
  std::string descText() const;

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
  engine::ui::Label* i_labelMatchReady = nullptr;
  engine::ui::Button* i_buttonCancelMatchReady = nullptr;
  engine::RoutineHandle m_refresh;
  int m_nRefreshes = 0;
};

}  // namespace guild
