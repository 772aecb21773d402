/*
 * Draws one skin of a hero as a touchable cell with its thumbnail, title, bonus and status. Skin
 * type 1 is the basic look, which needs no skin record and counts as obtained; higher types need a
 * record or the cell is hidden. SetInfo settles m_isGet and then calls OnSelected, which works out
 * frame and status from it. A tap only reports the skin type to the panel; the highlight changes
 * through OnSelected.
 */
#include "heroes/potential/HeroSkinButton.h"

#include <vector>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {
namespace {

std::string Spaced(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// Empty parts are kept so that positions hold: "10__30" gives "10", "" and "30". The result has at
// least one part, since an empty text yields one empty string.
std::vector<std::string> SplitBuff(const std::string& text) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const auto cut = text.find('_', from);
    parts.push_back(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
    if (cut == std::string::npos) return parts;
    // After a trailing underscore this equals the text's length, which substr accepts, so "5_"
    // ends with an empty part.
    from = cut + 1;
  }
}

}  // namespace

void HeroSkinButton::Bind(engine::ClassBinder<HeroSkinButton>& b) {
  b.Method("OnClick", &HeroSkinButton::OnClick);
  b.Method("OnSelected", &HeroSkinButton::OnSelected);
}

// Builds the widgets before returning, so SetInfo can be called straight away. Index 0 is named
// "Skin1".
HeroSkinButton* HeroSkinButton::Make(GameObject& parent, int index) {
  auto* o = GameObject::Create("Skin" + std::to_string(index + 1), &parent);
  auto* b = o->AddComponent<HeroSkinButton>();
  b->Build();
  return b;
}

void HeroSkinButton::Build() {
  GameObject* self = &gameObject();
  i_spriteGuideOff = layerui::MakeSprite("GuideOff", self, {0, 0, 0}, 560, kHeight, "skin_frame_off",
                                         engine::Color{0.16f, 0.18f, 0.24f, 1}, 2);
  i_spriteGuideOn = layerui::MakeSprite("GuideOn", self, {0, 0, 0}, 560, kHeight, "skin_frame_on",
                                        engine::Color{0.25f, 0.35f, 0.55f, 1}, 2);
  // The cell's frame (one of the two looks shows) is what a finger touches.
  for (engine::ui::Sprite* frame : {i_spriteGuideOff, i_spriteGuideOn}) {
    // Both frames get the handler because OnSelected keeps just one of them active, and the tap
    // must work in either look.
    frame->SetTouchable(true);
    frame->gameObject().AddComponent<engine::ui::Button>()->AddOnClick([this] { OnClick(); });
  }
  i_objThumb = GameObject::Create("Thumb", self);
  i_objThumb->transform().SetLocalPosition({-200, 0, 0});
  i_spriteIcon = layerui::MakeSprite("Icon", i_objThumb, {-5, 0, 0}, kIcon, kIcon, "", engine::Color::White(), 4);
  // Four larger than the icon, so the guide stands out by 2 on each side.
  i_spriteGuide = layerui::MakeSprite("Guide", i_objThumb, {0, 0, 0}, kIcon + 4, kIcon + 4, "", engine::Color::White(),
                                      5);
  i_spriteUnitType = layerui::MakeSprite("UnitType", i_objThumb, {-30, 30, 0}, 24, 24, "", engine::Color::White(), 6);
  i_objImage = GameObject::Create("Image", self);
  i_objImage->transform().SetLocalPosition({-120, 0, 0});
  i_spriteImageIcon = layerui::MakeSprite("ImageIcon", i_objImage, {0, 0, 0}, 56, 76, "", engine::Color::White(), 4);
  i_labelTitle = layerui::MakeLabel("Title", self, {60, 28, 0}, 300, 24, 20, 4);
  // The stat lines and the unique text cover the same area; SetInfo shows one group and hides the
  // other.
  i_objStat = GameObject::Create("Stat", self);
  i_labelAttack = layerui::MakeLabel("Attack", i_objStat, {60, 7, 0}, 300, 18, 15, 4);
  i_labelDefense = layerui::MakeLabel("Defense", i_objStat, {60, -11, 0}, 300, 18, 15, 4);
  i_labelHP = layerui::MakeLabel("HP", i_objStat, {60, -29, 0}, 300, 18, 15, 4);
  i_objUnique = GameObject::Create("Unique", self);
  // The unique line ends where the status on the right begins.
  i_labelUnique = layerui::MakeLabel("UniqueText", i_objUnique, {30, -11, 0}, 240, 40, 15, 4);
  i_objStatus = GameObject::Create("Status", self);
  i_labelStatus = layerui::MakeLabel("StatusText", i_objStatus, {220, -30, 0}, 120, 22, 16, 4);
}

