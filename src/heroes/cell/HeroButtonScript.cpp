/*
 * Draws one list cell, showing a hero, an item, a piece, an option card or a special button, and
 * turns touches on it into messages or screen calls. A mode's setter stores the subject, the
 * target object and the mode, draws a face and then settles check, state text and dim, often in a
 * separate refresh. The refreshes ask the HeroCellOwner on the target object for team and
 * selection, so the target must be set first. The touch methods branch on the stored mode and the
 * flags left behind. Cells are reused, so a face also switches off what another may have switched
 * on.
 */
#include "heroes/cell/HeroButtonScript.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

namespace {

constexpr int kStarSlots = 7;
constexpr int kOptionStarSlots = 6;
constexpr int kMileageItemId = 25;  // the temple's mileage points are this item's count

void Enable(engine::Component* c, bool on) {
  if (c) c->SetEnabled(on);
}
// The Ref gives null once its object is gone, so a missing part is passed over silently.
void Show(const engine::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}
bool Shown(const engine::Ref<GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// Takes out one occurrence only. With bases {7, 7}, giving up one 7 leaves the other, and a
// further hero of base 7 still counts as a duplicate.
void RemoveOne(std::vector<int>& ids, int id) {
  if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
}

// The alert a hero put in the team in place of `sel` (none: added) meets: its base hero already
// in the team (the replaced hero's given up), or a cost past what is free (the replaced hero's
// given back) when the cost counts; nullptr when it may go in.
const char* TeamAlert(const HeroInfo& hero, const HeroInfo* sel, std::vector<int> bases, int freeCost,
                      bool costCounts) {
  // Suppose 3 cost is free, the replaced hero costs 5 and the new one 7: 3 + 5 = 8 covers it, so
  // there is no alert. With nobody replaced, 3 is less than 7 and the cost alert comes back.
  if (sel) {
    freeCost += sel->nCost;
    RemoveOne(bases, sel->nBaseHeroId);
  }
  // The duplicate is tested before the cost, so a hero that fails both reports the duplicate.
  if (Holds(bases, hero.nBaseHeroId)) return "ALERT_TEAM_HERO_DUPLICATE";
  if (costCounts && freeCost < hero.nCost) return "ALERT_TEAM_COST_OVER";
  return nullptr;
}

}  // namespace

// The kind's number is the index into this table, so the rows must stay in the order of the enum
// and a new kind needs a row at its own position.
const PickerRule& RuleOf(PickerKind kind) {
  static const PickerRule rules[] = {
      /* STAGE */ {4, true, true, CostSource::AccountMinusTeam, false},
      /* AWAR */ {0, false, false, CostSource::None, false},
      /* PVP */ {5, false, true, CostSource::AccountMinusTeam, false},
      /* FMATCH */ {0, false, true, CostSource::AccountMinusTeam, false},
      /* INFINITY_ */ {5, false, true, CostSource::AccountMinusTeam, false},
      /* ARENA */ {0, false, false, CostSource::ArenaRemind, false},
      /* SKY_ARENA */ {0, false, false, CostSource::ArenaRemind, false},
      /* MEMORY */ {5, false, false, CostSource::None, true},
      /* EVENT_ARENA */ {6, false, false, CostSource::ArenaRemind, true},
      /* TEST_ARENA */ {6, false, false, CostSource::None, false},
  };
  return rules[static_cast<int>(kind)];
}

void HeroButtonScript::Bind(engine::ClassBinder<HeroButtonScript>& b) {
  b.Method("SetBlank", &HeroButtonScript::SetBlank);
  using H = HeroButtonScript;
  // The row setters are bound through RowByName because they take a CellRow. A list picks one by
  // its string, as the leader popup does with SetButtonMainMode.
  b.Method("SetButtonTeamMode", &H::RowByName<&H::SetButtonTeamMode>);
  b.Method("SetButtonTrainingMode", &H::RowByName<&H::SetButtonTrainingMode>);
  b.Method("SetButtonStageMode", &H::RowByName<&H::SetButtonStageMode>);
  b.Method("SetButtonAWarMode", &H::RowByName<&H::SetButtonAWarMode>);
  b.Method("SetButtonPVPMode", &H::RowByName<&H::SetButtonPVPMode>);
  b.Method("SetButtonFMatchMode", &H::RowByName<&H::SetButtonFMatchMode>);
  b.Method("SetButtonInfinityMode", &H::RowByName<&H::SetButtonInfinityMode>);
  b.Method("SetButtonArenaMode", &H::RowByName<&H::SetButtonArenaMode>);
  b.Method("SetButtonSkyArenaMode", &H::RowByName<&H::SetButtonSkyArenaMode>);
  b.Method("SetButtonMemoryMode", &H::RowByName<&H::SetButtonMemoryMode>);
  b.Method("SetButtonEventArenaMode", &H::RowByName<&H::SetButtonEventArenaMode>);
  b.Method("SetButtonTestArenaMode", &H::RowByName<&H::SetButtonTestArenaMode>);
  b.Method("SetButtonGuildWarMode", &H::RowByName<&H::SetButtonGuildWarMode>);
  b.Method("SetButtonMazeMode", &H::RowByName<&H::SetButtonMazeMode>);
  b.Method("SetButtonRaidMode", &H::RowByName<&H::SetButtonRaidMode>);
  b.Method("SetButtonSancMode", &H::RowByName<&H::SetButtonSancMode>);
  b.Method("SetButtonMainMode", &H::RowByName<&H::SetButtonMainMode>);
  b.Method("SetButtonOptionCardMode", &H::RowByName<&H::SetButtonOptionCardMode>);
  b.Method("SetButtonOptionCombMode", &H::RowByName<&H::SetButtonOptionCombMode>);
  b.Method("SetButtonOptionUpgradeMode", &H::RowByName<&H::SetButtonOptionUpgradeMode>);
  b.Method("SetButtonPotentialMode", &H::RowByName<&H::SetButtonPotentialMode>);
  b.Method("SetButtonTempleMode", &H::RowByName<&H::SetButtonTempleMode>);
  b.Method("SetButtonPieceSelectMode", &H::RowByName<&H::SetButtonPieceSelectMode>);
  // The refreshes take no row and work from what the last setter stored, so they can be called by
  // name again when the team or the selection changes.
  b.Method("RefreshDim", &HeroButtonScript::RefreshDim);
  b.Method("RefreshTeamHeroData", &HeroButtonScript::RefreshTeamHeroData);
  b.Method("RefreshStageHeroData", &HeroButtonScript::RefreshStageHeroData);
  b.Method("RefreshGuildWarHeroData", &HeroButtonScript::RefreshGuildWarHeroData);
  b.Method("RefreshMazeSelectHeroData", &HeroButtonScript::RefreshMazeSelectHeroData);
  b.Method("RefreshMazeHeroData", &HeroButtonScript::RefreshMazeHeroData);
  b.Method("RefreshRaidHeroData", &HeroButtonScript::RefreshRaidHeroData);
  b.Method("RefreshSancHeroData", &HeroButtonScript::RefreshSancHeroData);
  b.Method("RefreshArenaHeroData", &HeroButtonScript::RefreshArenaHeroData);
  b.Method("RefreshSkyArenaHeroData", &HeroButtonScript::RefreshSkyArenaHeroData);
}

// Creates the widgets for the different faces up front; the setters afterwards switch, fill and
// move them but create none.
GameObject* HeroButtonScript::MakeCell(GameObject& parent) {
  using layerui::MakeLabel;
  using layerui::MakeSprite;
  GameObject* root = GameObject::Create("HeroButton", &parent);
  auto* c = root->AddComponent<HeroButtonScript>();
  // The touch area sits on the cell's own object, next to the script: a touch reaches only the
  // receivers of the object it lands on, so a touchable child would keep every tap from the
  // cell. It draws nothing; the background and the faces above it take no touches.
  auto* area = root->AddComponent<engine::ui::Widget>();
  area->SetSize(116, 146);
  area->SetTouchable(true);
  c->i_spriteBG = MakeSprite("BG", root, {0, 0, 0}, 116, 146, "team_thumb_bg", Color{0.18f, 0.2f, 0.26f, 1}, 1);
  // The body groups the hero, item and card parts. What has to show without them, such as the
  // empty slot and the special button, hangs on the root instead.
  GameObject* body = GameObject::Create("Body", root);
  c->i_objBody = body;
  c->i_spriteGuide = MakeSprite("Guide", body, {0, 10, 0}, 108, 108, "team_thumb_none", Color::White(), 2);
  c->i_spriteIcon = MakeSprite("Icon", body, {-5, 10, 0}, 100, 100, "", Color::White(), 3);
  // Piece frame, piece picture and portrait share one place, so the face setters enable either the
  // portrait or the two piece sprites.
  c->i_spritePiece = MakeSprite("Piece", body, {0, 10, 0}, 104, 104, "team_thumb_piece", Color::White(), 3);
  c->i_spritePieceIcon = MakeSprite("PieceIcon", body, {0, 10, 0}, 80, 80, "", Color::White(), 4);
  c->i_spriteUnitType = MakeSprite("UnitType", body, {-42, 52, 0}, 24, 24, "", Color::White(), 6);
  c->i_spritePotential = MakeSprite("Potential", body, {42, 52, 0}, 24, 24, "", Color::White(), 6);
  c->i_spriteBuffIcon = MakeSprite("Buff", body, {42, 24, 0}, 24, 24, "", Color::White(), 6);
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(MakeSprite("Star", body, {-45.0f + 15.0f * static_cast<float>(i), -32, 0}, 14, 14,
                                           "team_thumb_star_gold", Color::White(), 7));
  c->i_labelSkinCount = MakeLabel("SkinCount", body, {40, -32, 0}, 30, 16, 12, 7);
  c->i_labelDesc = MakeLabel("Desc", body, {0, -60, 0}, 112, 22, 18, 7);
  GameObject* option = GameObject::Create("Option", body);
  c->i_objOption = option;
  c->i_spriteOption = MakeSprite("OptionCover", option, {0, 10, 0}, 100, 100, "", Color::White(), 3);
  c->i_spriteOptionIcon = MakeSprite("OptionIcon", option, {0, 10, 0}, 80, 80, "", Color::White(), 4);
  // Six option stars, 15 units apart, run from x = -38 to x = 37.
  for (int i = 0; i < kOptionStarSlots; ++i)
    c->i_spriteOptionRarity.push_back(MakeSprite("OptionStar", option, {-38.0f + 15.0f * static_cast<float>(i), -32, 0},
                                                 14, 14, "team_thumb_star_gold", Color::White(), 7));
  c->i_labelOptionLv = MakeLabel("OptionLv", option, {0, 48, 0}, 100, 18, 14, 7);
  // The count sits under the body and not under the option group, because items and pieces show it
  // while that group is hidden.
  c->i_labelOptionCnt = MakeLabel("OptionCnt", body, {30, -60, 0}, 60, 22, 18, 7);
  c->i_labelOptionDesc = MakeLabel("OptionDesc", option, {0, -10, 0}, 100, 22, 16, 8, Color{1, 0.4f, 0.4f, 1});
  // The check hangs on the root, so hiding the body does not remove it; SetBlank, SetEmpty and
  // SetSpecial switch it off separately.
  c->i_spriteUse = MakeSprite("Use", root, {36, 40, 0}, 30, 30, "team_check", Color{0.3f, 0.85f, 0.3f, 1}, 9);
  c->i_objLock = &MakeSprite("Lock", body, {-40, -10, 0}, 22, 22, "icon_lock", Color::White(), 8)->gameObject();
  c->i_objMaster = &MakeSprite("Master", body, {40, -10, 0}, 22, 22, "icon_master", Color::White(), 8)->gameObject();
  c->i_objDot = &MakeSprite("Dot", body, {48, 62, 0}, 12, 12, "icon_dot", Color{1, 0.2f, 0.2f, 1}, 8)->gameObject();
  c->i_objRent = &MakeSprite("Rent", body, {-40, 30, 0}, 34, 20, "icon_rent", Color{0.9f, 0.5f, 0.1f, 1}, 8)
                      ->gameObject();
  c->i_objSupport = &MakeSprite("Support", body, {0, 50, 0}, 40, 18, "icon_support", Color{0.3f, 0.6f, 1, 1}, 8)
                         ->gameObject();
  GameObject* hp = GameObject::Create("HP", body);
  c->i_objHP = hp;
  auto* hpBar = MakeSprite("HPBar", hp, {0, -46, 0}, 100, 8, "bar_hp", Color{0.2f, 0.8f, 0.2f, 1}, 8);
  c->i_sliderHP = hp->AddComponent<engine::ui::ProgressBar>();
  c->i_sliderHP->SetForeground(hpBar);
  c->i_objEmpty = &MakeSprite("Empty", root, {0, 0, 0}, 100, 100, "team_slot_plus", Color{0.4f, 0.4f, 0.45f, 1}, 2)
                       ->gameObject();
  c->i_spriteCombine = MakeSprite("Combine", root, {0, 10, 0}, 100, 100, "", Color::White(), 2);
  c->i_objCombine = &c->i_spriteCombine->gameObject();
  // Two lines under the picture when the name is long.
  c->i_labelCombine = MakeLabel("Label", c->i_objCombine.Get(), {0, -56, 0}, 116, 36, 16, 3);
  // The overlay stays active and starts at alpha 0; SetDim changes nothing but its alpha.
  c->i_spriteDim = MakeSprite("Dim", root, {0, 0, 0}, 116, 146, "team_dim", Color{0, 0, 0, 0}, 11);
  // The state text tells why a dimmed cell cannot be chosen ("Rental over", "Not usable"): it is
  // drawn over the dim overlay, where it reads at full strength.
  c->i_labelUse = MakeLabel("UseLabel", root, {0, 10, 0}, 112, 24, 16, 12, Color{1, 0.9f, 0.3f, 1});
  // The yellow text stands over the hero's picture, whatever its colours: a dark outline keeps
  // it legible on a light one.
  c->i_labelUse->SetEffect(engine::ui::Label::Effect::Outline, Color{0.05f, 0.04f, 0.02f, 1}, 1.5f);
  // A long state ("Max limit break") takes a second line over the picture.
  c->i_labelUse->SetGrowLimit(0, 44);
  // A fresh cell shows nothing but its background.
  hp->SetActive(false);
  c->i_objEmpty->SetActive(false);
  c->i_objCombine->SetActive(false);
  c->i_objRent->SetActive(false);
  c->i_objSupport->SetActive(false);
  c->i_objDot->SetActive(false);
  c->i_spriteUse->gameObject().SetActive(false);
  c->i_labelUse->SetEnabled(false);
  return root;
}

// The cell shares ownership of the row list, so the rows stay alive as long as a cell may read
// them, even if the screen drops its own reference.
GameObject* HeroButtonScript::MakeListCell(GameObject& parent, std::shared_ptr<const CellRowList> rows) {
  GameObject* cell = MakeCell(parent);
  cell->GetComponent<HeroButtonScript>()->m_rowList = std::move(rows);
  return cell;
}

// Looked up at each use and not stored, so a cell follows whichever neighbours are installed at
// that moment.
lobby::IHeroCellScreens& HeroButtonScript::Screens() const {
  return LobbyHooks::Current().neighbours.HeroCellScreens();
}

// Null when no target was set, when the target is gone or when it carries no HeroCellOwner.
// Callers have to handle a null answer.
lobby::HeroCellOwner* HeroButtonScript::Owner() const {
  GameObject* t = m_objTarget.Get();
  return t ? t->GetComponent<lobby::HeroCellOwner>() : nullptr;
}

// --- Marks ---

void HeroButtonScript::ShowUse(const std::string& key) {
  if (!i_labelUse) return;
  i_labelUse->SetEnabled(true);
  i_labelUse->SetText(Localization::Get(key));
  // The key is kept beside the translated text so that useText can answer independently of the
  // language.
  m_strUseKey = key;
}
void HeroButtonScript::HideUse() { Enable(i_labelUse, false); }
void HeroButtonScript::ShowCheck(bool on) {
  if (i_spriteUse) i_spriteUse->gameObject().SetActive(on);
}
void HeroButtonScript::ShowRent(bool on) { Show(i_objRent, on); }
// Hides the two faces that stand in for the body: the empty slot and the special button.
void HeroButtonScript::HideFaces() {
  Show(i_objEmpty, false);
  Show(i_objCombine, false);
}

std::string HeroButtonScript::useText() const {
  // A hidden label reports an empty string, although m_strUseKey still holds the last key.
  if (!i_labelUse || !i_labelUse->enabled()) return {};
  return m_strUseKey;
}
bool HeroButtonScript::checkShown() const { return i_spriteUse && i_spriteUse->gameObject().activeSelf(); }
bool HeroButtonScript::rentShown() const { return Shown(i_objRent); }
bool HeroButtonScript::bodyShown() const { return Shown(i_objBody); }
const std::string& HeroButtonScript::descText() const {
  // The method returns a reference, so the fallback string has to outlive the call.
  static const std::string none;
  return i_labelDesc ? i_labelDesc->text() : none;
}
const std::string& HeroButtonScript::buffSprite() const {
  static const std::string none;
  return i_spriteBuffIcon ? i_spriteBuffIcon->spriteName() : none;
}
bool HeroButtonScript::buffShown() const { return i_spriteBuffIcon && i_spriteBuffIcon->enabled(); }
std::vector<std::string> HeroButtonScript::optionStars() const {
  std::vector<std::string> out;
  for (auto* s : i_spriteOptionRarity)
    if (s->enabled()) out.push_back(s->spriteName());
  return out;
}
const std::string& HeroButtonScript::optionCountText() const {
  static const std::string none;
  return i_labelOptionCnt && i_labelOptionCnt->enabled() ? i_labelOptionCnt->text() : none;
}
const std::string& HeroButtonScript::optionDescText() const {
  static const std::string none;
  return i_labelOptionDesc ? i_labelOptionDesc->text() : none;
}
bool HeroButtonScript::dotShown() const { return Shown(i_objDot); }
const std::string& HeroButtonScript::specialSprite() const {
  static const std::string none;
  return i_spriteCombine && Shown(i_objCombine) ? i_spriteCombine->spriteName() : none;
}

// Draws the overlay and nothing more. Whether a tap is accepted depends on m_bDim, which callers
// set themselves before passing it here.
void HeroButtonScript::SetDim(bool bDim) {
  if (!i_spriteDim) return;
  float a = 0.0f;
  // A hero that only lacks training material gets the lighter shade, 0.5; other reasons give 0.75.
  if (bDim) a = m_nTrainingStatus == TRAINING_HERO_STATUS::TRAINING_NOT_ENOUGH_MATERIAL ? 0.5f : 0.75f;
  i_spriteDim->SetAlpha(a);
}

// --- Faces ---

void HeroButtonScript::SetHeroFace(const HeroInfo* hero) {
  // Drawing a face ends the blank state, so the cell reacts to short touches again.
  m_isBlank = false;
  // The dim is cleared here, so a caller that wants a dimmed cell must set m_bDim after this call.
  m_bDim = false;
  Show(i_objBody, true);
  Show(i_objOption, false);
  Enable(i_labelDesc, true);
  Enable(i_spritePiece, false);
  Enable(i_spritePieceIcon, false);
  Enable(i_spriteIcon, true);
  Enable(i_spriteOption, false);
  Enable(i_spriteOptionIcon, false);
  Enable(i_labelOptionCnt, false);
  HideFaces();
  Show(i_objHP, false);
  if (!hero) return;
  if (i_spriteIcon) {
    CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, hero->nDesignId, hero->nType);
    i_spriteIcon->SetMirror(true);
    // An item face moves and shrinks this same sprite, so place and size are restored for the
    // portrait.
    i_spriteIcon->transform().SetLocalPosition({-5, 10, 0});
    i_spriteIcon->SetSize(100, 100);
  }
  if (i_spriteUnitType) {
    i_spriteUnitType->SetEnabled(true);
    i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(hero->nUnitType));
  }
  if (i_spritePotential) {
    i_spritePotential->SetEnabled(true);
    i_spritePotential->SetSpriteName(CUtils::GetPotential(hero->nSubStat1));
  }
  CUtils::SetStar(*hero, i_spriteRarity, i_labelSkinCount);
  if (i_spriteGuide) {
    i_spriteGuide->SetEnabled(true);
    i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(hero->nProperty));
  }
  // Marks start switched off. A mode that shows the buff icon, the dot or the support mark has to
  // set it after this call, or it is lost.
  Enable(i_spriteBuffIcon, false);
  ShowCheck(false);
  HideUse();
  // The lock belongs to the single owned hero and is looked up by inventory id; the master mark
  // belongs to the hero's kind and goes by hero id.
  Show(i_objLock, CUtils::IsHeroLock(hero->nId));
  Show(i_objMaster, CUtils::GetHeroMaster(hero->nHeroId));
  Show(i_objDot, false);
  ShowRent(false);
  Show(i_objSupport, false);
}

