// The guild-war panel's reward popup: the guild rank reward table (GuildRewardDetail, its week
// and season tabs over the item price table's rank rows) hosted under the popup object the
// panel shows and hides. Each showing opens the table on its week tab; its close button is the
// panel's reward close, and hiding the popup (close, back key, the panel's reset) closes the
// table with it, so the table never lingers on its own.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "guild/war/GuildWarScreens.h"

namespace guild {

class GuildRewardDetail;

class GuildWarRewardPopup : public engine::Component, public IGuildWarRewardPopup {
  ENGINE_COMPONENT(GuildWarRewardPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarRewardPopup>&) {}
  // The popup under parent; the table's close button sends "OnClickRewardClose" to the panel.
  static GuildWarRewardPopup* Make(engine::GameObject& parent, GuildWarInfoPanel& panel);
  engine::GameObject& PopupObject() override { return gameObject(); }

  GuildRewardDetail* table() const { return i_table; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  GuildRewardDetail* i_table = nullptr;
};

}  // namespace guild
