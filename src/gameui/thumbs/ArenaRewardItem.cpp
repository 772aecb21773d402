/*
 * Shows rewards from their text codes in a main box and a sub box beside it, each with an icon, a
 * count and a name. A code is split into pieces, and the first rule whose prefix fits sets the
 * icon and tells where name and count come from; SetReward writes them to the widgets it is
 * handed. SetGuildSeasonReward sends up to two codes through that routine. The nesting Make gives
 * the sub box matters, because subBox finds the box by walking up from its icon.
 */
#include "gameui/thumbs/ArenaRewardItem.h"

#include <array>
#include <functional>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/RewardCodeIcons.h"

using namespace engine;
using namespace engine::ui;

namespace gameui {

namespace {

constexpr int kIconMax = 56;

using Pieces = std::vector<std::string>;
// A piece past the end reads as empty, so a short code falls to a default icon or an empty number
// instead of an out-of-range access.
std::string Piece(const Pieces& p, std::size_t i) { return i < p.size() ? p[i] : std::string(); }

void Etc(Sprite* icon, const std::string& name) { CThumbnailManager::Instance().SetEtcThumb(icon, name); }

std::string GachaIcon(const std::string& kind) {
  return kind == "5" ? "item_thumbnail_96" : kind == "4" ? "item_thumbnail_99" : "00_hero_icon";
}
// Kinds are compared as whole text, so "15" does not match "1", and a missing or unlisted kind
// gets the plain pack.
std::string OptionIcon(const std::string& kind) {
  if (kind == "1") return "item_cardpack_p";
  if (kind == "2") return "item_cardpack46";
  if (kind == "15") return "item_cardpack15";
  return "item_cardpack";
}

// One row of the cell's rules: the code's beginning, how its icon is set, the name key (empty:
// no name) and the piece that holds the count. The first matching row applies, so a longer
// beginning stands above the shorter one it starts with.
struct RewardRule {
  const char* prefix;
  std::function<void(Sprite*, const Pieces&)> icon;
  const char* nameKey;
  // Piece 2 in the GACHA and OP rows, whose piece 1 is the kind; piece 1 in the others.
  std::size_t countPiece;
};

// Built on the first call and shared from then on. Were "G" above "GACHA", a GACHA code would show
// the gem, with its kind as the count.
const std::array<RewardRule, 8>& Rules() {
  static const std::array<RewardRule, 8> rules = {{
      {"C", [](Sprite* s, const Pieces&) { Etc(s, "coin"); }, "", 1},
      {"GACHA", [](Sprite* s, const Pieces& p) { Etc(s, GachaIcon(Piece(p, 1))); }, "REWARD_GACHA_NAME_{0}", 2},
      {"OP", [](Sprite* s, const Pieces& p) { Etc(s, OptionIcon(Piece(p, 1))); }, "REWARD_OPTION_NAME_{0}", 2},
      {"G", [](Sprite* s, const Pieces&) { Etc(s, "gem"); }, "", 1},
      {"F", [](Sprite* s, const Pieces&) { Etc(s, "heart"); }, "", 1},
      {"JGACHA", [](Sprite* s, const Pieces&) { Etc(s, "item_piece"); }, "", 1},
      {"J",
       [](Sprite* s, const Pieces& p) {
         CThumbnailManager::Instance().SetHeroThumb(s, CUtils::ParseInt(Piece(p, 0)), 1);
       },
       "", 1},
      {"P",
       [](Sprite* s, const Pieces& p) { CThumbnailManager::Instance().SetItemThumb(s, CUtils::ParseInt(Piece(p, 0))); },
       "", 1},
  }};
  return rules;
}

Label* CellLabel(const char* name, GameObject* parent, Vec3 pos, int w, int size) {
  return layerui::MakeLabel(name, parent, pos, w, 28, size, 14);
}

}  // namespace

void ArenaRewardItem::Bind(ClassBinder<ArenaRewardItem>& b) {
  // The cast picks the one-argument overload; the bare name would be ambiguous.
  b.Method("SetReward", static_cast<void (ArenaRewardItem::*)(const std::string&)>(&ArenaRewardItem::SetReward));
}

ArenaRewardItem* ArenaRewardItem::Make(GameObject& parent, const std::string& name, Vec3 pos) {
  GameObject* cell = GameObject::Create(name, &parent);
  cell->transform().SetLocalPosition(pos);
  auto* item = cell->AddComponent<ArenaRewardItem>();
  GameObject* bg = &layerui::MakeSprite("BG", cell, {0, 0, 0}, 90, 90, "slot_bg", Color::FromBytes(0x22, 0x24, 0x33),
                                        12)
                        ->gameObject();
  item->i_spriteThumbnail = layerui::MakeSprite("Icon", bg, {0, 6, 0}, kIconMax, kIconMax, "", Color::White(), 13);
  item->i_labelCount = CellLabel("Count", bg, {0, -30, 0}, 90, 20);
  item->i_labelName = CellLabel("Name", cell, {0, -60, 0}, 150, 18);
  // The sub box: box / frame / icon, so the box is two levels above the icon.
  GameObject* sub = GameObject::Create("Sub", cell);
  sub->transform().SetLocalPosition({100, 0, 0});
  GameObject* frame = &layerui::MakeSprite("BG", sub, {0, 0, 0}, 90, 90, "slot_bg", Color::FromBytes(0x22, 0x24, 0x33),
                                           12)
                           ->gameObject();
  item->i_spriteSubThumnail = layerui::MakeSprite("Icon", frame, {0, 6, 0}, kIconMax, kIconMax, "", Color::White(), 13);
  item->i_labelSubCount = CellLabel("Count", frame, {0, -30, 0}, 90, 20);
  item->i_labelSubName = CellLabel("Name", sub, {0, -60, 0}, 150, 18);
  return item;
}

void ArenaRewardItem::SetReward(const std::string& code) {
  SetReward(code, i_spriteThumbnail, i_labelCount, i_labelName);
}

// Any of the three widgets may be null and is then skipped. Both texts are cleared first, so a
// code that matches no rule keeps no text of the previous reward. An OP code with "15" in piece 1
// and "3" in piece 2 gets item_cardpack15, the name under REWARD_OPTION_NAME_15 and the count x3.
void ArenaRewardItem::SetReward(const std::string& code, Sprite* icon, Label* count, Label* name) {
  if (name) name->SetText("");
  if (count) count->SetText("");
  const Pieces pieces = rewardicons::Parts(code);
  for (const RewardRule& rule : Rules()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (code.rfind(rule.prefix, 0) != 0) continue;
    if (icon) {
      rule.icon(icon, pieces);
      CUtils::ResizeSprite(*icon, kIconMax, false);
    }
    if (name && *rule.nameKey) name->SetText(Localization::Get(Format(rule.nameKey, Piece(pieces, 1))));
    if (count) count->SetText(Format("x{0}", Piece(pieces, rule.countPiece)));
    return;
  }
  // Any other code leaves the icon as it was and both texts empty.
}

// The first code goes to the main box and the second to the sub box; further codes are ignored.
// With no code at all the main box gets an empty one, which clears its texts.
void ArenaRewardItem::SetGuildSeasonReward(const std::string& text) {
  const std::vector<std::string> codes = rewardicons::Codes(text);
  SetReward(codes.empty() ? std::string() : codes[0]);
  if (codes.size() < 2) {
    if (GameObject* box = subBox()) box->SetActive(false);
    return;
  }
  SetReward(codes[1], i_spriteSubThumnail, i_labelSubCount, i_labelSubName);
}

void ArenaRewardItem::ClearReward() {
  if (i_spriteThumbnail) i_spriteThumbnail->SetSpriteName("");
  if (i_labelCount) i_labelCount->SetText("");
}

// Goes from icon to frame to box, and gives null when the icon is not set or the chain of parents
// is shorter.
GameObject* ArenaRewardItem::subBox() const {
  if (!i_spriteSubThumnail) return nullptr;
  Transform* p = i_spriteSubThumnail->transform().parent();
  p = p ? p->parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

}  // namespace gameui