// Items use the portrait sprite with an item picture, pieces use the two piece sprites. Both hide
// the hero's stars and marks and show a count such as "x3" in place of the name line.
void HeroButtonScript::SetItemFace(int itemId, int count, bool isPiece) {
  m_isBlank = false;
  Show(i_objBody, true);
  HideFaces();
  Show(i_objOption, false);
  Show(i_objHP, false);
  Enable(i_spriteIcon, !isPiece);
  Enable(i_spritePiece, isPiece);
  Enable(i_spritePieceIcon, isPiece);
  if (!isPiece && i_spriteIcon) {
    CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, itemId);
    i_spriteIcon->SetMirror(false);
    // Items are centred and drawn at 90, while a portrait sits 5 units to the left at 100.
    // SetHeroFace puts the portrait's values back.
    i_spriteIcon->transform().SetLocalPosition({0, 10, 0});
    i_spriteIcon->SetSize(90, 90);
  }
  // For a piece the id names a hero, so the picture is that hero's thumbnail and not an item's.
  if (isPiece && i_spritePieceIcon)
    CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(itemId), 1);
  Enable(i_spriteOption, false);
  Enable(i_spriteOptionIcon, false);
  for (auto* s : i_spriteRarity) s->SetEnabled(false);
  if (i_labelSkinCount) i_labelSkinCount->SetText("");
  if (i_spriteGuide) {
    i_spriteGuide->SetEnabled(true);
    i_spriteGuide->SetSpriteName("team_thumb_none");
  }
  Enable(i_spriteUnitType, false);
  Enable(i_spritePotential, false);
  Enable(i_spriteBuffIcon, false);
  ShowCheck(false);
  HideUse();
  Show(i_objLock, false);
  Show(i_objMaster, false);
  Show(i_objDot, false);
  ShowRent(false);
  Show(i_objSupport, false);
  Enable(i_labelDesc, false);
  if (i_labelOptionCnt) {
    i_labelOptionCnt->SetEnabled(true);
    i_labelOptionCnt->SetText(Format("x{0}", count));
  }
}

