/*
 * Builds the pickup event's reward cells and draws reward codes into them. The two halves share no
 * pointers: MakePickupRewardCell names the child objects, and SetPickupReward finds them again by
 * those names on each draw, so a renamed child must change in both. A draw first resets what an
 * earlier reward may have altered, then parses the code by the rule table, and picks picture,
 * size, background and count text by the reward's kind. The step label is written last, apart from
 * the kind.
 */
#include "gameui/thumbs/PickupRewardCell.h"

#include <cstdint>
#include <string_view>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;

namespace gameui {

namespace {

// Widths handed to ResizeSprite; the experience icon takes the narrower one and is also raised a
// little.
constexpr int kIconWidth = 56;
constexpr int kExpIconWidth = 46;

// The popup's reading of reward codes, tested in this order.
constexpr RewardCodeRule kPickupRewardCellRules[] = {
    {"C", RewardKind::COIN},   {"GACHA", RewardKind::GACHA}, {"OP", RewardKind::OPTION_PACK},
    {"O", RewardKind::OPTION}, {"G", RewardKind::GEM},       {"F", RewardKind::FRIENDSHIP},
    {"EXP", RewardKind::EXP},  {"P", RewardKind::ITEM},      {"EBOX4", RewardKind::GACHA},
};

// Goes down one child name at a time. After the first name that is not found the pointer stays
// null and the remaining names are skipped, so a missing part, or one without a Sprite, gives
// null.
Sprite* SpriteAt(GameObject& cell, std::initializer_list<std::string_view> path) {
  Transform* t = &cell.transform();
  for (std::string_view name : path) t = t ? t->Find(name) : nullptr;
  return t ? t->gameObject().GetComponent<Sprite>() : nullptr;
}

Label* LabelAt(GameObject& cell, std::initializer_list<std::string_view> path) {
  Transform* t = &cell.transform();
  for (std::string_view name : path) t = t ? t->Find(name) : nullptr;
  return t ? t->gameObject().GetComponent<Label>() : nullptr;
}

// The summon ticket's picture by its number: an item picture, or a named one.
void SetTicketIcon(Sprite& icon, std::int64_t number) {
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // Numbers that share a picture share a case, and a number the switch does not list falls to the
  // ranges below it: 130 gets "00_col_gg", 135 gets "00_col_bb", while 127 and 138 lie outside
  // both and get "00_hero_icon".
  switch (number) {
    case 3:
    case 5: thumbs.SetItemThumb(&icon, 95); return;
    case 4:
    case 6:
    case 27: thumbs.SetItemThumb(&icon, 99); return;
    case 28:
    case 29: thumbs.SetItemThumb(&icon, 96); return;
    case 32: thumbs.SetItemThumb(&icon, 100); return;
    case 34: thumbs.SetItemThumb(&icon, 501); return;
    case 36: thumbs.SetItemThumb(&icon, 502); return;
    case 126: thumbs.SetItemThumb(&icon, 126); return;
    case 35: thumbs.SetEtcThumb(&icon, "u2"); return;
    case 37: thumbs.SetEtcThumb(&icon, "gacha_bless"); return;
    case 39: thumbs.SetEtcThumb(&icon, "gacha_forest"); return;
    case 40: thumbs.SetEtcThumb(&icon, "gacha_demonoid"); return;
    default: break;
  }
  if (number >= 128 && number <= 132) thumbs.SetEtcThumb(&icon, "00_col_gg");
  else if (number >= 133 && number <= 137) thumbs.SetEtcThumb(&icon, "00_col_bb");
  else thumbs.SetEtcThumb(&icon, "00_hero_icon");
}

// The pack's kind is compared as text, not as a number: "1" gives "item_cardpack_p", but "01"
// would give the plain "item_cardpack", as does any kind not listed.
const char* PackIcon(const std::string& kind) {
  if (kind == "1" || kind == "102") return "item_cardpack_p";
  if (kind == "103") return "item_cardpack_p56";
  if (kind == "2") return "item_cardpack46";
  if (kind == "15") return "item_cardpack15";
  return "item_cardpack";
}

}  // namespace

GameObject* MakePickupRewardCell(GameObject& parent, const std::string& name, Vec3 position, bool withLabel,
                                 bool withCount) {
  GameObject* cell = GameObject::Create(name, &parent);
  cell->transform().SetLocalPosition(position);
  // Icon, cover and label hang under the background, while the step label hangs under the cell
  // itself; the paths in SetPickupReward follow this. The depths 10 to 13 put the cover over the
  // icon and the texts over both.
  Sprite* bg = layerui::MakeSprite("BG", cell, {0, 0, 0}, 80, 80, "img_item_bg", Color::White(), 10);
  layerui::MakeSprite("Icon", &bg->gameObject(), {0, 0, 0}, 56, 56, "", Color::White(), 11);
  Sprite* cover = layerui::MakeSprite("OPCap", &bg->gameObject(), {0, 0, 0}, 80, 80, "", Color::White(), 12);
  cover->gameObject().SetActive(false);
  if (withLabel) {
    Label* count = layerui::MakeLabel("Label", &bg->gameObject(), {0, -28, 0}, 76, 24, 18, 13);
    // The label is only 76 units wide, so a long count shrinks to fit.
    count->SetOverflow(Overflow::ShrinkContent);
  }
  if (withCount) layerui::MakeLabel("Count", cell, {0, -60, 0}, 140, 28, 20, 13, Color::FromBytes(0xff, 0xe0, 0x90));
  return cell;
}

void SetPickupReward(const std::string& strReward, GameObject& cell, const std::string& strStep) {
  Sprite* bg = SpriteAt(cell, {"BG"});
  Sprite* icon = SpriteAt(cell, {"BG", "Icon"});
  Sprite* cover = SpriteAt(cell, {"BG", "OPCap"});
  Label* label = LabelAt(cell, {"BG", "Label"});
  // These three are used below without another test. The count label may be missing, since a cell
  // can be made without one; write checks for that.
  if (!bg || !icon || !cover) {
    log::Warning("pickup popup", "a reward cell without its background, icon or cover");
    return;
  }
  auto write = [label](const std::string& text) {
    if (label) label->SetText(text);
  };
  // A cell can be drawn again with another reward, so the gold background and the raised
  // experience icon are undone first. Only the icon's height is reset; its x and z stay.
  bg->SetSpriteName("img_item_bg");
  Vec3 at = icon->transform().localPosition();
  at.y = 0.0f;
  icon->transform().SetLocalPosition(at);
  icon->gameObject().SetActive(true);
  // A single card starts with "O" but not with "OP", which marks a pack: "O12" turns the cover on,
  // "OP3" turns it off.
  const bool isCard = !strReward.empty() && strReward[0] == 'O' && strReward.rfind("OP", 0) != 0;
  cover->gameObject().SetActive(isCard);

  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // The order of the rules matters: "OP" stands before "O" and "GACHA" before "G", because the
  // shorter prefix would also match the longer codes.
  const RewardCode code = RewardCode::Parse(strReward, kPickupRewardCellRules);
  const std::string count = std::to_string(code.count);
  switch (code.kind) {
    case RewardKind::COIN:
      thumbs.SetEtcThumb(icon, "coin");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      write("x" + count);
      break;
    case RewardKind::GACHA:
      // Two prefixes share this kind, so the prefix decides: "EBOX4" gets its own picture, a gold
      // background and a fixed "x1", while a ticket picks its picture by number and shows no
      // count.
      if (code.prefix == "EBOX4") {
        bg->SetSpriteName("img_item_bg_gold");
        thumbs.SetEtcThumb(icon, "ebox4");
        CUtils::ResizeSprite(*icon, kIconWidth, false);
        write("x1");
      } else {
        SetTicketIcon(*icon, code.id);
        CUtils::ResizeSprite(*icon, kIconWidth, false);
        write("");
      }
      break;
    case RewardKind::OPTION_PACK:
      thumbs.SetEtcThumb(icon, PackIcon(code.detail));
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      // Writing an empty text clears the count an earlier reward may have left in the cell.
      write("");
      break;
    case RewardKind::OPTION:
      thumbs.SetOptionThumb(icon, static_cast<int>(code.id));
      // The cover's picture depends on the card, so it is set here, while its visibility was
      // already settled by isCard. Unlike the other kinds drawn here, a card's icon is not passed
      // to ResizeSprite.
      cover->SetSpriteName(CUtils::GetOptionIconCoverBg(static_cast<int>(code.id)));
      write("");
      break;
    case RewardKind::GEM:
      thumbs.SetEtcThumb(icon, "gem");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      write("x" + count);
      break;
    case RewardKind::FRIENDSHIP:
      thumbs.SetEtcThumb(icon, "heart");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      write("x" + count);
      break;
    case RewardKind::EXP: {
      thumbs.SetEtcThumb(icon, "00_exp_icon");
      Vec3 raised = icon->transform().localPosition();
      // The height was set to 0 above, so 6 is the final height and does not add up over repeated
      // draws.
      raised.y = 6.0f;
      icon->transform().SetLocalPosition(raised);
      CUtils::ResizeSprite(*icon, kExpIconWidth, false);
      write("+" + count);
      break;
    }
    case RewardKind::ITEM:
      thumbs.SetItemThumb(icon, static_cast<int>(code.id));
      // Items 45 and 46 stand out with the gold background; other items keep the plain one set at
      // the start.
      if (code.id == 46 || code.id == 45) bg->SetSpriteName("img_item_bg_gold");
      CUtils::ResizeSprite(*icon, kIconWidth, false);
      write("x" + count);
      break;
    default: break;  // a code the popup does not know leaves the cell as it was
  }

  // An empty step leaves the step label's text as it is, and a cell made without that label is
  // skipped.
  if (!strStep.empty())
    if (Label* step = LabelAt(cell, {"Count"}))
      step->SetText(Format(Localization::Get("PICKUP_EVENT_TOTAL_COUNT"), strStep));
}

}  // namespace gameui
