/*
 * Adds a point range to the common reward row and fills both from one price-table entry. Make
 * builds the row and keeps its CommonRewardItem, which SetRewardInfo then feeds with the reward
 * text and title. A cell can be filled again at any time, as a missing entry empties it.
 */
#include "modes/arena/sanc/SancRewardItem.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/CommonRewardItem.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

SancRewardItem* SancRewardItem::Make(engine::GameObject& parent, const char* name) {
  engine::GameObject* row = CommonRewardItem::MakeRow(parent);
  row->SetName(name);
  auto* cell = row->AddComponent<SancRewardItem>();
  cell->m_item = row->GetComponent<CommonRewardItem>();
  // The range sits under the title on the row's left.
  if (cell->m_item && cell->m_item->i_labelRankName)
    cell->m_item->i_labelRankName->transform().SetLocalPosition({-200, 14, 0});
  cell->i_LabelPoint = layerui::MakeLabel("Point", row, {-200, -20, 0}, 180, 28, 18, 12,
                                          engine::Color::FromBytes(0xf0, 0xd0, 0x80));
  return cell;
}

// An upper bound of -1 means no limit. Bounds 1000 and 1499 give "1000 ~ 1499"; 2000 and -1 give
// "2000 + ", trailing space included.
std::string SancRewardItem::RangeText(int count, int bonusCount) {
  return bonusCount == -1 ? Format("{0} + ", count) : Format("{0} ~ {1}", count, bonusCount);
}

// Type "GRADE" with n = 3 reads "SANC_GRADE_REWARD_3"; the same key also fetches the localized
// title.
void SancRewardItem::SetRewardInfo(const std::string& type, int n) {
  const std::string key = Format("SANC_{0}_REWARD_{1}", type, n);
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(key);
  // Covers both an absent key and a key with an empty entry; the texts are cleared so that an
  // earlier fill does not stay visible.
  if (!row || !*row) {
    if (m_item) m_item->SetReward("", "", "");
    i_LabelPoint->SetText("");
    return;
  }
  i_LabelPoint->SetText(RangeText((*row)->nCount, (*row)->nBonusCount));
  if (m_item) m_item->SetReward((*row)->strPrice, "", Localization::Get(key));
}

}  // namespace modes
