/*
 * Lays out an option card and switches it between face up and face down. MakeOptionCardObject
 * creates the sprites, stars and level label and stores them in the card's face, which
 * ShowOptionCard draws for an id. HideOptionCard swaps in the back pictures and clears the rest,
 * leaving the object itself active.
 */
#include "gacha/summon/GachaCardFace.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
constexpr int kBackId = 40000;  // the prism family, whose back every face-down card shows
}

OptionCardObject MakeOptionCardObject(GameObject& parent, const char* name, Vec3 pos, int size, int depth) {
  OptionCardObject out;
  Sprite* cover = layerui::MakeSprite(name, &parent, pos, size, size, "option_cover", Color::White(), depth);
  out.root = &cover->gameObject();
  out.face.cover = cover;
  out.face.icon = layerui::MakeSprite("Icon", out.root, {0, 0, 0}, size * 3 / 4, size * 3 / 4, "option_icon",
                                      Color::White(), depth + 1);
  GameObject* stars = GameObject::Create("RarityIcon", out.root);
  // A seventh of the card per star, so six leave a margin. At size 140 a star is 20 wide and the
  // group starts at -50, which puts the last one at +50.
  const float star = static_cast<float>(size) / 7;
  stars->transform().SetLocalPosition({-2.5f * star, static_cast<float>(size) / 2 - 10, 0});
  Grid* grid = stars->AddComponent<Grid>();
  grid->cellWidth = star;
  grid->cellHeight = 16;
  out.face.starGrid = grid;
  for (int k = 1; k <= 6; ++k)
    out.face.stars.push_back(layerui::MakeSprite(std::to_string(k).c_str(), stars, {0, 0, 0}, 14, 14,
                                                 "team_thumb_star_gold", Color::White(), depth + 2));
  out.face.levelLabel = layerui::MakeLabel("OptionLVLabel", out.root, {0, -static_cast<float>(size) / 2 + 12, 0}, size,
                                           22, 18, depth + 2);
  return out;
}

void ShowOptionCard(const OptionCardObject& card, int optionId, bool showStars) {
  if (!card.root) return;
  card.root->SetActive(true);
  // HideOptionCard switches the star group off, and this is the step that brings it back; a card
  // shown with showStars false keeps the group as it was.
  if (showStars && card.face.starGrid) card.face.starGrid->gameObject().SetActive(true);
  card.face.Draw(optionId);
}

void HideOptionCard(const OptionCardObject& card) {
  // A card that was never built has no root and is skipped.
  if (!card.root) return;
  if (card.face.cover)
    CThumbnailManager::Instance().SetEtcThumb(card.face.cover, CUtils::GetOptionIconCoverBg(kBackId));
  if (card.face.icon) CThumbnailManager::Instance().SetEtcThumb(card.face.icon, CUtils::GetOptionIconCover(kBackId));
  if (card.face.starGrid) card.face.starGrid->gameObject().SetActive(false);
  if (card.face.levelLabel) card.face.levelLabel->SetText("");
}

}  // namespace gacha
