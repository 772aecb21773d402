/*
 * Builds the widgets for all kinds of reward once, under a hero group and an item group, and then
 * shows one kind at a time by switching objects on and off. Each setter first picks the group,
 * then looks up its data and fills the picture, and writes the caption if the caller passed one.
 * The item group holds three looks, an option card, a normal icon and a piece, which share one
 * count label. Since the widgets are reused, a setter has to hide or blank what an earlier reward
 * may have left. Awake must have run before any setter, as they use its pointers unchecked.
 */
#include "gameui/popups/RewardThumbScript.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/widgets/OptionCardFace.h"

using namespace engine;
using namespace engine::ui;

namespace {
// One name serves as both the object's name and its first sprite name; the setters replace the
// sprite where it depends on the reward.
Sprite* Pic(const char* name, GameObject* parent, int size, int depth, Vec3 pos = {0, 0, 0}) {
  return layerui::MakeSprite(name, parent, pos, size, size, name, Color::White(), depth);
}
}  // namespace

void RewardThumbScript::Awake() {
  GameObject* root = &gameObject();
  i_objHero = GameObject::Create("Hero", root);
  i_spriteGuide = Pic("Guide", i_objHero, 130, 10);
  i_spriteHeroIcon = Pic("HeroIcon", i_objHero, 110, 11);
  i_spriteUnitType = Pic("UnitType", i_objHero, 30, 12, {-45, 45, 0});
  for (int i = 0; i < kStars; ++i)
    i_spriteRarity.push_back(Pic("Star", i_objHero, 16, 12, {-40.0f + 16.0f * i, -52, 0}));
  i_labelDesc = layerui::MakeLabel("Level", i_objHero, {30, 45, 0}, 70, 24, 18, 13);
  i_objItem = GameObject::Create("Item", root);
  i_spriteNormalIcon = Pic("NormalIcon", i_objItem, 90, 11);
  i_spriteOptionBG = Pic("OptionBG", i_objItem, 130, 10);
  // Icon, stars and level are children of the card cover, so switching the cover off hides the
  // whole option look.
  i_spriteOptionIcon = Pic("OptionIcon", &i_spriteOptionBG->gameObject(), 90, 11);
  GameObject* stars = GameObject::Create("Stars", &i_spriteOptionBG->gameObject());
  stars->transform().SetLocalPosition({0, -50, 0});
  i_gridOptionRarity = stars->AddComponent<Grid>();
  i_gridOptionRarity->cellWidth = 16;
  for (int i = 0; i < kStars; ++i) i_spriteOptionRarity.push_back(&Pic("Star", stars, 16, 12)->gameObject());
  i_labelOptionLv = layerui::MakeLabel("Level", &i_spriteOptionBG->gameObject(), {0, 45, 0}, 110, 24, 18, 13);
  i_spritePieceBG = Pic("PieceBG", i_objItem, 130, 10);
  i_spritePieceIcon = Pic("PieceIcon", &i_spritePieceBG->gameObject(), 100, 11);
  // The count hangs on the item group itself and not on one of the looks, so it remains visible
  // whichever look is on.
  i_labelNormalData = layerui::MakeLabel("Count", i_objItem, {0, -50, 0}, 120, 26, 20, 14);
}

void RewardThumbScript::SetHero(int heroId, Label* caption) {
  i_objHero->SetActive(true);
  i_objItem->SetActive(false);
  const auto* found = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  const HeroBaseInfo* row = found && *found ? found->get() : nullptr;
  // The caption is left untouched too, so a caller that reuses its label keeps the old text.
  if (!row) return;  // no design row: the look stays empty
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHeroIcon, row->nDesignId, 1);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
  i_spriteUnitType->MakePixelPerfect();
  // The star figures are worked out from the design row, not from a hero the player owns; the
  // level below is likewise a fixed 1.
  StarRow::SetStars(i_spriteRarity, CUtils::GetStarFigures(*row, 0), StarRule::Design());
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  i_labelDesc->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), 1));
  if (caption) caption->SetText(Format(Localization::Get("PURCHASE_REWARD_HERO"), row->nRarity, row->strName));
}