// The rarity sets how many stars show, and levels past 20 turn them red from the left. Rarity 6 at
// level 23 gives three red and three gold stars; at level 20 the six are gold.
void HeroButtonScript::RefreshOptionRarity(int rarity, int level) {
  for (int i = 0; i < static_cast<int>(i_spriteOptionRarity.size()); ++i) {
    engine::ui::Sprite* s = i_spriteOptionRarity[static_cast<std::size_t>(i)];
    s->SetEnabled(i < rarity);
    s->SetSpriteName(level >= 21 && i < level - 20 ? "team_thumb_star_red" : "team_thumb_star_gold");
  }
}

void HeroButtonScript::SetOptionFace(const std::string& cardId, int count) {
  m_isBlank = false;
  Show(i_objBody, true);
  HideFaces();
  Show(i_objHP, false);
  Show(i_objOption, true);
  Enable(i_labelDesc, false);
  Enable(i_spriteIcon, false);
  Enable(i_spritePiece, false);
  Enable(i_spritePieceIcon, false);
  Enable(i_spriteOption, true);
  Enable(i_spriteOptionIcon, true);
  for (auto* s : i_spriteRarity) s->SetEnabled(false);
  if (i_labelSkinCount) i_labelSkinCount->SetText("");
  // Only the part before the underscore is the card's number: "105_3" gives 105. Without an
  // underscore the whole string is parsed.
  const int id = CUtils::ParseInt(cardId.substr(0, cardId.find('_')));
  const auto* entry = CGameManager::Instance().GameData().dicOptionData.Find(id);
  // The entry can be missing or can hold a null pointer, so both are tested before use.
  const OptionInfo* info = entry && *entry ? entry->get() : nullptr;
  if (info) {
    CThumbnailManager::Instance().SetEtcThumb(i_spriteOption, CUtils::GetOptionIconCoverBg(info->nId));
    CThumbnailManager::Instance().SetOptionThumb(i_spriteOptionIcon, info->nId);
    RefreshOptionRarity(info->nRarity, info->nLevel);
    if (i_labelOptionLv) i_labelOptionLv->SetText(CUtils::GetOptionLevel(*info));
  } else {
    // A card the table does not hold: no stars, no level, the rest as for any card.
    RefreshOptionRarity(0, 0);
    if (i_labelOptionLv) i_labelOptionLv->SetText("");
  }
  Enable(i_spriteUnitType, false);
  Enable(i_spritePotential, false);
  Enable(i_spriteGuide, false);
  Enable(i_spriteBuffIcon, false);
  ShowCheck(false);
  HideUse();
  Show(i_objLock, false);
  Show(i_objMaster, false);
  Show(i_objDot, false);
  ShowRent(false);
  Show(i_objSupport, false);
  if (i_labelOptionCnt) {
    i_labelOptionCnt->SetEnabled(true);
    i_labelOptionCnt->SetText(Format("x{0}", count));
  }
}

void HeroButtonScript::SetBlank() {
  Show(i_objBody, false);
  HideUse();
  ShowCheck(false);
  // The cell does not own the hero it points to. Screens blank their cells before they free the
  // records, and this is the line that lets go of the pointer.
  m_heroInfo = nullptr;
  HideFaces();
  // A blank cell takes no short touch either until its next setter.
  m_isBlank = true;
  m_bDim = false;
  SetDim(false);
}

// Unlike a blank cell, an empty slot still takes short touches: on the team screen a tap on it
// opens the inventory shop.
void HeroButtonScript::SetEmpty() {
  m_isBlank = false;
  Show(i_objBody, false);
  HideUse();
  ShowCheck(false);
  Show(i_objEmpty, true);
  Show(i_objCombine, false);
}

// Turns the cell into a button with one picture and a label. No hero is kept, and the mode stored
// here decides which screen a tap opens.
void HeroButtonScript::SetSpecial(ButtonMode mode, const char* sprite, const char* key) {
  m_isBlank = false;
  m_heroInfo = nullptr;
  Show(i_objBody, false);
  HideUse();
  ShowCheck(false);
  m_CurrentMode = mode;
  Show(i_objEmpty, false);
  if (!i_objCombine.Get()) return;
  Show(i_objCombine, true);
  if (i_spriteCombine) i_spriteCombine->SetSpriteName(sprite);
  if (i_labelCombine) i_labelCombine->SetText(Localization::Get(key));
}

void HeroButtonScript::SetNameBySortValue(const std::string& key) {
  // Without a hero the text stays as it was, so m_heroInfo must be stored before this is called.
  if (!i_labelDesc || !m_heroInfo) return;
  i_labelDesc->SetText(SortValueText(*m_heroInfo, key));
}

