/*
 * Builds one reward cell and steps it through a two-part reveal. Make creates the widgets that the
 * other methods write to, so a cell has to come from Make. SetItemInfo parses the reward code and
 * shows the divided count; ShowBonus then shows the multiplier and puts the undivided count back.
 * The inherited m_bEnd is true once the cell has nothing left to reveal.
 */
#include "modes/pvp/awar/AwarGachaItem.h"

#include <cmath>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;

namespace modes {

AwarGachaItem* AwarGachaItem::Make(GameObject& parent, int index) {
  GameObject* o = GameObject::Create(Format("AwarCell{0}", index).c_str(), &parent);
  auto* cell = o->AddComponent<AwarGachaItem>();
  layerui::MakeSprite("BG", o, {0, 0, 0}, 110, 130, "item_frame", Color::FromBytes(0x30, 0x36, 0x50), 11);
  cell->i_spriteIcon = layerui::MakeSprite("Icon", o, {0, 14, 0}, 54, 54, "00_coin_icon", Color::White(), 12);
  cell->i_labelCount = layerui::MakeLabel("Count", o, {0, -42, 0}, 104, 28, 18, 13);
  cell->i_objBonus = GameObject::Create("Bonus", o);
  cell->i_objBonus->transform().SetLocalPosition({34, 52, 0});
  layerui::MakeSprite("Mark", cell->i_objBonus, {0, 0, 0}, 56, 30, "gacha_sale_mark", Color::White(), 14);
  cell->i_labelBonus = layerui::MakeLabel("Text", cell->i_objBonus, {0, 0, 0}, 52, 26, 18, 15);
  cell->i_objBonus->SetActive(false);
  return cell;
}

void AwarGachaItem::SetItemInfo(const std::string& code, int nBonus) {
  i_objBonus->SetActive(false);
  m_bEnd = false;
  m_strReward = code;
  // The multiplier is the bonus plus one, so a bonus of 0 divides by 1. For "C_3000" with a bonus
  // of 2 it is 3: the cell first shows x1000 and ShowBonus later shows x3000. Remainders are
  // dropped, so "G_50" would first show x16.
  m_nBonus = static_cast<float>(nBonus + 1);
  const std::size_t cut = code.find('_');
  m_nOriginCount = cut == std::string::npos ? 0 : CUtils::ParseInt(code.substr(cut + 1));
  const int shown = static_cast<int>(std::floor(static_cast<float>(m_nOriginCount) / m_nBonus));
  i_spriteIcon->gameObject().SetActive(false);
  i_labelCount->SetText("");
  // An empty code or an unknown letter matches no branch, which leaves the icon hidden and the
  // count blank. ShowBonus tests the icon for this reason before it writes a count.
  const char letter = code.empty() ? '\0' : code[0];
  if (letter == 'C' || letter == 'G' || letter == 'P') {
    if (letter == 'C') i_spriteIcon->SetSpriteName("00_coin_icon");
    else if (letter == 'G') i_spriteIcon->SetSpriteName("00_gem_icon");
    else {
      // The id lies between the letter and the "_": in "P101_2" the "_" is at index 4, so three
      // characters from index 1 give "101".
      const std::string id = code.substr(1, cut == std::string::npos ? std::string::npos : cut - 1);
      CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, CUtils::ParseInt(id));
      CUtils::ResizeSprite(*i_spriteIcon, 54, false);
    }
    i_spriteIcon->gameObject().SetActive(true);
    i_labelCount->SetText(Format("x{0}", shown));
  }
  // Without a bonus the cell has nothing more to show.
  m_bEnd = nBonus == 0;
}

void AwarGachaItem::ShowBonus() {
  i_objBonus->SetActive(true);
  i_labelBonus->SetText(Format("x{0}", m_nBonus));
  if (i_spriteIcon->gameObject().activeSelf()) i_labelCount->SetText(Format("x{0}", m_nOriginCount));
  m_bEnd = true;
}

void AwarGachaItem::SetFPointTessar(int count) {
  i_spriteIcon->SetSpriteName("00_heart_icon");
  i_spriteIcon->gameObject().SetActive(true);
  i_labelCount->SetText(Format("x{0}", count));
}

std::string AwarGachaItem::countText() const { return i_labelCount->text(); }
std::string AwarGachaItem::bonusText() const { return i_labelBonus->text(); }
std::string AwarGachaItem::iconName() const { return i_spriteIcon->spriteName(); }
bool AwarGachaItem::iconShown() const { return i_spriteIcon->gameObject().activeSelf(); }
bool AwarGachaItem::bonusShown() const { return i_objBonus->activeSelf(); }

}  // namespace modes
