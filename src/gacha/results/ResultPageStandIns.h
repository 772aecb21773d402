// The result pages whose screens are still to come (option box, option cards, hero pieces,
// opened-box item, defence-war items): each logs what it would show, shows that line with an
// OK button, and closes the popup through its Hide when tapped.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace gacha {

class ResultPageStandIn : public engine::Component {
  ENGINE_COMPONENT(ResultPageStandIn, engine::Component)
 public:
  // Builds the page object under parent, hidden; onClose runs when its OK button is tapped.
  static ResultPageStandIn* Create(engine::GameObject& parent, const char* name, std::function<void()> onClose);

  // Logs "<page>.<what>" and shows it.
  void Show(const std::string& what);
  void OnClickOk();
  const std::string& shown() const { return m_strShown; }

 private:
  engine::ui::Label* i_labelInfo = nullptr;
  std::function<void()> m_onClose;
  std::string m_strShown;
};

}  // namespace gacha
