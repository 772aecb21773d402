/*
 * Builds a small hero thumbnail cell, fills it with a hero or blanks it, and passes taps on to
 * listeners. BuildCell creates the widgets once, leaves the optional parts null when they are not
 * asked for, and ends with the body hidden, so a new cell looks blank. SetHeroThumb and SetBlank
 * can then alternate on the same cell; both switch the ace mark off, so SetAce has to come after
 * the hero is set. A tap reaches Handle_Click by name, which depends on Bind having registered it.
 * ResultHeroThumb reuses this at a smaller scale, without taps, and adds an HP bar below the cell.
 */
#include "heroes/card/HeroThumbScript.h"

#include <algorithm>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

using engine::Color;
using engine::GameObject;

namespace heroes {
namespace {

// Depths within the owning screen's panel: body, ring, portrait, icons, marks.
constexpr int kBodyDepth = 61;
constexpr int kGuideDepth = 62;
constexpr int kIconDepth = 63;
constexpr int kTopDepth = 64;
constexpr int kMarkDepth = 65;

}  // namespace

void HeroThumbScript::Bind(engine::ClassBinder<HeroThumbScript>& b) {
  b.Method("Handle_Click", &HeroThumbScript::Handle_Click);
}

// Offsets count from the cell's centre, and h is half the cell, 55. The class icon at {-h + 14, h
// - 14} therefore sits at (-41, 41), near the upper left corner.
void HeroThumbScript::BuildCell(const Parts& parts) {
  GameObject* root = &gameObject();
  constexpr int s = kCellSize;
  constexpr float h = static_cast<float>(s) / 2.0f;
  if (parts.tap) {
    // The touch area of the whole cell, blank or not; the tap is wired when a hero is drawn.
    auto* touch = root->AddComponent<engine::ui::Widget>();
    touch->SetSize(s, s);
    touch->SetDepth(kBodyDepth);
    root->AddComponent<engine::ui::Button>();
  }
  // The other drawn parts, except the ace mark, hang under the body, so switching this one object
  // shows or hides them together.
  i_objBody = &layerui::MakeSprite("Body", root, {0, 0, 0}, s, s, "team_thumb_bg", Color::FromBytes(0x2a, 0x32, 0x4a),
                                   kBodyDepth)
                   ->gameObject();
  // The ring is 8 units larger than the portrait and shares its centre, which leaves a 4-unit rim
  // visible on each side.
  i_spriteGuide = layerui::MakeSprite("Guide", i_objBody, {kPortraitX, 0, 0}, kPortraitSize + 8, kPortraitSize + 8,
                                      "team_thumb_none", Color::White(), kGuideDepth);
  i_spriteIcon = layerui::MakeSprite("Icon", i_objBody, {kPortraitX, 0, 0}, kPortraitSize, kPortraitSize, "",
                                     Color::White(), kIconDepth);
  i_spriteUnitType = layerui::MakeSprite("UnitType", i_objBody, {-h + 14, h - 14, 0}, 24, 24, "", Color::White(),
                                         kTopDepth);
  // Seven stars 15 units apart run from x = -45 to x = 45. CUtils::SetStar sets their look for
  // each hero.
  for (int i = 0; i < kStarSlots; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite("Star", i_objBody,
                                                 {-45.0f + 15.0f * static_cast<float>(i), kStarRowY, 0}, 14, 14,
                                                 "team_thumb_star_gold", Color::White(), kTopDepth));
  i_labelSkinCount = layerui::MakeLabel("SkinCount", i_objBody, {h - 18, kStarRowY, 0}, 30, 16, 12, kTopDepth);
  if (parts.potential)
    i_spritePotential = layerui::MakeSprite("Potential", i_objBody, {h - 16, h - 16, 0}, 28, 28, "", Color::White(),
                                            kTopDepth);
  if (parts.level) {
    i_labelDesc = layerui::MakeLabel("Desc", i_objBody, {0, kLevelLineY, 0}, s, 20, 16, kTopDepth,
                                     Color::FromBytes(0xe8, 0xec, 0xf4));
    // The line lies on the portrait's lower edge: a dark outline keeps it legible on a light face.
    i_labelDesc->SetEffect(engine::ui::Label::Effect::Outline, Color{0.05f, 0.06f, 0.1f, 1}, 1.5f);
  }
  if (parts.rent) {
    auto* rent = layerui::MakeLabel("Rent", i_objBody, {0, h - 14, 0}, 52, 20, 14, kMarkDepth,
                                    Color::FromBytes(0x9f, 0xe0, 0xff));
    rent->SetText("RENT");
    i_objRent = &rent->gameObject();
    i_objRent->SetActive(false);
  }
  // The mark hangs on the root and not on the body, so hiding the body does not hide it;
  // SetHeroThumb and SetBlank switch it off themselves.
  if (parts.ace) {
    // Above the cell, clear of the rental mark along its top edge.
    auto* ace = layerui::MakeLabel("Ace", root, {0, h + 12, 0}, 52, 22, 16, kMarkDepth,
                                   Color::FromBytes(0xff, 0xd8, 0x6b));
    ace->SetText("MVP");
    i_objAce = &ace->gameObject();
    i_objAce->SetActive(false);
  }
  i_objBody->SetActive(false);
}

// Fills a cell that may already show another hero. The widgets are tested for null because the
// optional ones exist only when Parts asked for them.
void HeroThumbScript::SetHeroThumb(const HeroInfo& hero) {
  if (i_objBody) i_objBody->SetActive(true);
  if (i_objAce) i_objAce->SetActive(false);
  if (i_spriteIcon) {
    CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, hero.nDesignId, hero.nType);
    // Position and size are set again after the thumbnail, so the portrait keeps its 100-unit
    // square whichever picture was put in.
    i_spriteIcon->transform().SetLocalPosition({kPortraitX, 0, 0});
    i_spriteIcon->SetSize(kPortraitSize, kPortraitSize);
  }
  if (i_spriteUnitType) {
    i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(hero.nUnitType));
    i_spriteUnitType->MakePixelPerfect();
  }
  CUtils::SetStar(hero, i_spriteRarity, i_labelSkinCount);
  if (i_spritePotential) {
    // An empty name means the hero has no potential mark; the object is then hidden so the
    // previous hero's icon does not stay on screen.
    const std::string potential = CUtils::GetPotential(hero.nSubStat1);
    i_spritePotential->SetSpriteName(potential);
    i_spritePotential->gameObject().SetActive(!potential.empty());
  }
  if (i_spriteGuide) i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(hero.nProperty));
  if (i_labelDesc)
    i_labelDesc->SetText(engine::ui::Format("{0}.{1}", engine::ui::Localization::Get("BASIC_LV"),
                                            CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel)));
  if (i_objRent) i_objRent->SetActive(hero.nSubStat3 != 0);
  // A cell is filled many times but must report a tap once, so the handler is added a single time.
  // The flag is set only after a Button is found; a cell built without the tap part passes through
  // here unharmed.
  if (!m_isClickWired) {
    if (auto* trigger = gameObject().GetComponent<engine::ui::Button>()) {
      trigger->AddOnClick(&gameObject(), "Handle_Click");
      m_isClickWired = true;
    }
  }
}

