/*
 * Builds and fills the two kinds of reward row. Each MakeRow creates a shared base (background,
 * rank label, slot grid) and then hangs kSlots reward slots under the grid, storing them in the
 * component for later use. Filling runs from the array form to the three-text form, which splits
 * the reward text into codes with rewardicons::Codes, switches each slot on or off and passes each
 * code to the single-slot form. That last form only gathers the target widgets; rewardicons::Draw
 * puts the content in. A row must be made, or its fields wired, before SetReward has slots to
 * fill.
 */
#include <nlohmann/json.hpp>

#include "core/ui/LayerWidgets.h"
#include "gameui/popups/CommonRewardItem.h"
#include "gameui/popups/CommonRewardItem2.h"
#include "gameui/popups/RewardCodeIcons.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kRowWidth = 600;
constexpr int kRowHeight = 100;
constexpr float kSlotWidth = 110;

// The three texts of a grid row; missing entries read as empty.
std::array<std::string, 3> RowTexts(const Value& row) {
  // Positions are kept: an entry that is not a string leaves its own place empty and does not
  // shift the later ones. For example ["a", 5, "T"] gives "a", "" and "T". Entries past the third
  // are ignored, and a value that is no array gives three empty texts.
  std::array<std::string, 3> out;
  const nlohmann::json& j = row.AsJson();
  if (!j.is_array()) return out;
  for (std::size_t i = 0; i < out.size() && i < j.size(); ++i)
    if (j[i].is_string()) out[i] = j[i].get<std::string>();
  return out;
}

// Hands the rank label and the grid back through the reference parameters, because the two callers
// store them in components of different types.
GameObject* MakeRowBase(GameObject& parent, const char* name, Label*& rank, Grid*& grid) {
  GameObject* row = GameObject::Create(name, &parent);
  row->AddComponent<Widget>()->SetSize(kRowWidth, kRowHeight);
  // The background is six units shorter than the row, which leaves a gap between rows stacked at
  // kRowHeight.
  layerui::MakeSprite("BG", row, {0, 0, 0}, kRowWidth, kRowHeight - 6, "list_bg", Color::FromBytes(0x36, 0x3a, 0x55),
                      11);
  rank = layerui::MakeLabel("RankName", row, {-200, 0, 0}, 180, 60, 24, 12);
  GameObject* g = GameObject::Create("Grid", row);
  g->transform().SetLocalPosition({-60, 0, 0});
  grid = g->AddComponent<Grid>();
  // The slots are created at no set place; the grid spaces them by this width, so four of them
  // span 440 units.
  grid->cellWidth = kSlotWidth;
  grid->cellHeight = kRowHeight;
  return row;
}
}  // namespace

// --- CommonRewardItem2 ---

GameObject* CommonRewardItem2::MakeRow(GameObject& parent) {
  Label* rank = nullptr;
  Grid* grid = nullptr;
  GameObject* row = MakeRowBase(parent, "CommonRewardItem2", rank, grid);
  auto* item = row->AddComponent<CommonRewardItem2>();
  item->i_labelRankName = rank;
  item->i_grid = grid;
  // The object names made here ("BG", "Icon", "Piece", "Label") are the paths that the single-slot
  // SetReward looks up by name. Renaming one here without changing it there leaves that part
  // undrawn.
  for (int i = 0; i < kSlots; ++i) {
    GameObject* sub = GameObject::Create("Reward" + std::to_string(i), &grid->gameObject());
    GameObject* bg = &layerui::MakeSprite("BG", sub, {0, 8, 0}, 70, 70, "slot_bg", Color::FromBytes(0x22, 0x24, 0x33),
                                          12)
                          ->gameObject();
    layerui::MakeSprite("Icon", bg, {0, 0, 0}, 56, 56, "Icon", Color::White(), 13);
    GameObject* piece = &layerui::MakeSprite("Piece", bg, {0, 0, 0}, 70, 70, "piece_frame", Color::White(), 13)
                             ->gameObject();
    // One depth above the piece frame, which itself shares its depth with the plain icon; the two
    // looks are never switched on together by SetReward.
    layerui::MakeSprite("Icon", piece, {0, 0, 0}, 56, 56, "Icon", Color::White(), 14);
    layerui::MakeLabel("Label", sub, {0, -38, 0}, 100, 26, 20, 15);
    item->i_objSubItems.push_back(sub);
  }
  return row;
}

void CommonRewardItem2::SetReward(const Value& row) {
  const auto texts = RowTexts(row);
  SetReward(texts[0], texts[1], texts[2]);
}