// Picks the value the list is sorted by, so the player sees why the cells stand in this order.
std::string HeroButtonScript::SortValueText(const HeroInfo& h, const std::string& key) {
  // A record with id 0 stands for no hero and gets no text.
  if (h.nId == 0) return {};
  if (key == "ATTACK") return std::to_string(h.nAttack);
  if (key == "COST") return std::to_string(h.nCost);
  if (key == "ID") return std::to_string(h.nHeroId);
  if (key == "HP") return std::to_string(h.nHP);
  if (key == "DEFENSE") return std::to_string(h.nDefense);
  if (key == "GPA") {
    // An average below 1 is shown as "-"; 4.5 is shown as "4.50".
    const float gpa = CUtils::GetGPAByHeroBaseId(h.nBaseHeroId);
    return gpa < 1.0f ? std::string("-") : Format("{0:F2}", gpa);
  }
  if (key == "POWER") return std::to_string(CUtils::GetHeroPower(h));
  if (key == "FUSION") return "+" + std::to_string(h.nFusionCount);
  if (key == "GENDER") return Localization::Get(h.nGender != GENDER::MALE ? "GENDER_FEMALE" : "GENDER_MALE");
  // Keys not handled above, the empty string and "RARITY" among them, show the level.
  return Format("{0}.{1}", Localization::Get("BASIC_LV"), CUtils::GetHeroLevelText(h.nHeroId, h.nLevel));
}

// A status not listed here hides the icon. That includes 0, which the sky arena's setter passes
// when the row carries no status.
void HeroButtonScript::SetBuffIcon(int nStatus) {
  if (!i_spriteBuffIcon) return;
  const char* sprite = nullptr;
  switch (nStatus) {
    case 1: sprite = "icon_small_buff"; break;
    case 2: sprite = "icon_small_debuff"; break;
    case 10: sprite = "icon_small_sky"; break;
    case 11: sprite = "icon_small_skybuff"; break;
    case 12: sprite = "icon_small_skydebuff"; break;
    default: break;
  }
  i_spriteBuffIcon->SetEnabled(sprite != nullptr);
  if (sprite) i_spriteBuffIcon->SetSpriteName(sprite);
}

void HeroButtonScript::SetSupportMark() {
  GameObject* o = i_objSupport.Get();
  if (!o || !m_heroInfo) return;
  // Negative ids mark heroes lent by others; the account's own heroes have positive ones.
  const bool support = m_heroInfo->nId < 0;
  o->SetActive(support);
  // The height is set in both cases because a reused cell may still have the raised position from
  // a lent hero.
  o->transform().SetLocalPosition(support ? Vec3{0, 70, 0} : Vec3{0, 50, 0});
}

// --- Team screen ---

void HeroButtonScript::SetButtonTeamMode(const CellRow& row) {
  // Columns: 0 the subject, 1 the sort key, 2 the target, 3 the kind, 4 a count. Kind 1 is a hero,
  // 2 an item or piece, 3 an option card, and 4 to 6 are special buttons. A row without a kind
  // leaves the cell unchanged.
  GameObject* target = row.Object(2);
  const auto kind = row.Int(3);
  if (!kind) return;
  switch (*kind) {
    case 1: {
      // A column that holds no hero entry is refused, while a hero entry that is null goes on and
      // draws an empty slot.
      if (!row.IsHero(0)) return;
      const HeroInfo* hero = row.Hero(0);
      m_objTarget = target;
      m_CurrentMode = ButtonMode::TEAM;
      m_heroInfo = hero;
      if (!hero) {
        SetEmpty();
        return;
      }
      SetHeroFace(hero);
      // Only positive ids can be found in the account's own list; for others the lock is hidden.
      if (hero->nId >= 1) {
        const auto* mine = CUserData::Instance().userInfoData.heroList.Find(hero->nId);
        Show(i_objLock, mine && mine->isLock);
      } else {
        Show(i_objLock, false);
      }
      // A first answer from the account's current team. When the target has an owner,
      // RefreshTeamHeroData below decides it again from the owner's team.
      ShowCheck(Holds(CUtils::GetCurrentTeam(), hero->nId));
      SetNameBySortValue(row.Text(1).value_or(""));
      RefreshTeamHeroData();
      return;
    }
    case 2: {
      const auto text = row.Text(0);
      // The first letter tells the type and the rest is the id: "P25" is item 25 and "J12" is
      // piece 12. Other texts are ignored.
      if (!text || text->empty() || ((*text)[0] != 'P' && (*text)[0] != 'J')) return;
      const bool piece = (*text)[0] == 'J';
      m_CurrentMode = piece ? ButtonMode::PIECE_TEAM : ButtonMode::ITEM_TEAM;
      m_isPiece = piece;
      m_heroInfo = nullptr;
      m_nItemId = CUtils::ParseInt(std::string_view(*text).substr(1));
      m_nItemCount = static_cast<int>(row.Int(4).value_or(0));
      m_objTarget = target;
      SetItemFace(m_nItemId, m_nItemCount, piece);
      RefreshTeamHeroData();
      return;
    }
    case 3: {
      const auto text = row.Text(0);
      if (!text) return;
      const auto sep = text->find('_');
      m_CurrentMode = ButtonMode::OPTION_TEAM;
      m_heroInfo = nullptr;
      m_strOptionCardId = text->substr(0, sep);
      // Here the count travels inside the text: "105_3" is card 105, three times. Without an
      // underscore the count is 0.
      m_nItemCount = sep == std::string::npos ? 0 : CUtils::ParseInt(std::string_view(*text).substr(sep + 1));
      m_isPiece = false;
      m_objTarget = target;
      SetOptionFace(m_strOptionCardId, m_nItemCount);
      RefreshTeamHeroData();
      return;
    }
    case 4:
      m_objTarget = target;
      SetCombine();
      return;
    case 5:
      m_objTarget = target;
      SetPuchasePiece();
      return;
    case 6:
      m_objTarget = target;
      SetOPUpgrader();
      return;
    default: return;
  }
}

void HeroButtonScript::RefreshTeamHeroData() {
  lobby::HeroCellOwner* owner = Owner();
  // Without an owner nothing is known of the team or the mode, so the marks stay as the setter
  // left them.
  if (!owner) return;
  ShowCheck(false);
  HideUse();
  m_isUsingHero = false;
  const std::vector<int> team = owner->CurrentTeam();
  if (m_heroInfo && Holds(team, m_heroInfo->nId)) {
    ShowCheck(true);
    m_isUsingHero = true;
    ShowUse("IN_USE");
  }
  m_bDim = false;
  m_strDimCode.clear();
  // Only heroes can be chosen or compared, so cells without one are dimmed while either mode is
  // on.
  if (!m_heroInfo && (owner->IsSelectMode() || owner->IsCompareMode())) m_bDim = true;
  if (const HeroInfo* hero = m_heroInfo) {
    if (owner->IsSelectMode()) {
      std::vector<int> bases = BaseIdsOf(team, team.size(), false);
      if (m_isUsingHero) {
        // A hero already in the team is dimmed with an empty code, so tapping it shows no toast.
        Dim("");
      } else {
        // The selected hero is the one to be replaced, so its base and its cost are given back
        // before the test. The base list is moved because TeamAlert alters its own copy.
        if (const char* alert = TeamAlert(*hero, owner->SelectedHero(), std::move(bases), owner->CurrentCost(), true))
          Dim(alert);
      }
    }
    MarkRental(*hero);
  }
  Show(i_objEmpty, false);
  // These three buttons are drawn by i_objCombine itself, so hiding it would leave their cells
  // without a picture.
  if (m_CurrentMode != ButtonMode::OPTION_COMBINE && m_CurrentMode != ButtonMode::PIECE_PURCHASE &&
      m_CurrentMode != ButtonMode::OPTION_UPGRADER)
    Show(i_objCombine, false);
  // The empty slot's face was hidden a few lines up, so a team cell without a hero draws it again.
  if (m_CurrentMode == ButtonMode::TEAM && !m_heroInfo) SetEmpty();
  SetDim(m_bDim);
}

// --- Training screen ---

void HeroButtonScript::SetButtonTrainingMode(const CellRow& row) {
  // Kind 1 is a hero and kind 2 an item, piece or option card. Column 4 holds the material status
  // for a hero and the count for the others.
  GameObject* target = row.Object(2);
  const auto kind = row.Int(3);
  if (!kind) return;
  if (*kind == 1) {
    const HeroInfo* hero = row.Hero(0);
    if (!hero) return;
    // Stored before the refresh, because both the dim decision and the overlay's strength depend
    // on it.
    m_nTrainingStatus = static_cast<TRAINING_HERO_STATUS>(row.Int(4).value_or(0));
    m_bDim = false;
    m_isSelectable = true;
    m_CurrentMode = ButtonMode::TRAINING;
    m_heroInfo = hero;
    m_objTarget = target;
    SetHeroFace(hero);
    SetNameBySortValue(row.Text(1).value_or(""));
    RefreshTrainingHeroData();
    return;
  }
  if (*kind != 2) return;
  const auto text = row.Text(0);
  if (!text || text->empty()) return;
  m_heroInfo = nullptr;
  m_objTarget = target;
  m_nItemCount = static_cast<int>(row.Int(4).value_or(0));
  switch ((*text)[0]) {
    case 'P':
    case 'J':
      // "P25" is item 25 and "J12" is piece 12. A card starts with O, and "O105_3" gives card 105;
      // its count comes from column 4, not from the text.
      m_isPiece = (*text)[0] == 'J';
      m_CurrentMode = m_isPiece ? ButtonMode::PIECE_TRAINING : ButtonMode::ITEM_TRAINING;
      m_nItemId = CUtils::ParseInt(std::string_view(*text).substr(1));
      SetItemFace(m_nItemId, m_nItemCount, m_isPiece);
      break;
    case 'O': {
      const std::string card = text->substr(1);
      m_CurrentMode = ButtonMode::OPTION_TRAINING;
      m_strOptionCardId = card.substr(0, card.find('_'));
      SetOptionFace(m_strOptionCardId, m_nItemCount);
      break;
    }
    default: return;
  }
  m_bDim = false;
  SetDim(false);
}