bool HeroSkinButton::SetInfo(int heroId, int skinType, bool isOwnedHero, bool isSelected, GameObject* panel) {
  m_nSkinType = skinType;
  m_objReceiver = panel;
  // Cleared first, so a cell that returns early for want of a record does not keep the flag of the
  // skin it showed before.
  m_isGet = false;
  const auto* rowPtr = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  const HeroBaseInfo* row = rowPtr && *rowPtr ? rowPtr->get() : nullptr;
  const auto* recPtr = CGameManager::Instance().GameData().dicHeroSkinData.Find(std::to_string(heroId) + "_" +
                                                                                std::to_string(skinType));
  const HeroSkinInfo* rec = recPtr && *recPtr ? recPtr->get() : nullptr;
  // Past this test rec is non-null for each type above 1, which the branch below relies on. Type 1
  // goes on without a record.
  if (skinType > 1 && !rec) {
    // No record of this skin: the button stays hidden.
    gameObject().SetActive(false);
    return false;
  }
  gameObject().SetActive(true);
  if (row) {
    CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, row->nDesignId, skinType);
    i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
    i_spriteUnitType->MakePixelPerfect();
    i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  }
  // Returns the icon to the place and size given in Build, whatever size the thumbnail came with.
  i_spriteIcon->transform().SetLocalPosition({-5, 0, 0});
  i_spriteIcon->SetSize(kIcon, kIcon);
  if (skinType > 1) {
    i_labelTitle->SetText(Localization::Get(Format("HERO_SKIN_TITLE_{0}", skinType)));
    // Buff type 1 carries three numbers for attack, defense and HP. Other types show a single text
    // chosen by the type: 5 reads "HERO_STAT_5".
    if (rec->nBuffType == 1) {
      i_objStat->SetActive(true);
      i_objUnique->SetActive(false);
      const std::vector<std::string> v = SplitBuff(rec->strBuffData);
      // Missing parts count as "0": "10_20" gives attack 10, defense 20 and HP 0, with no index
      // past the end.
      const auto part = [&](std::size_t i) { return i < v.size() ? v[i] : std::string("0"); };
      const std::string def = Localization::Get("DEFAULT");
      // The arguments appear in reverse order: {1}, the default word, comes first and {0}, the
      // bonus, follows in colour, as in "+10".
      i_labelAttack->SetText(Format("{1}[FF00FF]+{0}[-]", part(0), def));
      i_labelDefense->SetText(Format("{1}[FF00FF]+{0}[-]", part(1), def));
      i_labelHP->SetText(Format("{1}[FF00FF]+{0}[-]", part(2), def));
    } else {
      i_objStat->SetActive(false);
      i_objUnique->SetActive(true);
      i_labelUnique->SetText(Spaced(Localization::Get(Format("HERO_STAT_{0}", rec->nBuffType))));
    }
    m_isGet = rec->isGet;
    // The thumbnail moves 20 to the left to make room for the skin's picture. The other branch
    // puts it back, since a cell can be refilled with another type.
    i_objThumb->transform().SetLocalPosition({-220, 0, 0});
    i_objImage->SetActive(true);
    if (row) CThumbnailManager::Instance().SetImageThumb(i_spriteImageIcon, row->nDesignId, skinType);
  } else {
    // The record may be null here, so nothing in this branch reads it.
    i_labelTitle->SetText(Localization::Get("HERO_SKIN_TITLE_1"));
    i_objStat->SetActive(true);
    i_objUnique->SetActive(false);
    const std::string def = Localization::Get("DEFAULT");
    i_labelAttack->SetText(def);
    i_labelDefense->SetText(def);
    i_labelHP->SetText(def);
    i_objThumb->transform().SetLocalPosition({-200, 0, 0});
    i_objImage->SetActive(false);
    m_isGet = true;
  }
  // The status line shows only for a hero the player owns, though its text is set in either case.
  i_objStatus->SetActive(isOwnedHero);
  // Has to come after m_isGet is settled, because the status text depends on it.
  OnSelected(isSelected);
  return true;
}

// Can be called alone to move the selection without reloading thumbnails and texts.
void HeroSkinButton::OnSelected(bool isSelected) {
  i_spriteGuideOn->gameObject().SetActive(isSelected);
  i_spriteGuideOff->gameObject().SetActive(!isSelected);
  // Not being obtained outweighs being selected: such a skin shows status 3 even with the selected
  // frame on. Obtained skins show 2 when selected and 1 otherwise.
  const char* key = !m_isGet ? "HERO_SKIN_STATUS_3" : isSelected ? "HERO_SKIN_STATUS_2" : "HERO_SKIN_STATUS_1";
  i_labelStatus->SetText(Localization::Get(key));
}

// The type is sent whether or not the skin has been obtained; m_isGet is not tested here.
void HeroSkinButton::OnClick() {
  if (m_objReceiver) m_objReceiver->SendMessage("OnSelectSkin", engine::Value(m_nSkinType));
}

}  // namespace heroes