void CommonRewardItem2::SetReward(const std::string& strReward, const std::string& strRankName,
                                  const std::string& strRankTitle) {
  const std::vector<std::string> codes = rewardicons::Codes(strReward);
  if (i_labelRankName) i_labelRankName->SetText(strRankTitle);
  // Every slot is set either on or off, because a recycled row still carries the state of the row
  // it showed before. With three codes, slots 0 to 2 are drawn and slot 3 is hidden; codes beyond
  // the last slot are not shown.
  for (std::size_t i = 0; i < i_objSubItems.size(); ++i) {
    GameObject* sub = i_objSubItems[i];
    if (!sub) continue;
    sub->SetActive(i < codes.size());
    if (i < codes.size()) SetReward(codes[i], *sub);
  }
  // Comes after the loop so that the grid lays out the slots as they are now switched.
  if (i_grid) i_grid->Reposition();
}

void CommonRewardItem2::SetReward(const std::string& code, GameObject& subItem) {
  // Each lookup depends on the one before it, so a missing "BG" also leaves both icons and the
  // piece frame null, and only the label can still be found.
  Transform* icon = subItem.transform().Find("BG");
  Transform* bgIcon = icon ? icon->Find("Icon") : nullptr;
  Transform* piece = icon ? icon->Find("Piece") : nullptr;
  Transform* pieceIcon = piece ? piece->Find("Icon") : nullptr;
  Transform* label = subItem.transform().Find("Label");
  // A code starting with 'J' takes the piece look, any other code, the empty one included, the
  // plain icon. Both looks are set each time, since the slot may last have shown the other kind.
  const bool isPiece = !code.empty() && code[0] == 'J';
  if (bgIcon) bgIcon->gameObject().SetActive(!isPiece);
  if (piece) piece->gameObject().SetActive(isPiece);
  rewardicons::Targets t;
  t.icon = bgIcon ? bgIcon->gameObject().GetComponent<Sprite>() : nullptr;
  t.pieceIcon = pieceIcon ? pieceIcon->gameObject().GetComponent<Sprite>() : nullptr;
  t.count = label ? label->gameObject().GetComponent<Label>() : nullptr;
  rewardicons::Draw(code, rewardicons::RowStyle::COMPACT, t);
}

// --- CommonRewardItem ---

GameObject* CommonRewardItem::MakeRow(GameObject& parent) {
  Label* rank = nullptr;
  Grid* grid = nullptr;
  GameObject* row = MakeRowBase(parent, "CommonRewardItem", rank, grid);
  auto* item = row->AddComponent<CommonRewardItem>();
  item->i_labelRankName = rank;
  item->i_grid = grid;
  for (int i = 0; i < kSlots; ++i) {
    GameObject* slot = GameObject::Create("Reward" + std::to_string(i), &grid->gameObject());
    GameObject* bg = &layerui::MakeSprite("BG", slot, {0, 12, 0}, 70, 70, "slot_bg", Color::FromBytes(0x22, 0x24, 0x33),
                                          12)
                          ->gameObject();
    // The three lists grow together in each pass, so one index names the icon, count and name of
    // the same slot.
    item->i_spriteSubThumnail.push_back(layerui::MakeSprite("Icon", bg, {0, 0, 0}, 56, 56, "Icon", Color::White(), 13));
    item->i_labelSubCount.push_back(layerui::MakeLabel("Count", slot, {0, -28, 0}, 100, 24, 18, 15));
    item->i_labelSubName.push_back(layerui::MakeLabel("Name", slot, {0, -46, 0}, 100, 20, 16, 15));
  }
  return row;
}

void CommonRewardItem::SetReward(const Value& row) {
  const auto texts = RowTexts(row);
  // This call is virtual, so a subclass that overrides only the three-text form also receives the
  // rows that arrive as arrays.
  SetReward(texts[0], texts[1], texts[2]);
}

void CommonRewardItem::SetReward(const std::string& strReward, const std::string& strRankName,
                                 const std::string& strRankTitle) {
  const std::vector<std::string> codes = rewardicons::Codes(strReward);
  if (i_labelRankName) i_labelRankName->SetText(strRankTitle);
  for (std::size_t i = 0; i < i_spriteSubThumnail.size(); ++i) {
    Sprite* icon = i_spriteSubThumnail[i];
    if (!icon) continue;
    Transform* up = icon->transform().parent();
    // Climbs from "Icon" over "BG" to "Reward{n}", so the count and name are hidden together with
    // the icon. If the icon has fewer than two ancestors, only the icon itself is switched.
    GameObject* slot = up && up->parent() ? &up->parent()->gameObject() : &icon->gameObject();
    slot->SetActive(i < codes.size());
    // The count and name lists may be shorter than the icon list; a slot without an entry there
    // gets null for that target.
    if (i < codes.size())
      SetReward(codes[i], icon, i < i_labelSubCount.size() ? i_labelSubCount[i] : nullptr,
                i < i_labelSubName.size() ? i_labelSubName[i] : nullptr);
  }
  if (i_grid) i_grid->Reposition();
}

void CommonRewardItem::SetReward(const std::string& code, Sprite* icon, Label* count, Label* name) {
  rewardicons::Targets t;
  t.icon = icon;
  t.count = count;
  t.name = name;
  rewardicons::Draw(code, rewardicons::RowStyle::WITH_NAMES, t);
}
