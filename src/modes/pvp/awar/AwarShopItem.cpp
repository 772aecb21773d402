/*
 * Draws one upgrade as a shop tile and decides whether the player can pay for it. SetAwarShopItem
 * looks up the price row, compares the owned items with the needed ones and keeps the answer in
 * m_bCanBuy. OnClickBuyButton acts on that stored answer and hands the purchase to the panel with
 * a text from UpgradeInfo; the tile itself spends nothing. The tile must therefore be set again
 * whenever the level or the owned counts change.
 */
#include "modes/pvp/awar/AwarShopItem.h"

#include <algorithm>
#include <climits>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "modes/pvp/awar/AWarInfoPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

namespace {

// Gives null both for a missing key and for an empty entry, so callers have a single case to test.
const TowerUpgradePriceInfo* PriceRow(int kind) {
  const auto* row = CGameManager::Instance().GameData().dicTUPriceData.Find(kind);
  return row && *row ? row->get() : nullptr;
}
const TowerUpgradeInfo* LevelRow(int level) {
  // Rows are keyed from 0 while levels count from 1: level 1 is found under key 0.
  const auto* row = CGameManager::Instance().GameData().dicTUInfoData.Find(level - 1);
  return row && *row ? row->get() : nullptr;
}
int Need(const std::vector<std::int32_t>& list, int level) {
  // The current level is the index itself, so level 3 reads the fourth entry. A level outside the
  // list needs 0.
  return level >= 0 && level < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(level)] : 0;
}
// The owned count of a price code's item ("P101" -> item 101; "C" the coins).
int Owned(const std::string& code) {
  // An upgrade with a single cost item leaves the other code empty; that owned count of 0 still
  // meets a need of 0.
  if (code.empty()) return 0;
  // Coins are held in 64 bits and the result is an int, so a larger balance is capped before the
  // cast instead of wrapping.
  if (code == "C")
    return static_cast<int>(std::min<std::int64_t>(CUserData::Instance().userInfoData.nCoins, INT32_MAX));
  return CUtils::GetItemCount(CUtils::ParseInt(code.substr(1)));
}

}  // namespace

void AwarShopItem::Bind(engine::ClassBinder<AwarShopItem>& b) {
  b.Method("OnClickBuyButton", &AwarShopItem::OnClickBuyButton);
}

AwarShopItem* AwarShopItem::Make(GameObject& parent, const char* name, engine::Vec3 pos) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(pos);
  auto* t = root->AddComponent<AwarShopItem>();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 330, 150, "awar_shop_tile", Color::FromBytes(0x30, 0x36, 0x50), 11);
  t->i_labelTitle = layerui::MakeLabel("Title", root, {30, 50, 0}, 250, 30, 18, 13);
  t->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  t->i_spriteIcon = layerui::MakeSprite("Icon", root, {-130, 40, 0}, 56, 56, "annihilation_upgrade_2", Color::White(),
                                        12);
  for (int i = 0; i < 2; ++i) {
    const float x = -60.0f + 140.0f * static_cast<float>(i);
    t->i_spriteItem[i] = layerui::MakeSprite(i == 0 ? "Item1" : "Item2", root, {x - 50, 8, 0}, 28, 28, "00_coin_icon",
                                             Color::White(), 12);
    t->i_labelCount[i] = layerui::MakeLabel(i == 0 ? "Count1" : "Count2", root, {x + 16, 8, 0}, 104, 26, 15, 13);
    t->i_labelCount[i]->SetOverflow(engine::ui::Overflow::ShrinkContent);
  }
  // The button's handler keeps a Ref and checks it, so it does not reach a tile that has been
  // destroyed.
  engine::Ref<AwarShopItem> self(t);
  t->i_button = layerui::MakeButton(
      "BuyButton", root, {40, -42, 0}, 200, 50, "",
      [self] {
        if (AwarShopItem* p = self.Get()) p->OnClickBuyButton();
      },
      &t->i_labelButton, 13);
  t->i_spriteButton = t->i_button->gameObject().GetComponent<engine::ui::Sprite>();
  t->i_labelButton->SetOverflow(engine::ui::Overflow::ShrinkContent);
  t->i_objAlert = &layerui::MakeSprite("Alert", root, {150, 60, 0}, 22, 22, "00_alert_mark",
                                       Color::FromBytes(0xff, 0x40, 0x40), 15)
                       ->gameObject();
  t->i_objAlert->SetActive(false);
  return t;
}

