// The choice box's page (gacha 1000): the box gachas the player may choose from, each a box
// tile with its open button (the choice-box open command), and the count of choice-box items.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"

namespace gacha {

// The choice box's page (gacha 1000): the boxes the player may choose from, each a box tile with
// its open button, and the count of choice-box items (item 34).
class GachaSelectPanel : public engine::Component {
  ENGINE_COMPONENT(GachaSelectPanel, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GachaSelectPanel>& b);
  static GachaSelectPanel* Make(engine::GameObject& parent);

  void SetSelectGacha(const std::vector<int>& listGachaList, engine::GameObject* objParent);
  void OnClickMainButton(engine::GameObject* tile);
  void BoxOpen(engine::GameObject* tile);
  void SuccessBoxOpen(const std::string& answer);
  void FailBoxOpen(const std::string& answer);
  void OnClickTessarChoiceItem();
  void RefreshCount();

  engine::ui::Grid* i_gridMain = nullptr;
  engine::ui::Label* i_labelChoiceBoxItemCount = nullptr;
  int gachaIndex() const { return m_nGachaIndex; }

 private:
  engine::Ref<engine::GameObject> m_objParent;
  int m_nGachaIndex = 0;
};

}  // namespace gacha
