// The hero choice's preview page of ShopUI2: the heroes on offer, each opening its hero card;
// nothing is picked here.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

namespace heroes {
class HeroThumbScript;
}

namespace shop {

class SuperChoicePopupPreviewUI : public engine::Component {
  ENGINE_COMPONENT(SuperChoicePopupPreviewUI, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SuperChoicePopupPreviewUI>& b);
  static SuperChoicePopupPreviewUI* Make(engine::GameObject& parent);

  void Show();
  void HandleServerResponse(const std::string& answer);
  void Handle_ClickThumb(heroes::HeroThumbScript& thumb);
  void OnClickClose();

  engine::ui::Sprite* titleTexture = nullptr;
  std::vector<heroes::HeroThumbScript*> heroThumbnails;
  engine::GameObject* rootPanel = nullptr;

 private:
  std::vector<int> m_listeners;
};

}  // namespace shop