bool AwarShopItem::SetAwarShopItem(int kind, int level, AWarInfoPanel* panel) {
  m_nAwarShopId = kind;
  m_nLevel = level;
  // The panel's object is kept and not the panel pointer, so the tile does not own the panel and a
  // click can notice that it is gone.
  m_panel = panel ? &panel->gameObject() : nullptr;
  // Starts as true and is cleared by any item that falls short, so both costs must be met. The
  // other branch clears it at the highest level or without a price row.
  m_bCanBuy = true;
  i_labelTitle->SetText(Format("{0} [00ff00]{1}.{2}[-]", Localization::Get(Format("AWAR_UPGRADE_{0}", kind)),
                               Localization::Get("BASIC_LV"), level));
  i_spriteIcon->SetSpriteName(Format("annihilation_upgrade_{0}", kind));
  i_labelButton->SetText(Localization::Get("AWAR_UPGRADE_BUTTON"));
  const TowerUpgradePriceInfo* row = PriceRow(kind);
  const std::string codes[2] = {row ? row->strItem1 : "", row ? row->strItem2 : ""};
  // "C" uses the coin icon, an empty code an empty sprite name, and any other code drops its first
  // letter: "P101" becomes "item_thumbnail_101".
  for (int i = 0; i < 2; ++i)
    i_spriteItem[i]->SetSpriteName(codes[i] == "C"    ? std::string("00_coin_icon")
                                   : codes[i].empty() ? std::string()
                                                      : "item_thumbnail_" + codes[i].substr(1));
  // The highest level itself is excluded: with nMaxLevel 10, level 9 can still be upgraded and
  // level 10 cannot.
  if (row && level < row->nMaxLevel) {
    // The button stays enabled even when items are missing, so that a tap can explain the refusal
    // with a toast. Button state and sprite are set in both branches because a tile may be set
    // again after either one.
    i_button->SetEnabled(true);
    i_spriteButton->SetSpriteName("00_button_gold_blue_s");
    const int need[2] = {Need(row->nItem1CountList, level), Need(row->nItem2CountList, level)};
    for (int i = 0; i < 2; ++i) {
      const int owned = Owned(codes[i]);
      const bool enough = owned >= need[i];
      // Shows owned over needed, such as "12/30"; that count turns red, as 12 is less than 30, and
      // blocks the purchase.
      i_labelCount[i]->SetText(Format("{0}/{1}", owned, need[i]));
      i_labelCount[i]->SetColor(enough ? Color::White() : Color::FromBytes(0xff, 0x40, 0x40));
      if (!enough) m_bCanBuy = false;
    }
  } else {
    m_bCanBuy = false;
    i_button->SetEnabled(false);
    i_spriteButton->SetSpriteName("00_button_gold_gray_s");
    for (auto* l : i_labelCount) l->SetText("");
    // Replaces the upgrade caption written above, which is why this must come after it.
    i_labelButton->SetText(Localization::Get("AWAR_SHOP_MAX_LEVEL"));
  }
  // The alert mark follows the returned value, so a caller can use the result for a mark of its
  // own that agrees with the tile.
  i_objAlert->SetActive(m_bCanBuy);
  return m_bCanBuy;
}

void AwarShopItem::OnClickBuyButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GameObject* o = m_panel.Get();
  auto* panel = o ? o->GetComponent<AWarInfoPanel>() : nullptr;
  // Uses the answer of the last SetAwarShopItem and does not count the items again. A panel that
  // no longer exists ends in the same log line and toast as missing items.
  if (m_bCanBuy && panel) {
    panel->UpgradeTower(m_nAwarShopId, GetUpgradeInfo());
    return;
  }
  engine::log::Info("awar", "upgrade " + std::to_string(m_nAwarShopId) + " cannot be bought now");
  ToastUI::Instance().Show(Localization::Get("AWAR_UPGRADE_COUNT_ERROR"));
}

std::string AwarShopItem::GetUpgradeInfo() const { return UpgradeInfo(m_nAwarShopId, m_nLevel); }

std::string AwarShopItem::UpgradeInfo(int kind, int level) {
  const TowerUpgradeInfo* before = LevelRow(level - 1);
  const TowerUpgradeInfo* after = LevelRow(level);
  // A default record stands in for a missing row, so the texts below can be formatted without a
  // null test in each case.
  const TowerUpgradeInfo none;
  const TowerUpgradeInfo& b = before ? *before : none;
  const TowerUpgradeInfo& a = after ? *after : none;
  static const char* kKeys[] = {"AWAR_UPGRADE_INFO_FIRE", "AWAR_UPGRADE_INFO_WATER", "AWAR_UPGRADE_INFO_TREE",
                                "AWAR_UPGRADE_INFO_DARK", "AWAR_UPGRADE_INFO_LIGHT"};
  switch (kind) {
    case 2: return Format(Localization::Get("AWAR_UPGRADE_INFO_ATTACK"), b.nAttack, a.nAttack);
    case 3: return Format(Localization::Get("AWAR_UPGRADE_INFO_DEFENSE"), b.nHP, a.nHP, b.nDefense, a.nDefense);
    // The skill text names the current and the next level: at level 3 it gets 3 and 4.
    case 4: return Format(Localization::Get("AWAR_UPGRADE_INFO_SKILL"), level, level + 1);
    case 5:
    case 6:
    case 7:
    case 8:
    // Element kinds index the key table from 5, so kind 5 takes the fire text and kind 9 the light
    // text. The values are one below the levels, as in AwarPowerupItem::Compute: going from level
    // 3 to 4 shows 2 and 3.
    case 9: return Format(Localization::Get(kKeys[kind - 5]), level - 1, level);
    default: return "";
  }
}

bool AwarShopItem::alertShown() const { return i_objAlert->activeSelf(); }
std::string AwarShopItem::titleText() const { return i_labelTitle->text(); }
std::string AwarShopItem::buttonText() const { return i_labelButton->text(); }
std::string AwarShopItem::countText(int i) const { return i_labelCount[i]->text(); }
std::string AwarShopItem::buttonSprite() const { return i_spriteButton ? i_spriteButton->spriteName() : ""; }
bool AwarShopItem::buttonEnabled() const { return i_button->isEnabled(); }

}  // namespace modes