// Switches to the item group and sets all three looks in one call, so none stays on from an
// earlier reward.
void RewardThumbScript::ItemLook(bool optionBG, bool normalIcon, bool piece) {
  i_objHero->SetActive(false);
  i_objItem->SetActive(true);
  i_spriteOptionBG->gameObject().SetActive(optionBG);
  i_spriteNormalIcon->gameObject().SetActive(normalIcon);
  i_spritePieceBG->gameObject().SetActive(piece);
}

void RewardThumbScript::SetOption(int optionId, Label* caption) {
  ItemLook(true, false, false);
  const OptionInfo* info = OptionCardFace::Find(optionId);
  // The card face draws through borrowed widgets. Its star list wants sprites while this class
  // keeps the star objects, so the loop below fetches each sprite and passes null for a missing
  // object.
  OptionCardFace face{i_spriteOptionBG, i_spriteOptionIcon, {}, i_gridOptionRarity, i_labelOptionLv};
  for (GameObject* star : i_spriteOptionRarity) face.stars.push_back(star ? star->GetComponent<Sprite>() : nullptr);
  face.Draw(optionId, info);
  // An id without a design row gives level 0 in the caption.
  const int level = info ? info->nLevel : 0;
  // An option card shows no count, and the label would otherwise still carry the one of an earlier
  // item.
  i_labelNormalData->SetText("");
  if (!caption) return;
  const std::string name = CUtils::GetOptionNameWithoutLevel(optionId);
  // Ids 400 to 499 use a caption with the name only; option 399 or 500 gets the one with level and
  // name.
  if (optionId >= 400 && optionId <= 499)
    caption->SetText(Format(Localization::Get("PURCHASE_REWARD_OPTION_PRISM"), name));
  else caption->SetText(Format(Localization::Get("PURCHASE_REWARD_OPTION"), level, name));
}

void RewardThumbScript::SetItem(const std::string& code, int count, Label* caption) {
  // All looks start hidden, and the branch for the parsed kind switches on the one it needs.
  ItemLook(false, false, false);
  i_labelNormalData->SetText("");
  // "J230" and "J_230" both name hero 230's pieces.
  static constexpr RewardCodeRule kRules[] = {
      {"JGACHA", RewardKind::PIECE_GACHA}, {"J", RewardKind::HERO_PIECE}, {"P", RewardKind::ITEM}};
  const RewardCode reward = RewardCode::Parse(code, kRules);
  std::string name;
  if (reward.kind == RewardKind::PIECE_GACHA) {
    i_spriteNormalIcon->gameObject().SetActive(true);
    CThumbnailManager::Instance().SetEtcThumb(i_spriteNormalIcon, "item_piece");
    name = Localization::Get("VIP_INFO_TITLE_20");
  } else if (reward.kind == RewardKind::HERO_PIECE) {
    // A piece is drawn inside its own frame, and the hero id is mapped to a sprite name first.
    i_spritePieceBG->gameObject().SetActive(true);
    const int heroId = static_cast<int>(reward.id);
    CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(heroId), 1);
    name = Format(Localization::Get("PURCHASE_REWARD_PIECE"), Localization::Get(Format("HERO_NAME_{0}", heroId)));
  } else if (reward.kind == RewardKind::ITEM) {
    i_spriteNormalIcon->gameObject().SetActive(true);
    CThumbnailManager::Instance().SetItemThumb(i_spriteNormalIcon, static_cast<int>(reward.id));
    // The title key takes the code as written, not the parsed id: "P12" looks up "ITEM_TITLE_P12".
    name = Localization::Get(Format("ITEM_TITLE_{0}", code));
  } else {
    // Returns before the count and caption are written, so an unknown code shows an empty picture
    // and leaves the caption as it was.
    i_objItem->SetActive(false);  // not a reward this picture can show
    return;
  }
  i_labelNormalData->SetText(Format("x {0}", count));
  if (caption) caption->SetText(Format(Localization::Get("PURCHASE_REWARD_ITEM"), name, count));
  // Only the normal icon is refitted to a width of 90; for a piece it is inactive and its frame's
  // icon keeps its size.
  if (i_spriteNormalIcon->gameObject().activeSelf()) CUtils::ResizeSprite(*i_spriteNormalIcon, 90, false);
}