void HeroButtonScript::RefreshTrainingHeroData() {
  const HeroInfo* hero = m_heroInfo;
  lobby::HeroCellOwner* owner = Owner();
  if (!hero) return;
  // Without an owner the type is NONE, and the switch below finds no maximum.
  const auto type = owner ? static_cast<TrainingType>(owner->TrainingKind()) : TrainingType::NONE;
  bool atMax = false;
  const char* maxKey = "MAX_LEVEL_HERO";
  switch (type) {
    case TrainingType::FUSION:
    case TrainingType::MAX_FUSION:
      // The rarity is the limit: a hero of rarity 5 is full at a fusion count of 5.
      atMax = hero->nFusionCount >= hero->nRarity;
      maxKey = "MAX_FUSION_HERO";
      break;
    case TrainingType::LIMIT_BREAK:
      atMax = hero->nSkinCount >= hero->nRarity;
      maxKey = "MAX_LIMITBREAK_HERO";
      break;
    case TrainingType::EVOLUTION: {
      // No design row: nothing to evolve into either.
      const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(hero->nHeroId);
      atMax = !row || !*row || (*row)->nEvolutionTargetHero == 0;
      maxKey = "MAX_EVOLUTION_HERO";
      break;
    }
    // Skill 20 is the maximum; the text stays at the default MAX_LEVEL_HERO.
    case TrainingType::SKILL: atMax = hero->nActiveSkillLevel == 20; break;
    case TrainingType::PRISM:
      atMax = CUtils::GetHeroPrizmLeft(*hero) <= 0;
      maxKey = "MAX_PRIZM_HERO";
      break;
    case TrainingType::EXP:
    case TrainingType::EXP_1:
    case TrainingType::EXP_2:
    case TrainingType::EXP_3:
    case TrainingType::MAX_EXP:
      // The maximum is recognised by the displayed text, so GetHeroLevelText and this key have to
      // yield the same word.
      atMax = CUtils::GetHeroLevelText(hero->nHeroId, hero->nLevel) == Localization::Get("BASIC_SMALL_MAX");
      break;
    default: break;
  }
  // From here on a later text replaces an earlier one, so the order is a priority: training base,
  // then in training, then not usable, then at the maximum. The dim adds up and is not taken back.
  if (atMax) {
    m_bDim = true;
    ShowUse(maxKey);
  }
  // The room trains heroes up to its level plus one: at level 3 a hero of rarity 4 passes and one
  // of rarity 5 is dimmed.
  if (owner && owner->TrainingRoomLevel() + 1 < hero->nRarity) {
    m_bDim = true;
    ShowUse("NO_USE");
  }
  if (hero->nProperty == Properties::Z) {
    m_bDim = true;
    ShowUse("NO_USE");
  }
  // On this screen the check means that the hero stands in one of the account's saved teams, not
  // in the owner's current one.
  ShowCheck(InAccountTeams(hero->nId));
  if (hero->isTraining) {
    m_bDim = true;
    ShowUse("TRAINING_HERO");
  }
  if (const HeroInfo* base = owner ? owner->TrainingBaseHero() : nullptr; base && base->nId == hero->nId) {
    ShowUse("TRAINING_BASE");
    // The base hero cannot be picked a second time: a tap checks this flag before it sends
    // anything.
    m_isSelectable = false;
  }
  if (m_nTrainingStatus != TRAINING_HERO_STATUS::TRAINING_ENOUGH_MATERIAL) m_bDim = true;
  SetDim(m_bDim);
}

// --- Pickers ---

std::vector<int> HeroButtonScript::ClearMarks(lobby::HeroCellOwner* owner) {
  // Resets the marks of a reused cell and returns the owner's team. Without an owner the team is
  // empty, so no hero can be found in it.
  ShowCheck(false);
  HideUse();
  m_isUsingHero = false;
  m_bDim = false;
  m_strDimCode.clear();
  return owner ? owner->CurrentTeam() : std::vector<int>{};
}

bool HeroButtonScript::ShowModeFace(const HeroInfo* hero, const CellRow& row) {
  // Returns false when an empty slot was drawn. The caller then stops, since its refresh would
  // hide that slot again through HideFaces.
  if (!hero) {
    SetEmpty();
    return false;
  }
  m_bDim = false;
  SetHeroFace(hero);
  SetNameBySortValue(row.Text(1).value_or(""));
  return true;
}

std::vector<int> HeroButtonScript::BaseIdsOf(const std::vector<int>& ids, std::size_t most, bool supportIds) const {
  // Looks at the first `most` slots and leaves out those without a base. With ids {12, 0, 15} the
  // result has at most two entries, so its positions do not match the team's slots.
  std::vector<int> bases;
  for (std::size_t i = 0; i < ids.size() && i < most; ++i)
    if (int base = BaseIdOfSlot(ids[i], supportIds)) bases.push_back(base);
  return bases;
}

int HeroButtonScript::BaseIdOfSlot(int id, bool supportIds) const {
  // An id of 0 is an empty slot, a positive one an owned hero, and a negative one a lent hero that
  // only the owner can name. The answer 0 means that there is no base to compare.
  if (id == 0) return 0;
  int heroId = 0;
  if (id > 0) {
    const auto* mine = CUserData::Instance().userInfoData.heroList.Find(id);
    if (!mine) return 0;
    heroId = mine->nHeroId;
  } else {
    if (!supportIds) return 0;
    lobby::HeroCellOwner* owner = Owner();
    const HeroInfo* lent = owner ? owner->SupportHero(id) : nullptr;
    return lent ? lent->nBaseHeroId : 0;
  }
  return CUtils::GetBaseHeroId(heroId);
}

void HeroButtonScript::SetPickerHero(const HeroInfo* hero, const std::string& sortKey, GameObject* target,
                                     ButtonMode mode, bool selectable) {
  // Stores what refreshes and taps need and draws the face. The target is set before a caller runs
  // its refresh, because Owner reads it.
  m_bDim = false;
  m_CurrentMode = mode;
  m_isSelectable = selectable;
  m_heroInfo = hero;
  m_objTarget = target;
  SetHeroFace(hero);
  (void)sortKey;
}

