/*
 * Builds a cell from layered sprites and a label, then reuses those same parts for whatever item
 * or hero piece it is handed. Make creates the whole tree with placeholder pictures and keeps
 * pointers to its parts. SetButton only toggles and refills them, so it needs a cell that Make has
 * built.
 */
#include "inventory/items/ItemButtonScript.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"

using engine::Color;
using engine::GameObject;

namespace inventory {

ItemButtonScript* ItemButtonScript::Make(GameObject& parent, engine::Vec3 pos) {
  GameObject* root = GameObject::Create("ItemButton", &parent);
  root->transform().SetLocalPosition(pos);
  auto* b = root->AddComponent<ItemButtonScript>();
  b->i_objBody = GameObject::Create("Body", root);
  layerui::MakeSprite("ItemBg", b->i_objBody, {0, 0, 0}, 100, 100, "item_thumb_bg", Color::White(), 1);
  b->i_spriteIcon = layerui::MakeSprite("Icon", b->i_objBody, {0, 4, 0}, 80, 80, "00_hero_icon", Color::White(), 2);
  b->i_spritePiece = layerui::MakeSprite("Piece", b->i_objBody, {0, 0, 0}, 100, 100, "piece_frame", Color::White(), 2);
  b->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", b->i_objBody, {0, 4, 0}, 84, 84, "001", Color::White(), 3);
  // Star i sits at x = -40 + 16 * i, so the six run from -40 to 40, centred on the cell.
  for (int i = 0; i < kStars; ++i)
    b->i_spriteRarity[i] = layerui::MakeSprite("Star", b->i_objBody, {-40.0f + 16.0f * static_cast<float>(i), 40, 0},
                                               16, 16, "team_thumb_star_gold", Color::White(), 4);
  b->i_labelDesc = layerui::MakeLabel("Desc", b->i_objBody, {0, -38, 0}, 92, 24, 18, 5);
  return b;
}

void ItemButtonScript::SetButton(int itemId, const std::string& desc, bool isPiece) {
  // Only the body is switched off; the root stays active, and a later non-zero id brings the cell
  // back.
  if (itemId == 0) {
    i_objBody->SetActive(false);
    return;
  }
  i_objBody->SetActive(true);
  i_spriteIcon->gameObject().SetActive(!isPiece);
  i_spritePiece->gameObject().SetActive(isPiece);
  i_spritePieceIcon->gameObject().SetActive(isPiece);
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // For a piece, itemId is read as a hero id.
  if (isPiece) thumbs.SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(itemId), 1);
  else thumbs.SetItemThumb(i_spriteIcon, itemId);
  for (std::size_t i = 0; i < i_spriteRarity.size(); ++i)
    if (i_spriteRarity[i]) i_spriteRarity[i]->gameObject().SetActive(i == 0);
  i_labelDesc->SetText(desc);
}

}  // namespace inventory