void HeroThumbScript::SetBlank() {
  if (i_objBody) i_objBody->SetActive(false);
  if (i_objAce) i_objAce->SetActive(false);
}

void HeroThumbScript::SetAce() {
  if (i_objAce) i_objAce->SetActive(true);
}

void HeroThumbScript::Handle_Click() {
  if (m_didClick.empty()) return;
  // A listener may remove itself or others while the event runs: call a copy.
  const auto listeners = m_didClick;
  // An empty function can be registered, and calling one would throw, hence the test.
  for (const auto& [id, listener] : listeners)
    if (listener) listener(*this);
}

// Returns the id that RemoveDidClick expects. Ids start at 1 and are not reused after a removal,
// so an old id cannot remove a later listener.
int HeroThumbScript::AddDidClick(ClickListener listener) {
  m_didClick.emplace_back(m_nNextListener, std::move(listener));
  return m_nNextListener++;
}

// An id that is unknown or already removed changes nothing.
void HeroThumbScript::RemoveDidClick(int id) {
  auto it = std::find_if(m_didClick.begin(), m_didClick.end(), [id](const auto& l) { return l.first == id; });
  if (it != m_didClick.end()) m_didClick.erase(it);
}

// An owner that hides a cell and shows it again has to add its listener again. The wiring of the
// button itself stays in place.
void HeroThumbScript::OnDisable() { m_didClick.clear(); }

// ---------------------------------------------------------------------------------------------

ResultHeroThumb* ResultHeroThumb::Make(GameObject& parent, const std::string& name) {
  Parts parts;
  parts.tap = false;  // the result screens take no taps on their thumbnails
  ResultHeroThumb* cell = MakeCell<ResultHeroThumb>(parent, name, parts);
  // The result screens lay their thumbnails out about 96 units apart: the cell is drawn at 0.8.
  cell->gameObject().transform().SetLocalScale({kResultScale, kResultScale, 1.0f});
  constexpr float h = static_cast<float>(kCellSize) / 2.0f;
  // The bar hangs on the cell's root, outside the body, so hiding the body leaves it alone. It
  // starts hidden and appears with the first SetHP.
  cell->i_sliderHP = layerui::MakeSprite("HP", &cell->gameObject(), {0, -h - 6, 0}, kCellSize - 6, 6, "result_bar",
                                         Color::FromBytes(0x6f, 0xd0, 0x5a), kMarkDepth);
  // The filled type lets SetFillAmount cut the bar to a fraction of its width.
  cell->i_sliderHP->SetType(engine::ui::SpriteType::Filled);
  cell->i_sliderHP->gameObject().SetActive(false);
  return cell;
}

// The base method hides the body and the ace mark but knows nothing of the HP bar, so the bar is
// hidden here.
void ResultHeroThumb::SetBlank() {
  heroes::HeroThumbScript::SetBlank();
  if (i_sliderHP) i_sliderHP->gameObject().SetActive(false);
}

void ResultHeroThumb::SetHeroThumb(const HeroInfo& hero) { heroes::HeroThumbScript::SetHeroThumb(hero); }

// A fraction of 0.4 fills 40 percent of the bar and leaves the body at full alpha; 0 empties the
// bar and fades the body to 0.3.
void ResultHeroThumb::SetHP(float fHP) {
  if (i_sliderHP) {
    i_sliderHP->gameObject().SetActive(true);
    i_sliderHP->SetFillAmount(fHP);
  }
  if (auto* body = i_objBody ? i_objBody->GetComponent<engine::ui::Sprite>() : nullptr)
    body->SetAlpha(fHP <= 0.0f ? 0.3f : 1.0f);
}

// Gives the battle side a function that makes cells, so its code can work through
// MazeHeroThumbScript without naming this class.
void InstallResultHeroThumbs() {
  ::HeroThumbScript::SetMaker([](GameObject& parent, const std::string& name) -> ::MazeHeroThumbScript* {
    return ResultHeroThumb::Make(parent, name);
  });
}

}  // namespace heroes
