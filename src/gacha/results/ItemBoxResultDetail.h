// The item-box page of the result popup: the item taken out of an opened box, after its
// effect (at once), the item (0.5 s) and the close button (1.7 s, game time). Closing hides the
// popup and hands control back to the opener by the method it named.
#pragma once

#include <functional>
#include <string>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "net/commands/BoxDraws.h"

namespace heroes {
class ItemThumbScript;
}

namespace gacha {

class ItemBoxResultDetail : public engine::Component {
  ENGINE_COMPONENT(ItemBoxResultDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ItemBoxResultDetail>& b);
  static ItemBoxResultDetail* Create(engine::GameObject& parent);

  void SetInfo(const std::string& strItem, int nCount, const net::box::BoxDraw& draw,
               std::function<void(const net::box::BoxDraw&)> then);
  void OnClickClose();
  void ActionEffect();
  void ShowItem();
  void ShowButton();

  const std::string& item() const { return m_strItem; }

  heroes::ItemThumbScript* i_itemThumb = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::GameObject* i_objResultButton = nullptr;

 protected:
  void OnDisable() override;

 private:
  engine::Routine After(float seconds, void (ItemBoxResultDetail::*step)());

  net::box::BoxDraw m_draw;
  std::function<void(const net::box::BoxDraw&)> m_then;
  std::string m_strItem;
};

}  // namespace gacha
