/*
 * Draws one hero token and opens the hero's collection page on a tap. Make builds the layered
 * sprites once, and SetHeroTessar looks the hero up in the design table and redraws them,
 * remembering both the id and the row. The id is what RefreshCollection draws from again, while
 * the row is what a tap passes on, so SetHeroTessar has to run before a tap can open anything.
 */
#include "inventory/collection/CollectionTessarScript.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "inventory/collection/CollectionHeroScript.h"
#include "inventory/collection/CollectionPanel.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;

namespace inventory {

void CollectionTessarScript::Bind(engine::ClassBinder<CollectionTessarScript>& b) {
  b.Method("OnClick", &CollectionTessarScript::OnClick);
  b.Method("RefreshCollection", &CollectionTessarScript::RefreshCollection);
}

CollectionTessarScript* CollectionTessarScript::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("CollectionTessar", &parent);
  auto* c = root->AddComponent<CollectionTessarScript>();
  c->i_widgetTessar = root->AddComponent<engine::ui::Widget>();
  c->i_widgetTessar->SetSize(100, 110);
  c->i_widgetTessar->SetTouchable(true);
  c->i_widgetTessar->SetDepth(36);
  root->AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClick");
  // Depths rise from background 31 through icon, ring and frame to the stars at 35 and the new
  // mark at 36; a sprite added between them has to fit this order.
  c->i_spritePropertyBG = layerui::MakeSprite("PropertyBG", root, {0, 8, 0}, 92, 92, "03_bg_a_00", Color::White(), 31);
  c->i_spriteIcon = layerui::MakeSprite("Icon", root, {0, 8, 0}, 84, 84, "", Color::White(), 32);
  c->i_spriteGuideProperty = layerui::MakeSprite("Ring", root, {0, 8, 0}, 96, 96, "03_ring_00", Color::White(), 33);
  c->i_spriteTessar = layerui::MakeSprite("Frame", root, {0, 8, 0}, 100, 100, "03_frame_a_04", Color::White(), 34);
  // The stars run left to right in 15 unit steps, from x = -38 for the first to 37 for the sixth.
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(layerui::MakeSprite("Star", root, {-38.0f + 15.0f * static_cast<float>(i), -46, 0}, 14,
                                                    14, "team_thumb_star_red", Color::White(), 35));
  c->i_objNew = &layerui::MakeSprite("New", root, {40, 46, 0}, 22, 22, "common_new", Color{1, 0.3f, 0.3f, 1}, 36)
                     ->gameObject();
  return c;
}

std::pair<std::string, std::string> CollectionTessarScript::PropertySprites(Properties element) {
  switch (element) {
    case Properties::F: return {"03_ring_01", "03_bg_a_01"};
    // The sprite numbers do not follow the order of the cases: W takes 03 and T takes 02.
    case Properties::W: return {"03_ring_03", "03_bg_a_03"};
    case Properties::T: return {"03_ring_02", "03_bg_a_02"};
    case Properties::K: return {"03_ring_04", "03_bg_a_04"};
    case Properties::L: return {"03_ring_05", "03_bg_a_05"};
    default: return {"03_ring_00", "03_bg_a_00"};
  }
}

std::string CollectionTessarScript::FrameSprite(int rarity) {
  switch (rarity) {
    case 1: return "03_frame_a_04";
    case 2: return "03_frame_a_03";
    case 3: return "03_frame_a_02";
    case 4:
    case 5:
    case 6: return "03_frame_a_01";
    default: return {};
  }
}

void CollectionTessarScript::SetHeroTessar(int heroId) {
  m_nHeroId = heroId;
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  // The pointer leads into the game data's table and is not owned here. It becomes null when the
  // row is missing, which is the state OnClick tests for.
  m_heroInfo = row && *row ? row->get() : nullptr;
  // The id stays stored on this path, so a later RefreshCollection tries the lookup again. Stars
  // and new mark are hidden because they would otherwise still tell of the hero drawn before.
  if (!m_heroInfo) {
    engine::log::Warning("collection", "a group token of hero " + std::to_string(heroId) + ", which has no design row");
    i_widgetTessar->SetAlpha(0.2f);
    i_objNew->SetActive(false);
    for (auto* s : i_spriteRarity) s->gameObject().SetActive(false);
    return;
  }
  const HeroBaseInfo& h = *m_heroInfo;
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, h.nDesignId, 0);
  // Star i shows while i is below the rarity: rarity 3 shows slots 0 to 2, and a rarity above 6
  // shows all six.
  for (int i = 0; i < kStarSlots; ++i)
    i_spriteRarity[static_cast<std::size_t>(i)]->gameObject().SetActive(i < h.nRarity);
  const auto [ring, bg] = PropertySprites(h.nProperty);
  i_spriteGuideProperty->SetSpriteName(ring);
  i_spritePropertyBG->SetSpriteName(bg);
  // An empty name is skipped, so a rarity without a frame keeps the sprite the token already has.
  if (const std::string frame = FrameSprite(h.nRarity); !frame.empty()) i_spriteTessar->SetSpriteName(frame);
  i_spriteTessar->SetSize(100, 100);
  const float alpha = h.nGetStatus != 0 ? 1.0f : 0.2f;
  i_widgetTessar->SetAlpha(alpha);
  // Ring, icon, frame and stars are widgets of their own, so the dimming is written to each one
  // found and not just to the root.
  for (engine::ui::Widget* w : gameObject().GetComponentsInChildren<engine::ui::Widget>(true)) w->SetAlpha(alpha);
  i_objNew->SetActive(HasCollectionReward(h));
}

void CollectionTessarScript::OnClick() {
  // The sound comes before the hero check, so a token without a hero still clicks.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_heroInfo) {
    engine::log::Trace("collection", "a tap on a group token without a hero");
    return;
  }
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowCollectionHero(m_heroInfo, &gameObject(), -1);
}

void CollectionTessarScript::RefreshCollection() {
  // The token reads its row anew first, and only then is the panel, if one was set, told to
  // refresh its heroes.
  SetHeroTessar(m_nHeroId);
  if (m_collectionPanel) m_collectionPanel->RefreshCollectionHeroes();
}

}  // namespace inventory