void HeroButtonScript::SetPickerRow(const CellRow& row, PickerKind kind, ButtonMode mode) {
  const HeroInfo* hero = row.Hero(0);
  if (!hero) return;  // these pickers always send a hero; a row without one is not drawn
  bool selectable = true;
  // The stage's row carries whether the stage's chapter bars the hero, the arenas' whether
  // their rules do: a barred hero is drawn unusable and ignores taps.
  if (kind == PickerKind::STAGE || kind == PickerKind::ARENA || kind == PickerKind::EVENT_ARENA ||
      kind == PickerKind::TEST_ARENA)
    selectable = !row.Bool(3).value_or(false);
  m_pickerKind = kind;
  SetPickerHero(hero, "", row.Object(2), mode, selectable);
  // Has to follow the face, which hides the support mark.
  if (kind == PickerKind::MEMORY || kind == PickerKind::EVENT_ARENA || kind == PickerKind::TEST_ARENA) SetSupportMark();
  SetNameBySortValue(row.Text(1).value_or(""));
  // Needs m_isSelectable, the hero and the target, so it comes after they are stored.
  RefreshPickerHeroData(kind);
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonSkyArenaMode(const CellRow& row) {
  const HeroInfo* hero = row.Hero(0);
  if (!hero) return;
  // The sky arena has its own setter because its column 3 carries a buff status and not a bar
  // flag.
  m_pickerKind = PickerKind::SKY_ARENA;
  SetPickerHero(hero, "", row.Object(2), ButtonMode::SKY_ARENA, true);
  // Set after SetPickerHero, whose face switches the buff icon off.
  SetBuffIcon(static_cast<int>(row.Int(3).value_or(0)));
  SetNameBySortValue(row.Text(1).value_or(""));
  RefreshPickerHeroData(PickerKind::SKY_ARENA);
}

void HeroButtonScript::RefreshPickerHeroData(PickerKind kind) {
  // The pickers share these steps, and what differs between them comes from the rule row. A change
  // here therefore affects several screens at once.
  const PickerRule& rule = RuleOf(kind);
  lobby::HeroCellOwner* owner = Owner();
  ShowCheck(false);
  m_isUsingHero = false;
  HideUse();
  // A barred hero is settled before the team is looked at. It gives no toast on a tap, since
  // ShowDimToast requires a selectable cell.
  if (!m_isSelectable) {
    ShowUse("NO_USE");
    m_bDim = true;
    SetDim(m_bDim);
    return;
  }
  const std::vector<int> team = owner ? owner->CurrentTeam() : std::vector<int>{};
  const HeroInfo* sel = owner ? owner->SelectedHero() : nullptr;
  const HeroInfo* hero = m_heroInfo;
  if (hero && Holds(team, hero->nId)) {
    ShowCheck(true);
    m_isUsingHero = true;
    // The hero now being replaced reads differently from the other team members.
    ShowUse(sel && sel->nId == hero->nId ? "IN_SELECTED" : "IN_USE");
  }
  m_bDim = false;
  m_strDimCode.clear();
  const bool selectMode = owner && owner->IsSelectMode();
  if (!hero) m_bDim = selectMode;
  if (hero && selectMode) {
    // A slot count of 0 stands for the whole team. With 4, ids past the fourth slot do not take
    // part in the duplicate check.
    std::vector<int> bases = BaseIdsOf(team, rule.slots == 0 ? team.size() : rule.slots, rule.supportIds);
    if (rule.helperBase)
      if (int helper = owner->GetHelperDuplicateCheck()) bases.push_back(helper);
    if (m_isUsingHero) {
      // The selected hero cannot replace itself, so it is dimmed without a message. Other team
      // members stay bright and can be swapped, but with nobody selected the first one, the
      // leader, is refused where the rule asks for it.
      if (sel && sel->nId == hero->nId) Dim("");
      else if (!sel && rule.leaderCheck && !team.empty() && team[0] == hero->nId) Dim("HERO_LEADER_RELEASE_ERROR");
    } else {
      int freeCost = 0;
      switch (rule.cost) {
        case CostSource::AccountMinusTeam:
          // With 60 cost on the account and 52 in the team, 8 is free. TeamAlert adds the replaced
          // hero's cost to that.
          freeCost = CUserData::Instance().userInfoData.nCost - owner->CurrentCost();
          break;
        case CostSource::ArenaRemind: freeCost = owner->ArenaRemindCost(); break;
        // The 0 left in freeCost does no harm: TeamAlert is told that the cost does not count.
        case CostSource::None: break;
      }
      if (const char* alert = TeamAlert(*hero, sel, std::move(bases), freeCost, rule.cost != CostSource::None))
        Dim(alert);
    }
    MarkRental(*hero);
  } else {
    // Outside select mode the state text set above is taken off again, and a team member shows
    // just its check.
    HideUse();
  }
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonGuildWarMode(const CellRow& row) {
  const HeroInfo* hero = row.Hero(0);
  if (!hero) return;
  SetPickerHero(hero, "", row.Object(2), ButtonMode::GUILD_WAR, true);
  m_nHeroPosition = static_cast<int>(row.Int(3).value_or(0));
  SetNameBySortValue(row.Text(1).value_or(""));
  RefreshGuildWarHeroData();
}

void HeroButtonScript::RefreshGuildWarHeroData() {
  lobby::HeroCellOwner* owner = Owner();
  ShowCheck(false);
  m_isUsingHero = false;
  HideUse();
  // The two lists differ: current is the team being edited, while list runs through the room's
  // teams in blocks of five slots.
  const std::vector<int> current = owner ? owner->CurrentTeam() : std::vector<int>{};
  const std::vector<int> list = owner ? owner->TeamList() : std::vector<int>{};
  const HeroInfo* hero = m_heroInfo;
  if (hero && Holds(list, hero->nId)) {
    ShowCheck(true);
    m_isUsingHero = true;
    ShowUse("IN_USE");
  }
  m_bDim = false;
  m_strDimCode.clear();
  if (hero && owner && owner->IsSelectMode()) {
    const HeroInfo* sel = owner->SelectedHero();
    std::vector<int> bases = BaseIdsOf(current, current.size(), false);
    std::vector<int> listBases;
    // Every slot gets an entry here so that positions match those in list. An empty slot becomes
    // -1, which matches no hero's base.
    for (int id : list) listBases.push_back(id == 0 ? -1 : BaseIdOfSlot(id, false));
    const bool inCurrent = Holds(current, hero->nId);
    if (!inCurrent) {
      // The room's limit is never below 100.
      const int freeCost = std::max(owner->GuildwarCost(), 100) - owner->TotalCost();
      if (const char* alert = TeamAlert(*hero, sel, std::move(bases), freeCost, true)) Dim(alert);
    } else if (sel && sel->nId == hero->nId) {
      Dim("");
      ShowUse("IN_SELECTED");
    }
    const auto heroAt = std::find(list.begin(), list.end(), hero->nId);
    // Swapping two heroes between teams also sends the selected one to the other team, so that
    // side needs a duplicate check too. Heroes with the same base can trade places without
    // changing either team's bases.
    if (heroAt != list.end() && sel && sel->nBaseHeroId != hero->nBaseHeroId) {
      const auto selAt = std::find(list.begin(), list.end(), sel->nId);
      // Whole division by five gives the team: index 7 belongs to team 1, whose slots are 5 to 9.
      const int heroTeam = static_cast<int>(heroAt - list.begin()) / 5;
      const int selTeam = selAt == list.end() ? 0 : static_cast<int>(selAt - list.begin()) / 5;
      if (heroTeam != selTeam) {
        const std::size_t from = static_cast<std::size_t>(heroTeam) * 5;
        // The second bound guards a list whose last block is shorter than five.
        for (std::size_t i = from; i < from + 5 && i < listBases.size(); ++i)
          if (listBases[i] == sel->nBaseHeroId) Dim("ALERT_TEAM_HERO_DUPLICATE");
      }
    }
    MarkRental(*hero);
  } else {
    HideUse();
  }
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonMazeMode(const CellRow& row) {
  const HeroInfo* hero = row.Hero(0);
  m_CurrentMode = ButtonMode::MAZE;
  m_heroInfo = hero;
  m_objTarget = row.Object(2);
  m_nItemId = static_cast<int>(row.Int(3).value_or(0));
  if (!ShowModeFace(hero, row)) return;
  // Column 4 tells the two uses apart: true while heroes are chosen for the maze, otherwise a run
  // with its remaining life. The HP bar is shown after the face, which hides it.
  if (row.Bool(4).value_or(false)) {
    Show(i_objHP, false);
    RefreshMazeSelectHeroData();
  } else {
    Show(i_objHP, true);
    if (i_sliderHP) i_sliderHP->SetValue(hero->fLifeRemind);
    RefreshMazeHeroData();
  }
}

void HeroButtonScript::RefreshMazeSelectHeroData() {
  lobby::HeroCellOwner* owner = Owner();
  const std::vector<int> team = ClearMarks(owner);
  if (const HeroInfo* hero = m_heroInfo) {
    if (Holds(team, hero->nId)) {
      // While choosing, a hero already in the team is dimmed, so a tap cannot swap it.
      m_bDim = true;
      m_isUsingHero = true;
      // The owner needs no null test: without one the team is empty and this branch is not
      // reached.
      const HeroInfo* sel = owner->SelectedHero();
      ShowUse(sel && sel->nId == hero->nId ? "IN_SELECTED" : "IN_USE");
    }
    if (hero->nSubStat3 != 0) ShowRent(true);
  }
  HideFaces();
  SetDim(m_bDim);
}

void HeroButtonScript::RefreshMazeHeroData() {
  lobby::HeroCellOwner* owner = Owner();
  const std::vector<int> team = ClearMarks(owner);
  if (const HeroInfo* hero = m_heroInfo) {
    // At most the first five slots count, and lent heroes are left out.
    const std::vector<int> bases = BaseIdsOf(team, 5, false);
    const HeroInfo* sel = owner ? owner->SelectedHero() : nullptr;
    if (Holds(team, hero->nId)) {
      m_isUsingHero = true;
      // A team member stays bright, so it can be swapped with the selected one; only the selected
      // hero itself is dimmed, with its own text.
      ShowUse("IN_USE");
      if (sel && sel->nId == hero->nId) {
        m_bDim = true;
        ShowUse("IN_SELECTED");
      }
    } else if (Holds(bases, hero->nBaseHeroId)) {
      // The selected hero's base is kept: a run hero is never replaced by its own base hero.
      Dim("ALERT_TEAM_HERO_DUPLICATE");
    }
    MarkRental(*hero);
  }
  HideFaces();
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonRaidMode(const CellRow& row) {
  const HeroInfo* hero = row.Hero(0);
  m_CurrentMode = ButtonMode::RAID;
  m_heroInfo = hero;
  m_objTarget = row.Object(2);
  m_nItemId = static_cast<int>(row.Int(3).value_or(0));
  if (!ShowModeFace(hero, row)) return;
  RefreshRaidHeroData();
}

void HeroButtonScript::RefreshRaidHeroData() {
  lobby::HeroCellOwner* owner = Owner();
  const std::vector<int> team = ClearMarks(owner);
  if (const HeroInfo* hero = m_heroInfo) {
    if (Holds(team, hero->nId)) {
      // Team members are dimmed here, unlike during a maze run, so a raid cell does not offer them
      // for a swap.
      m_bDim = true;
      m_isUsingHero = true;
      const HeroInfo* sel = owner->SelectedHero();
      ShowUse(sel && sel->nId == hero->nId ? "IN_SELECTED" : "IN_USE");
    }
    // Checked last, so NO_USE replaces a text about the team.
    if (hero->nProperty == Properties::Z) {
      m_bDim = true;
      ShowUse("NO_USE");
    }
  }
  HideFaces();
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonSancMode(const CellRow& row) {
  const HeroInfo* hero = row.Hero(0);
  m_CurrentMode = ButtonMode::SANC;
  m_heroInfo = hero;
  m_objTarget = row.Object(2);
  if (!ShowModeFace(hero, row)) return;
  RefreshSancHeroData();
}

void HeroButtonScript::RefreshSancHeroData() {
  lobby::HeroCellOwner* owner = Owner();
  const std::vector<int> team = ClearMarks(owner);
  if (const HeroInfo* hero = m_heroInfo) {
    const std::vector<int> bases = BaseIdsOf(team, 5, false);
    const HeroInfo* sel = owner ? owner->SelectedHero() : nullptr;
    if (Holds(team, hero->nId)) {
      m_isUsingHero = true;
      ShowUse("IN_USE");
      if (sel && sel->nId == hero->nId) {
        m_bDim = true;
        ShowUse("IN_SELECTED");
      }
    } else if (Holds(bases, hero->nBaseHeroId) && !(sel && sel->nBaseHeroId == hero->nBaseHeroId)) {
      // Here the replaced hero's base is free again, unlike in the maze: with a hero of base 12
      // selected, another hero of base 12 may take its place.
      Dim("ALERT_TEAM_HERO_DUPLICATE");
    }
    MarkRental(*hero);
    // Comes after the team checks so that NO_USE is the text that remains.
    if (hero->nProperty == Properties::Z) {
      m_bDim = true;
      ShowUse("NO_USE");
    }
  }
  HideFaces();
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonMainMode(const CellRow& row) {
  const HeroInfo* hero = row.Hero(0);
  m_bDim = false;
  m_CurrentMode = ButtonMode::MAIN;
  m_heroInfo = hero;
  m_objTarget = row.Object(2);
  if (!hero) {
    SetEmpty();
    return;
  }
  SetHeroFace(hero);
  // Column 3 names the hero now chosen. Its cell is dimmed, and OnSelectHero is not sent for a
  // dimmed cell, so the same hero cannot be picked twice in a row.
  if (hero->nId == row.Int(3).value_or(0)) {
    m_bDim = true;
    ShowUse("IN_USE");
  }
  // If the chosen hero also has this property, NO_USE is the text that stays.
  if (hero->nProperty == Properties::Z) {
    m_bDim = true;
    ShowUse("NO_USE");
  }
  SetNameBySortValue(row.Text(1).value_or(""));
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonHeroQuiz(const HeroInfo* hero, GameObject* target) {
  m_CurrentMode = ButtonMode::QUIZ;
  m_heroInfo = hero;
  m_objTarget = target;
  // Drawing the cell resets the choice, so a recycled cell does not keep the previous question's
  // answer.
  m_isQuizSelected = false;
  if (!hero) {
    SetBlank();
    return;
  }
  SetHeroFace(hero);
  // The empty key makes the cell show the hero's level.
  SetNameBySortValue("");
  SetDim(false);
}

// --- Option-card, potential, temple and piece-changer lists ---

bool HeroButtonScript::InAccountTeams(int id) {
  // Refused first because 0 stands for an empty slot, and a search for it could match a team that
  // is not full.
  if (id == 0) return false;
  const UserInfo& u = CUserData::Instance().userInfoData;
  for (const std::vector<int>* team :
       {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4, &u.nHeroTeamList_5,
        &u.nHeroPVPTeamList, &u.nHeroPVPTeamList_2, &u.nHeroPVPTeamList_3, &u.nHeroAWarTeamList})
    if (Holds(*team, id)) return true;
  return false;
}

const OptionInfo* HeroButtonScript::SetOptionCardRow(const std::string& code, GameObject* target, ButtonMode mode) {
  m_bDim = false;
  m_heroInfo = nullptr;
  m_CurrentMode = mode;
  // "105_3" is split into card 105 and count 3; without an underscore the count is 0. The return
  // value is null for a card that the table does not hold, and callers must allow for that.
  const std::size_t sep = code.find('_');
  m_strOptionCardId = code.substr(0, sep);
  m_nItemCount = sep == std::string::npos ? 0 : CUtils::ParseInt(std::string_view(code).substr(sep + 1));
  m_isPiece = false;
  m_objTarget = target;
  SetOptionFace(m_strOptionCardId, m_nItemCount);
  // SetOptionFace leaves this label alone, so a note from the cell's previous card is cleared
  // here.
  if (i_labelOptionDesc) i_labelOptionDesc->SetText("");
  const auto* entry = CGameManager::Instance().GameData().dicOptionData.Find(CUtils::ParseInt(m_strOptionCardId));
  return entry && *entry ? entry->get() : nullptr;
}

void HeroButtonScript::SetButtonOptionCardMode(const CellRow& row) {
  const OptionInfo* card = SetOptionCardRow(row.Text(0).value_or(""), row.Object(2), ButtonMode::OPTION_SET);
  // Column 1 holds the hero who would wear the card, where other modes carry a sort key. Without a
  // wearer no card is barred.
  const HeroInfo* wearer = row.Hero(1);
  if (card && wearer && CUtils::IsBanOptionCard(card->nId, *wearer)) {
    m_bDim = true;
    if (i_labelOptionDesc) i_labelOptionDesc->SetText(Localization::Get("NO_USE"));
  }
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonOptionCombMode(const CellRow& row) {
  const OptionInfo* card = SetOptionCardRow(row.Text(0).value_or(""), row.Object(1), ButtonMode::OPTION_SET_COMBINE);
  const auto level = row.Int(2).value_or(0);
  // The wanted level counts only when it is not 0 and column 3 is true: with 5 wanted, a card of
  // level 4 is dimmed. Column 4 dims the card whatever its level.
  if (card && level != 0 && row.Bool(3).value_or(false) && card->nLevel != level) m_bDim = true;
  if (row.Bool(4).value_or(false)) m_bDim = true;
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonOptionUpgradeMode(const CellRow& row) {
  SetOptionCardRow(row.Text(0).value_or(""), row.Object(1), ButtonMode::OPTION_SET_UPGRADE);
  SetDim(false);
}

void HeroButtonScript::SetButtonPotentialMode(const CellRow& row) {
  const HeroInfo* hero = row.Hero(0);
  if (!hero) return;  // the potential lists always send a hero
  SetPickerHero(hero, "", row.Object(2), ButtonMode::POTENTIAL, true);
  // Set after SetPickerHero, whose face hides the dot.
  Show(i_objDot, CUtils::IsPotential(*hero));
  ShowRent(false);
  SetNameBySortValue(row.Text(1).value_or(""));
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonTempleMode(const CellRow& row) {
  // The scale is set on the cell itself, so it shrinks the touch area together with the picture.
  transform().SetLocalScale({0.85f, 0.85f, 1});
  m_bDim = false;
  Show(i_objBody, true);
  m_CurrentMode = ButtonMode::TEMPLE;
  const HeroInfo* hero = row.Hero(0);
  m_heroInfo = hero;
  m_objTarget = row.Object(2);
  Show(i_objOption, false);
  if (!hero) {
    SetEmpty();
    return;
  }
  SetHeroFace(hero);
  // The face has just set these two from the account, so they have to be hidden after it.
  Show(i_objLock, false);
  Show(i_objMaster, false);
  const std::vector<int> top = CUtils::GetGachaHeroList(0);
  if (Holds(top, hero->nHeroId)) {
    ShowUse("TOP_HERO");
    // Above the card: the temple's cells show the face whole.
    if (i_labelUse) i_labelUse->transform().SetLocalPosition({0, 72, 0});
  }
  const auto* design = CGameManager::Instance().GameData().dicHeroDesc.Find(hero->nHeroId);
  // A hero without a design row costs 0 and is not dimmed for its price.
  const int price = design && *design ? (*design)->nMileage : 0;
  // With 300 points and a price of 500 the cell is dimmed; exactly 500 points are enough.
  if (CUtils::GetItemCount(kMileageItemId) < price) m_bDim = true;
  SetNameBySortValue(row.Text(1).value_or(""));
  SetDim(m_bDim);
}

void HeroButtonScript::SetButtonPieceSelectMode(const CellRow& row) {
  const auto baseId = row.Int(0);
  // Without an id the row is ignored and the cell keeps its former look.
  if (!baseId) return;
  transform().SetLocalScale({0.75f, 0.75f, 1});
  m_bDim = false;
  m_heroInfo = nullptr;
  m_CurrentMode = ButtonMode::PIECE_SELECT;
  m_nItemId = static_cast<int>(*baseId);
  m_nItemCount = static_cast<int>(row.Int(3).value_or(0));
  m_isPiece = true;
  m_objTarget = row.Object(2);
  SetItemFace(m_nItemId, m_nItemCount, true);
  // A piece the player does not own shows no number instead of "x0", and its dim stops the tap
  // from opening the details.
  if (m_nItemCount < 1) {
    if (i_labelOptionCnt) i_labelOptionCnt->SetText("");
    m_bDim = true;
  }
  SetDim(m_bDim);
}

// --- Touch ---

void HeroButtonScript::OnTouchPress(bool pressed) {
  // The action waits for the release, because at the moment of pressing it is not yet known
  // whether this becomes a tap, a drag or a long touch.
  if (pressed) m_touch.Press();
  else if (m_touch.Release()) ShortTouch();
}

bool HeroButtonScript::OnTouchDrag(engine::Vec2) {
  // Dropping the press keeps the end of a scroll from counting as a tap on the cell under the
  // finger.
  m_touch.Cancel();
  return false;
}

void HeroButtonScript::Update() {
  // A long touch is measured here frame by frame, so it can start while the finger is still down.
  if (m_touch.Tick(engine::Time::deltaTime())) LongTouch();
}

void HeroButtonScript::ShowDimToast() const {
  // A barred hero, or a dim without a code, gives no message: the state text on the cell is then
  // the only explanation.
  if (m_isSelectable && !m_strDimCode.empty()) ToastUI::Instance().Show(Localization::Get(m_strDimCode));
}

void HeroButtonScript::OpenCard() {
  if (m_heroInfo) Screens().ShowMode(m_heroInfo, nullptr, true);
}

void HeroButtonScript::PickerTap() {
  if (!m_heroInfo) return;
  // A dimmed hero is not sent on; the toast tells the reason if there is one.
  if (m_bDim) {
    ShowDimToast();
    return;
  }
  // A hero already in the team asks for a swap of places, another one to join. The message carries
  // the cell's object, from which the receiver can get the hero.
  if (GameObject* t = m_objTarget.Get())
    t->SendMessage(m_isUsingHero ? "SwapSelectPosition" : "JoinSelectPosition", engine::Value(&gameObject()));
}

void HeroButtonScript::ArenaLongTouch() {
  if (m_bDim) {
    ShowDimToast();
    return;
  }
  lobby::HeroCellOwner* owner = Owner();
  // While a team is being put together the plain card opens, otherwise the arena's own view, which
  // also gets the target.
  if (owner && owner->IsSelectMode()) OpenCard();
  else if (m_heroInfo) Screens().ShowArenaMode(m_heroInfo, m_objTarget.Get());
}

void HeroButtonScript::ShortTouch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // A blank cell has no row: its touch ends with the sound.
  if (m_isBlank) return;
  ShortTouchAction();
}

void HeroButtonScript::ShortTouchAction() {
  GameObject* target = m_objTarget.Get();
  // May be null. A team cell without an owner counts as being in neither compare nor select mode
  // and opens the team panel.
  lobby::HeroCellOwner* owner = Owner();
  switch (m_CurrentMode) {
    case ButtonMode::NONE: OpenCard(); break;
    case ButtonMode::TEAM:
      if (bodyShown() && m_heroInfo) {
        // Compare is asked before select, so it wins if both are on.
        if (owner && owner->IsCompareMode()) {
          if (target) target->SendMessage("SetVSModeTarget", engine::Value(&gameObject()));
        } else if (owner && owner->IsSelectMode()) {
          if (m_bDim) ShowDimToast();
          else if (target) target->SendMessage("JoinSelectPosition", engine::Value(&gameObject()));
        } else {
          Screens().ShowTeamPanelMode(m_heroInfo, target, false);
        }
      } else if (Shown(i_objEmpty)) {
        Screens().ShowInventoryShop(target);
      }
      break;
    case ButtonMode::TRAINING:
    case ButtonMode::FUSION:
    case ButtonMode::EVOLUTION:
      // The test is m_isSelectable and not the dim, so a dimmed training hero is still reported to
      // the target.
      if (m_isSelectable && target)
        target->SendMessage(m_CurrentMode == ButtonMode::TRAINING ? "SelectBase" : "SelectFodder",
                            engine::Value(&gameObject()));
      break;
    case ButtonMode::ITEM_TEAM:
    case ButtonMode::PIECE_TEAM:
      Screens().ItemShowTeamMode(m_nItemId, m_nItemCount, target, m_isPiece);
      if (owner) owner->SetReOpenItemId(m_nItemId);
      break;
    case ButtonMode::ITEM_TRAINING:
    case ButtonMode::PIECE_TRAINING: Screens().ItemShowMode(m_nItemId, m_nItemCount, m_isPiece); break;
    case ButtonMode::OPTION_TEAM: Screens().ShowCardInfo(m_strOptionCardId, true, m_nItemCount, target); break;
    case ButtonMode::OPTION_TRAINING: Screens().ShowCardInfo(m_strOptionCardId, false, m_nItemCount, target); break;
    case ButtonMode::OPTION_SET:
    case ButtonMode::OPTION_SET_COMBINE:
    case ButtonMode::OPTION_SET_UPGRADE:
      // The id is sent without the count. Banned cards and cards of the wrong level are dimmed and
      // stop here.
      if (!m_bDim && target) target->SendMessage("ShowOptionCardSet", engine::Value(m_strOptionCardId));
      break;
    case ButtonMode::STAGE:
    case ButtonMode::INFINITY_:
    case ButtonMode::ARENA:
    case ButtonMode::GUILD_WAR:
    case ButtonMode::MAZE:
    case ButtonMode::RAID:
    case ButtonMode::SANC:
    case ButtonMode::MEMORY:
    case ButtonMode::SKY_ARENA:
    case ButtonMode::EVENT_ARENA:
    case ButtonMode::TEST_ARENA: PickerTap(); break;
    case ButtonMode::TEMPLE:
      // The dim is not asked here: a hero the player cannot yet afford can still be opened and
      // viewed.
      if (m_heroInfo) Screens().ShowTempleHero(m_heroInfo, target, -1);
      break;
    case ButtonMode::OPTION_COMBINE: Screens().CardCombineShow(target); break;
    case ButtonMode::MAIN:
      // The receiver gets the cell's object, not the hero; LeaderHeroPopupUI::OnSelectHero reads
      // the hero from it.
      if (!m_bDim && m_heroInfo && target) target->SendMessage("OnSelectHero", engine::Value(&gameObject()));
      break;
    case ButtonMode::PIECE_PURCHASE: Screens().PieceSelectShow(target); break;
    case ButtonMode::PIECE_SELECT:
      if (!m_bDim) Screens().ShowPieceDetail(target, m_nItemId);
      break;
    case ButtonMode::QUIZ:
      if (m_heroInfo && target) {
        // The state is flipped first, so check and message both tell the new state. Here the hero
        // id itself is sent, not the cell.
        m_isQuizSelected = !m_isQuizSelected;
        ShowCheck(m_isQuizSelected);
        target->SendMessage(m_isQuizSelected ? "SelectAnswer" : "UnSelectAnswer", engine::Value(m_heroInfo->nHeroId));
      }
      break;
    case ButtonMode::POTENTIAL:
      if (m_heroInfo) Screens().ShowPortentailMode(m_heroInfo, target);
      break;
    case ButtonMode::OPTION_UPGRADER: Screens().CardUpgradeShow(target); break;
    case ButtonMode::VS:
    case ButtonMode::PVP:
    case ButtonMode::FMATCH:
    case ButtonMode::EMPTY: break;
  }
}

void HeroButtonScript::LongTouch() {
  // A cell whose body is hidden, such as a blank or empty one, ignores a long touch and plays no
  // click.
  if (!bodyShown()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  GameObject* target = m_objTarget.Get();
  lobby::HeroCellOwner* owner = Owner();
  switch (m_CurrentMode) {
    case ButtonMode::TEAM:
      // While heroes are compared or selected, a short touch picks; the long one opens the card so
      // the hero can be read without being picked.
      if (owner && (owner->IsCompareMode() || owner->IsSelectMode())) OpenCard();
      else if (m_heroInfo) Screens().ShowTeamPanelMode(m_heroInfo, target, false);
      break;
    case ButtonMode::ITEM_TEAM:
    case ButtonMode::PIECE_TEAM:
    case ButtonMode::ITEM_TRAINING:
    case ButtonMode::PIECE_TRAINING:
    case ButtonMode::OPTION_TEAM:
    case ButtonMode::OPTION_TRAINING:
    case ButtonMode::OPTION_SET:
    case ButtonMode::TEMPLE:
    case ButtonMode::OPTION_COMBINE:
    case ButtonMode::PIECE_PURCHASE:
    case ButtonMode::PIECE_SELECT:
    case ButtonMode::QUIZ:
    case ButtonMode::POTENTIAL:
    case ButtonMode::OPTION_UPGRADER:
      // These repeat their short action, without a second click.
      ShortTouchAction();
      break;
    case ButtonMode::OPTION_SET_COMBINE:
    // A short touch hands the card to the screen, so a long one is the way to read its details.
    case ButtonMode::OPTION_SET_UPGRADE: Screens().ShowCardInfo(m_strOptionCardId, false, m_nItemCount, target); break;
    case ButtonMode::ARENA:
    case ButtonMode::SKY_ARENA:
    case ButtonMode::EVENT_ARENA:
    case ButtonMode::TEST_ARENA: ArenaLongTouch(); break;
    case ButtonMode::VS:
    case ButtonMode::PVP:
    case ButtonMode::FMATCH:
    case ButtonMode::EMPTY: break;
    // The remaining modes, the stage and training cells among them, open the hero's card. OpenCard
    // does not look at the dim, so an unusable hero can still be viewed.
    default: OpenCard(); break;
  }
}

}  // namespace heroes
