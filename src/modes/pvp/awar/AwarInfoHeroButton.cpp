/*
 * Adds number, lock and price widgets to an existing cell and switches them by the slot's state.
 * Attach builds them; SetHeroStatus decides which of them show and stores the position.
 * SetLevelText builds its tag from that stored position, so it must run after SetHeroStatus.
 */
#include "modes/pvp/awar/AwarInfoHeroButton.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;

namespace modes {

AwarInfoHeroButton* AwarInfoHeroButton::Attach(GameObject& cell) {
  // A second call on the same cell returns the component already there, so the widgets are not
  // built twice.
  if (auto* b = cell.GetComponent<AwarInfoHeroButton>()) return b;
  auto* b = cell.AddComponent<AwarInfoHeroButton>();
  b->i_spriteLock = layerui::MakeSprite("AwarLock", &cell, {0, 0, 0}, 150, 150, "00_lock_slot", Color{0, 0, 0, 0.2f},
                                        30);
  b->i_spriteLock->gameObject().SetActive(false);
  b->i_labelNumber = layerui::MakeLabel("AwarNumber", &cell, {0, 82, 0}, 160, 34, 26, 31);
  b->i_objPrice = GameObject::Create("AwarPrice", &cell);
  layerui::MakeSprite("GemIcon", b->i_objPrice, {-36, -20, 0}, 30, 30, "00_gem_icon", Color::White(), 31);
  b->i_labelPrice = layerui::MakeLabel("Price", b->i_objPrice, {16, -20, 0}, 90, 34, 26, 31);
  b->i_objPrice->SetActive(false);
  return b;
}

std::string AwarInfoHeroButton::NumberTag(int number) {
  return engine::ui::Format("[{1}]【{0}】[-]", number, number >= 1 && number <= 5 ? "FFFF00" : "FFFFFF");
}

int AwarInfoHeroButton::SlotPrice(int number) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find("AWAR_OPEN_SLOT_" +
                                                                              std::to_string(number));
  if (!row || !*row) return 0;
  const std::string& text = (*row)->strPrice;
  const std::size_t cut = text.find('_');
  // The count starts after the "_" or, without one, after the first letter: "G_300" and "G300"
  // both give 300.
  return cut == std::string::npos ? CUtils::ParseInt(text.substr(1)) : CUtils::ParseInt(text.substr(cut + 1));
}

void AwarInfoHeroButton::SetHeroStatus(bool isActive, int position, bool isLock, bool canOpen) {
  m_nPosition = position;
  m_bLock = isLock;
  m_bCanBuy = isLock && canOpen;
  // Hidden before the early return below, so a slot that has just been opened does not keep its
  // old price.
  i_objPrice->SetActive(false);
  i_labelNumber->SetText(NumberTag(position + 1));
  // A hero in an open slot hides the bare number; SetLevelText shows the label again with the
  // level text added.
  i_labelNumber->gameObject().SetActive(!isActive || isLock);
  i_spriteLock->gameObject().SetActive(isLock);
  if (!isLock) return;
  i_spriteLock->SetColor(Color{0, 0, 0, m_bCanBuy ? 0.5f : 0.2f});
  if (m_bCanBuy) {
    i_objPrice->SetActive(true);
    // position counts from 0 and the price rows start after the five fighting slots: position 5,
    // the sixth slot, asks for AWAR_OPEN_SLOT_1.
    i_labelPrice->SetText(engine::ui::Format("x{0}", SlotPrice(position + 1 - 5)));
  }
}

void AwarInfoHeroButton::SetLevelText(const std::string& levelText) {
  i_labelNumber->gameObject().SetActive(true);
  i_labelNumber->SetText(NumberTag(m_nPosition + 1) + levelText);
}

std::string AwarInfoHeroButton::numberText() const { return i_labelNumber->text(); }
std::string AwarInfoHeroButton::priceText() const { return i_labelPrice->text(); }
bool AwarInfoHeroButton::priceShown() const { return i_objPrice->activeSelf(); }

}  // namespace modes
