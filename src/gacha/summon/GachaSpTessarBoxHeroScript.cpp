/*
 * Shows one hero and opens its card on a tap. Create builds the widgets without a hero,
 * SetHeroIcon looks the hero up and copies its row into the cell, and OnClick hands that copy to
 * the lobby's hero card. The cell can be refilled any number of times.
 */
#include "gacha/summon/GachaSpTessarBoxHeroScript.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Button.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

// --- The hero cell ---

void GachaSpTessarBoxHeroScript::Bind(ClassBinder<GachaSpTessarBoxHeroScript>& b) {
  b.Method("OnClick", &GachaSpTessarBoxHeroScript::OnClick);
}

GachaSpTessarBoxHeroScript* GachaSpTessarBoxHeroScript::Create(GameObject& parent, const std::string& name, Vec3 pos) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(pos);
  auto* c = o->AddComponent<GachaSpTessarBoxHeroScript>();
  Ref<GachaSpTessarBoxHeroScript> self(c);
  Button* b = layerui::MakeButton(
      "Frame", o, {0, 0, 0}, 120, 120, "",
      [self] {
        if (GachaSpTessarBoxHeroScript* s = self.Get()) s->OnClick();
      },
      nullptr, 63);
  c->heroIconSprite = layerui::MakeSprite("Icon", &b->gameObject(), {0, 0, 0}, 100, 100, "hero_thumb", Color::White(),
                                          64);
  c->frameOverlaySprite = layerui::MakeSprite("Guide", o, {-44, -44, 0}, 26, 26, "guide_F", Color::White(), 65);
  c->unitTypeSprite = layerui::MakeSprite("UnitType", o, {44, -44, 0}, 26, 26, "unit_A", Color::White(), 65);
  c->rarityHolderObject = GameObject::Create("Rarity", o);
  c->rarityHolderObject->transform().SetLocalPosition({0, 50, 0});
  // Six stars, 16 apart, from x = -40 to x = 40; SetHeroIcon changes only their sprites.
  for (int k = 0; k < 6; ++k)
    layerui::MakeSprite(("Star" + std::to_string(k)).c_str(), c->rarityHolderObject,
                        {-40.0f + 16.0f * static_cast<float>(k), 0, 0}, 14, 14, "team_thumb_star_gold", Color::White(),
                        65);
  return c;
}

void GachaSpTessarBoxHeroScript::SetHeroIcon(int heroId, bool isFusion) {
  const HeroBaseInfo* row = herofigure::FindHero(heroId);
  // An id without a row hides the cell and leaves the stored hero as it was. For a known id the
  // cell is activated here, before the star loop, which passes over inactive stars.
  gameObject().SetActive(row != nullptr);
  if (!row) return;
  CThumbnailManager::Instance().SetHeroThumb(heroIconSprite, row->nDesignId, 1);
  // Done after the thumb is set, so the icon ends centred at 100 by 100 whatever the thumb call
  // did to it.
  heroIconSprite->transform().SetLocalPosition({0, 0, 0});
  heroIconSprite->SetSize(100, 100);
  unitTypeSprite->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
  int k = 0;
  for (GameObject* star : rarityHolderObject->transform().children()) {
    // A skipped star does not advance k, so the rarity is counted over active stars only. With
    // rarity 4, stars 0 to 3 are filled and 4 and 5 get the clear sprite.
    if (!star->activeInHierarchy()) continue;
    if (auto* s = star->GetComponent<Sprite>()) {
      s->SetEnabled(true);
      s->SetSpriteName(k < row->nRarity ? (isFusion ? "team_thumb_star_red" : "team_thumb_star_gold")
                                        : "team_thumb_star_clear");
    }
    ++k;
  }
  frameOverlaySprite->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  HeroInfo = *row;
  IsFusion = isFusion;
  hasHero = true;
}

void GachaSpTessarBoxHeroScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // Stays false until a known hero has been set, so an unfilled cell only plays the click sound.
  if (!hasHero) return;
  LobbyHooks::Current().neighbours.HeroCard().ShowShopHero(HeroInfo, 1, IsFusion ? HeroInfo.nRarity : 0);
}

}  // namespace tavrik
