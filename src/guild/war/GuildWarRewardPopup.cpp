#include "guild/war/GuildWarRewardPopup.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "guild/services/GuildRewardDetail.h"
#include "guild/war/GuildWarInfoPanel.h"

using engine::GameObject;
using engine::Ref;

namespace guild {

GuildWarRewardPopup* GuildWarRewardPopup::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  GameObject* root = GameObject::Create("GuildWarReward", &parent);
  auto* popup = root->AddComponent<GuildWarRewardPopup>();
  popup->i_table = GuildRewardDetail::Make(*root);
  // The table's own close only hides itself; here it closes the popup through the panel, which
  // owns the popup's state (its back order, its sound).
  if (engine::Transform* close = popup->i_table->gameObject().transform().Find("Close"))
    if (auto* button = close->gameObject().GetComponent<engine::ui::Button>()) {
      button->onClick.clear();
      Ref<GameObject> owner(&panel.gameObject());
      button->AddOnClick([owner] {
        if (GameObject* p = owner.Get()) p->SendMessage("OnClickRewardClose");
      });
    }
  return popup;
}

void GuildWarRewardPopup::OnEnable() {
  // Parents are told before their children, so the table opens here on its week tab.
  if (i_table) i_table->Show();
}

void GuildWarRewardPopup::OnDisable() {
  // Closed with the popup before the table hears of it: the table then has nothing to close
  // on its own the next time the popup shows.
  if (i_table) i_table->gameObject().SetActive(false);
}

}  // namespace guild
