/*
 * Builds a lobby slot from a hero figure, an invisible touch area and two labels, and fills it
 * from a member's hero. Make stores the slot's turn, which SetHeroInfo later uses to choose the
 * skin, so the slot has to come from Make before it is filled.
 */
#include "guild/form/GuildLobbyHeroButton.h"

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"

using engine::Color;
using engine::GameObject;

namespace guild {

void GuildLobbyHeroButton::Bind(engine::ClassBinder<GuildLobbyHeroButton>& b) {
  b.Method("OnClickHero", &GuildLobbyHeroButton::OnClickHero);
  b.Method("SetHeroAnimation", &GuildLobbyHeroButton::SetHeroAnimation);
}

GuildLobbyHeroButton* GuildLobbyHeroButton::Make(GameObject& parent, const std::string& name, engine::Vec3 pos,
                                                 float yaw) {
  GameObject* slot = GameObject::Create(name, &parent);
  slot->transform().SetLocalPosition(pos);
  auto* c = slot->AddComponent<GuildLobbyHeroButton>();
  c->m_fYaw = yaw;
  GameObject* hero = GameObject::Create("Hero", slot);
  hero->transform().SetLocalEulerAngles({0, yaw, 0});
  c->i_hero = hero->AddComponent<engine::figure::Figure>();
  c->i_hero->radius = 24.0f;
  // The sprite has zero alpha and serves just as the 56 by 56 tap area. Its click reaches the slot
  // by the name "OnClickHero", which Bind registers.
  layerui::MakeSprite("Touch", slot, {0, 0, 0}, 56, 56, "team_slot_bg", Color{0, 0, 0, 0}, 14)
      ->gameObject()
      .AddComponent<engine::ui::Button>()
      ->AddOnClick(slot, "OnClickHero");
  c->i_labelName = layerui::MakeLabel("Name", slot, {0, -38, 0}, 120, 22, 16, 15);
  c->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelHonor = layerui::MakeLabel("Honor", slot, {0, -59, 0}, 120, 20, 14, 15);
  c->i_labelHonor->SetOverflow(engine::ui::Overflow::ShrinkContent);
  return c;
}

void GuildLobbyHeroButton::SetHeroInfo(const HeroInfo& hero, const std::string& name, int position, int honorId) {
  // The slot keeps its own copy, and the skin lookup below reads that copy.
  m_heroInfo = hero;
  i_labelName->SetText(name);
  // Clears the title a previous member may have left in this slot.
  if (honorId == 0) {
    i_labelHonor->SetText("");
  } else {
    i_labelHonor->SetText(engine::ui::Localization::Get(engine::ui::Format("GUILD_HONOR_TITLE_{0}", honorId)));
    i_labelHonor->SetColor(CUtils::GetGuildHonorColor(honorId));
  }
  // The figure set-up resets it (white, black outline, the base hero 728's companion); the
  // skin then follows the slot's facing: a turned slot wears the team-side skin.
  herofigure::Setup(*i_hero, hero, {.renderQueue = 5060 - position, .outlineWidth = 0.001f});
  // Must follow Setup, which would otherwise reset the skin. A yaw of 0 asks for the ordinary
  // skin, and any other value for the team-side one. In the call above, slot 0 gets render queue
  // 5060 and slot 3 gets 5057.
  i_hero->SetSkin(CUtils::GetHeroSkinName(&m_heroInfo, m_fYaw != 0.0f));
}

void GuildLobbyHeroButton::SetHeroAnimation(const std::string& animation) {
  // An animation this figure lacks is ignored, so it keeps playing its current one.
  if (i_hero && i_hero->HasAnimation(animation)) i_hero->SetAnimation(0, animation, true);
}

}  // namespace guild
