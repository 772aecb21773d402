/*
 * Draws one row of the multi-sell grid as a hero, item, hero piece or option card and turns
 * touches on it into choices or detail popups. MakeCell builds the widgets of all the faces at
 * once, and SetButtonTeamMode later fetches a row from the sell mode and switches on the widgets
 * its face needs. Cells are reused for other rows, so each face must also undo what another face
 * left behind. The Refresh methods redraw just the chosen or blocked state, which they ask the
 * sell mode and the account for. Touches pass through the press timer to ShortTouch or LongTouch,
 * which act according to m_CurrentMode.
 */
#include "inventory/sell/HeroSellButtonScript.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "gameui/widgets/OptionCardFace.h"
#include "heroes/cell/HeroButtonScript.h"
#include "inventory/sell/SellLists.h"
#include "inventory/sell/TeamSellMode.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {

namespace {
constexpr int kStarSlots = 7;
constexpr int kOptionStarSlots = 6;
// Looks at the sprite's own switch and its own object, not at its parents. A caller whose sprites
// sit in a group that can be hidden has to check the group itself, as cardStars does.
std::vector<std::string> ShownSprites(const std::vector<engine::ui::Sprite*>& sprites) {
  std::vector<std::string> out;
  for (const auto* s : sprites)
    if (s->enabled() && s->gameObject().activeSelf()) out.push_back(s->spriteName());
  return out;
}
}  // namespace

void HeroSellButtonScript::Bind(engine::ClassBinder<HeroSellButtonScript>& b) {
  b.Method("SetButtonTeamMode", &HeroSellButtonScript::SetButtonTeamMode);
  b.Method("SetBlank", &HeroSellButtonScript::SetBlank);
  b.Method("RefreshTeamHeroData", &HeroSellButtonScript::RefreshTeamHeroData);
  b.Method("RefreshTeamItemData", &HeroSellButtonScript::RefreshTeamItemData);
  b.Method("RefreshTeamOptionCardData", &HeroSellButtonScript::RefreshTeamOptionCardData);
}

// Fills the component's pointers after AddComponent, so the cell can be used once this returns.
// The numbers from 35 to 42 at the end of the widget calls are depths: background, guide, icons,
// stars and labels, then the marks and the state text.
GameObject* HeroSellButtonScript::MakeCell(GameObject& parent, GameObject* mode) {
  using layerui::MakeLabel;
  using layerui::MakeSprite;
  GameObject* root = GameObject::Create("HeroSellButton", &parent);
  auto* c = root->AddComponent<HeroSellButtonScript>();
  c->m_objTarget = engine::Ref<GameObject>(mode);
  // The touch area on the cell's own object: the faces above it take no touches.
  auto* area = root->AddComponent<engine::ui::Widget>();
  // Same size as the background, so the whole cell reacts to a touch.
  area->SetSize(120, 124);
  area->SetTouchable(true);
  c->i_spriteBG = MakeSprite("BG", root, {0, 0, 0}, 120, 124, "team_thumb_bg", Color{0.18f, 0.2f, 0.26f, 1}, 35);
  GameObject* body = GameObject::Create("Body", root);
  c->i_objBody = body;
  c->i_spriteGuide = MakeSprite("Guide", body, {0, 10, 0}, 104, 104, "team_thumb_none", Color::White(), 36);
  c->i_spriteIcon = MakeSprite("Icon", body, {-5, 10, 0}, 100, 100, "", Color::White(), 37);
  c->i_spritePiece = MakeSprite("Piece", body, {0, 10, 0}, 100, 100, "team_thumb_piece", Color::White(), 37);
  c->i_spritePieceIcon = MakeSprite("PieceIcon", body, {0, 10, 0}, 78, 78, "", Color::White(), 38);
  GameObject* option = GameObject::Create("Option", body);
  c->i_objOption = option;
  c->i_spriteOption = MakeSprite("OptionCover", option, {0, 10, 0}, 100, 100, "", Color::White(), 37);
  c->i_spriteOptionIcon = MakeSprite("OptionIcon", option, {0, 10, 0}, 78, 78, "", Color::White(), 38);
  for (int i = 0; i < kOptionStarSlots; ++i)
    c->i_spriteOptionRarity.push_back(MakeSprite("OptionStar", option, {-38.0f + 15.0f * static_cast<float>(i), -30, 0},
                                                 14, 14, "team_thumb_star_gold", Color::White(), 40));
  c->i_labelOptionLv = MakeLabel("OptionLv", option, {0, 47, 0}, 100, 18, 14, 40);
  c->i_spriteUnitType = MakeSprite("UnitType", body, {-44, 48, 0}, 24, 24, "", Color::White(), 40);
  c->i_spritePotential = MakeSprite("Potential", body, {44, 48, 0}, 24, 24, "", Color::White(), 40);
  // Seven stars 15 apart run from -45 to 45, centred on the cell. The card row above has six, from
  // -38 to 37.
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(MakeSprite("Star", body, {-45.0f + 15.0f * static_cast<float>(i), -30, 0}, 14, 14,
                                           "team_thumb_star_gold", Color::White(), 40));
  c->i_labelSkinCount = MakeLabel("SkinCount", body, {46, -30, 0}, 26, 16, 12, 40);
  c->i_labelDesc = MakeLabel("Desc", body, {0, -50, 0}, 116, 22, 16, 40);
  c->i_labelOptionCnt = MakeLabel("Count", body, {30, -50, 0}, 56, 20, 15, 40);
  c->i_objLock = &MakeSprite("Lock", body, {-42, -8, 0}, 22, 22, "icon_lock", Color::White(), 41)->gameObject();
  c->i_objMaster = &MakeSprite("Master", body, {42, -8, 0}, 22, 22, "icon_master", Color::White(), 41)->gameObject();
  c->i_spriteUse = MakeSprite("CurrentTeam", body, {42, 20, 0}, 26, 26, "team_check", Color{0.3f, 0.85f, 0.3f, 1}, 41);
  c->i_labelUse = MakeLabel("Use", body, {0, 12, 0}, 116, 26, 17, 42, Color{1, 0.85f, 0.3f, 1});
  // The mileage frame stays hidden in this grid; its number is kept for the total's rule.
  c->i_objMileage = GameObject::Create("Mileage", body);
  c->i_labelMileage = MakeLabel("MileageNumber", c->i_objMileage, {-30, 46, 0}, 50, 20, 15, 42,
                                Color{0.9f, 0.75f, 1, 1});
  c->i_objMileage->SetActive(false);
  c->i_objLock->SetActive(false);
  c->i_objMaster->SetActive(false);
  c->i_spriteUse->gameObject().SetActive(false);
  return root;
}

// Looked up on every call instead of being cached. The result is null when the target object is
// gone or has no TeamSellMode, so callers check it.
TeamSellMode* HeroSellButtonScript::Mode() const {
  GameObject* o = m_objTarget.Get();
  return o ? o->GetComponent<TeamSellMode>() : nullptr;
}

// Hides the body but leaves the background, which hangs on the root, so an empty place in the grid
// still shows its frame. With the body inactive the Refresh and touch methods return early, and
// cancelling the press keeps a touch begun on the old row from acting on the blank cell.
void HeroSellButtonScript::SetBlank() {
  if (i_objBody) i_objBody->SetActive(false);
  m_heroInfo = nullptr;
  m_CurrentMode = ButtonMode::NONE;
  m_touch.Cancel();
}

// The dark icon and the state text are independent. A locked hero gets both, a chosen item gets
// the text without the dark icon, and an empty key clears the text.
void HeroSellButtonScript::Dim(bool on, const std::string& key) {
  m_bDim = on;
  m_stateKey = key;
  i_labelUse->SetText(key.empty() ? "" : Localization::Get(key));
  // A state text covers the cell's middle: the current-team mark gives way to it.
  i_spriteUse->gameObject().SetActive(m_isCurrentTeam && key.empty());
  i_spriteIcon->SetColor(on ? Color{0.45f, 0.45f, 0.45f, 1} : Color::White());
}

void HeroSellButtonScript::SetBlessing(bool blessed) {
  i_labelMileage->SetColor(blessed ? Color{0.85f, 0.15f, 0.85f, 1} : Color{0.9f, 0.75f, 1, 1});
}

// Clearing m_isCurrentTeam matters as much as hiding the sprite: Dim reads the flag and would show
// the mark again on an item or card. The faces therefore call this before their Refresh method.
void HeroSellButtonScript::HideHeroMarks() {
  i_spriteUnitType->SetEnabled(false);
  i_spritePotential->SetEnabled(false);
  for (auto* s : i_spriteRarity) s->SetEnabled(false);
  i_labelSkinCount->SetText("");
  m_isCurrentTeam = false;
  i_spriteUse->gameObject().SetActive(false);
  i_objLock->SetActive(false);
  i_objMaster->SetActive(false);
  SetBlessing(false);
}

void HeroSellButtonScript::SetButtonTeamMode(const engine::Value& index) {
  TeamSellMode* mode = Mode();
  // -1 is the fallback index for a value that holds no number.
  const SellRow* row = mode ? mode->RowAt(static_cast<int>(index.AsInt(-1))) : nullptr;
  // Clears what identified the previous row before a face is chosen, so that a reused cell does
  // not keep the old item key, card or hero.
  m_nItemId = -1;
  m_heroInfo = nullptr;
  m_strOptionCardId.clear();
  m_strItemId.clear();
  m_isPiece = false;
  if (!row || row->kind == 4) {
    SetBlank();
    return;
  }
  i_labelMileage->SetEnabled(true);
  i_objMileage->SetActive(false);
  // Kind 1 is a hero, kind 2 an item or piece and kind 3 an option card. In kind 2 the first
  // letter decides: "J123" is a piece of hero 123 and "P45" is item 45. Asking for two characters
  // ensures that something is left to parse after the letter.
  if (row->kind == 1 && row->hero) {
    SetButtonHeroTeamMode(*row);
  } else if (row->kind == 2 && row->code.size() >= 2 && (row->code[0] == 'P' || row->code[0] == 'J')) {
    SetButtonItemTeamMode(*row, row->code[0] == 'J');
  } else if (row->kind == 3) {
    SetButtonOptionCardTeamMode(*row);
  } else {
    // A code of another kind draws nothing new.
    engine::log::Info("sell", "a sell row of code \"" + row->code + "\" has no cell face");
  }
}

void HeroSellButtonScript::SetButtonHeroTeamMode(const SellRow& row) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const HeroInfo& h = *row.hero;
  i_objBody->SetActive(true);
  m_isCurrentTeam = false;
  // Resets the state of the previous row while m_isCurrentTeam is false. The real state follows
  // from RefreshTeamHeroData at the end.
  Dim(false, "");
  m_CurrentMode = ButtonMode::TEAM;
  // Keeps the address of the row's HeroInfo, not a copy. The row's hero must stay alive until the
  // cell is given another row or blanked, because the touches and RefreshTeamHeroData read through
  // this pointer.
  m_heroInfo = &h;
  i_labelDesc->SetEnabled(true);
  i_spritePiece->SetEnabled(false);
  i_spritePieceIcon->SetEnabled(false);
  i_objOption->SetActive(false);
  i_labelOptionCnt->SetEnabled(false);
  i_spriteIcon->SetEnabled(true);
  i_labelMileage->SetText(std::to_string(sell::HeroMileage(h, u.eventList)));
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, h.nDesignId, h.nType);
  // The item face turns the mirroring off and moves and shrinks the same icon sprite, so
  // mirroring, position and size are all set again here.
  i_spriteIcon->SetMirror(true);
  i_spriteIcon->transform().SetLocalPosition({-5, 10, 0});
  i_spriteIcon->SetSize(100, 100);
  // The marks every hero cell shows, by the same rules.
  i_spriteUnitType->SetEnabled(true);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(h.nUnitType));
  i_spritePotential->SetEnabled(true);
  i_spritePotential->SetSpriteName(CUtils::GetPotential(h.nSubStat1));
  for (auto* star : i_spriteRarity) star->SetEnabled(true);
  CUtils::SetStar(h, i_spriteRarity, i_labelSkinCount);
  i_spriteGuide->SetEnabled(true);
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(h.nProperty));
  // The lock belongs to the owned copy and is found by inventory id, while the master mark below
  // goes by nHeroId. A hero missing from the list shows no lock.
  const MyHeroInfo* mine = u.heroList.Find(h.nId);
  i_objLock->SetActive(mine && mine->isLock);
  i_objMaster->SetActive(CUtils::GetHeroMaster(h.nHeroId));
  const std::vector<int> team = CUtils::GetCurrentTeam();
  // An id of 0 is never taken as a team member, even if the team list holds a 0. The flag must be
  // set before RefreshTeamHeroData, whose call to Dim shows or hides the mark.
  m_isCurrentTeam = h.nId != 0 && std::find(team.begin(), team.end(), h.nId) != team.end();
  // The line under the hero shows the value the current tab is sorted by. Mode() can be used
  // without a check here because the row was just read from it.
  i_labelDesc->SetText(heroes::HeroButtonScript::SortValueText(h,
                                                               sell::StoredSortKey(sell::TabOf(Mode()->sellType()))));
  SetBlessing(CUtils::IsBlessingTessar(h));
  RefreshTeamHeroData();
}

void HeroSellButtonScript::SetButtonItemTeamMode(const SellRow& row, bool isPiece) {
  i_objBody->SetActive(true);
  Dim(false, "");
  m_isPiece = isPiece;
  m_CurrentMode = isPiece ? ButtonMode::PIECE_TEAM : ButtonMode::ITEM_TEAM;
  i_labelDesc->SetEnabled(false);
  i_objOption->SetActive(false);
  i_labelOptionCnt->SetEnabled(true);
  i_labelOptionCnt->SetText("x" + std::to_string(row.count));
  i_labelMileage->SetText("0");
  // The key carries the row's index besides its code, so two rows with the same code can be chosen
  // separately.
  m_strItemId = row.Key();
  // Drops the leading letter: "P45" gives 45.
  m_nItemId = CUtils::ParseInt(row.code.substr(1));
  m_nItemCount = row.count;
  HideHeroMarks();
  i_spriteGuide->SetEnabled(true);
  i_spriteGuide->SetSpriteName("team_thumb_none");
  // Items use the plain icon and pieces the frame with its own inner icon, so exactly one of the
  // two sets is enabled.
  i_spriteIcon->SetEnabled(!isPiece);
  i_spritePiece->SetEnabled(isPiece);
  i_spritePieceIcon->SetEnabled(isPiece);
  if (isPiece) {
    // For a piece the number is a hero id, so the picture comes from that hero's sprite name.
    CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(m_nItemId), 1);
  } else {
    CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, m_nItemId);
    i_spriteIcon->SetMirror(false);
    i_spriteIcon->transform().SetLocalPosition({0, 10, 0});
    i_spriteIcon->SetSize(90, 90);
  }
  RefreshTeamItemData();
}

void HeroSellButtonScript::SetButtonOptionCardTeamMode(const SellRow& row) {
  i_objBody->SetActive(true);
  Dim(false, "");
  m_CurrentMode = ButtonMode::OPTION_TEAM;
  m_strOptionCardId = row.code;
  // The count is read from the "id_count" code, not from row.count: "12320_3" stands for three of
  // card 12320.
  m_nItemCount = sell::CardCountOf(row.code);
  i_spritePiece->SetEnabled(false);
  i_spritePieceIcon->SetEnabled(false);
  i_spriteIcon->SetEnabled(false);
  i_objOption->SetActive(true);
  i_labelOptionCnt->SetEnabled(true);
  i_labelOptionCnt->SetText("x" + std::to_string(m_nItemCount));
  HideHeroMarks();
  i_spriteGuide->SetEnabled(false);
  // The card face every card draws: cover, icon, stars (upgrade steps red) and level.
  OptionCardFace face{i_spriteOption, i_spriteOptionIcon, i_spriteOptionRarity, nullptr, i_labelOptionLv};
  face.Draw(sell::CardIdOf(row.code));
  // The total of a list holding just this code gives the mileage of this one row.
  i_labelMileage->SetText(std::to_string(sell::OptionCardTotals({row.code}).mileage));
  i_labelDesc->SetEnabled(true);
  i_labelDesc->SetText("");
  RefreshTeamOptionCardData();
}

// The checks run from strongest to weakest. Training and lock return at once, so they win over
// everything else, while a choice replaces the kept-team text: a kept-team hero that is chosen
// shows SELL_SELECT, not SELL_USE.
void HeroSellButtonScript::RefreshTeamHeroData() {
  // A cell showing another face, or none, is left alone, so calling this on a cell of the wrong
  // kind does no harm. The item and card versions start with the same test.
  if (!i_objBody->activeSelf() || m_CurrentMode != ButtonMode::TEAM) return;
  const TeamSellMode* mode = Mode();
  if (!m_heroInfo) return Dim(true, "");
  const UserInfo& u = CUserData::Instance().userInfoData;
  const MyHeroInfo* mine = u.heroList.Find(m_heroInfo->nId);
  if (mine && mine->isTraining) return Dim(true, "SELL_TRAINING");
  if (mine && mine->isLock) return Dim(true, "SELL_LOCK");
  std::string key = sell::InKeptTeam(u, m_heroInfo->nId) ? "SELL_USE" : "";
  if (mode && mode->IsHeroChosen(m_heroInfo->nId)) key = "SELL_SELECT";
  // Any text darkens a hero, including that of a chosen one. ShortTouch therefore has to look at
  // the key as well as at m_bDim.
  Dim(!key.empty(), key);
}

void HeroSellButtonScript::RefreshTeamItemData() {
  if (!i_objBody->activeSelf() || (m_CurrentMode != ButtonMode::ITEM_TEAM && m_CurrentMode != ButtonMode::PIECE_TEAM))
    return;
  const TeamSellMode* mode = Mode();
  // Items and pieces have no blocked state here: the cell is never darkened, and the text tells
  // whether it is chosen. Option cards follow the same rule.
  Dim(false, mode && mode->IsItemChosen(m_strItemId) ? "SELL_SELECT" : "");
}

void HeroSellButtonScript::RefreshTeamOptionCardData() {
  if (!i_objBody->activeSelf() || m_CurrentMode != ButtonMode::OPTION_TEAM) return;
  const TeamSellMode* mode = Mode();
  Dim(false, mode && mode->IsCardChosen(m_strOptionCardId) ? "SELL_SELECT" : "");
}

void HeroSellButtonScript::OnTouchPress(bool pressed) {
  if (pressed) m_touch.Press();
  else if (m_touch.Release()) ShortTouch();
}

// Moving the finger gives up the press, so scrolling the grid neither chooses an entry nor opens
// its popup.
bool HeroSellButtonScript::OnTouchDrag(engine::Vec2) {
  m_touch.Cancel();
  return false;
}

// The long touch is raised from here while the timer is being advanced, not from OnTouchPress on
// release.
void HeroSellButtonScript::Update() {
  if (m_touch.Tick(engine::Time::deltaTime())) LongTouch();
}

void HeroSellButtonScript::ShortTouch() {
  if (!i_objBody->activeSelf()) return;
  // Played before the mode and the state are checked, so a tap on a blocked hero clicks too.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  TeamSellMode* mode = Mode();
  if (!mode) return;
  switch (m_CurrentMode) {
    case ButtonMode::ITEM_TEAM:
    case ButtonMode::PIECE_TEAM: mode->SelectItem(m_strItemId, m_nItemCount); break;
    case ButtonMode::TEAM:
      if (!m_heroInfo) return;
      // Training, locked and kept-team heroes stop here. SELL_SELECT is let through although the
      // cell is dark, so that a tap on a chosen hero still reaches the sell mode.
      if (m_bDim && m_stateKey != "SELL_SELECT") {
        engine::log::Info("sell", "a " + m_stateKey + " hero is not offered for sale");
        return;
      }
      mode->SelectHero(*m_heroInfo);
      break;
    case ButtonMode::OPTION_TEAM: mode->SelectOptionCard(m_strOptionCardId); break;
    case ButtonMode::NONE: break;
  }
}

// Does not look at the dimmed state, so the details of a blocked hero can still be opened.
void HeroSellButtonScript::LongTouch() {
  if (!i_objBody->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  lobby::IHeroCellScreens& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  switch (m_CurrentMode) {
    case ButtonMode::ITEM_TEAM:
    // m_nItemId is an item id or a hero id depending on the face, and m_isPiece tells the popup
    // which one it gets.
    case ButtonMode::PIECE_TEAM: screens.ItemShowMode(m_nItemId, m_nItemCount, m_isPiece); break;
    case ButtonMode::TEAM:
      if (m_heroInfo) screens.ShowMode(m_heroInfo, m_objTarget.Get(), true);
      break;
    case ButtonMode::OPTION_TEAM:
      screens.ShowCardInfo(m_strOptionCardId, false, m_nItemCount, m_objTarget.Get());
      break;
    case ButtonMode::NONE: break;
  }
}

}  // namespace inventory

namespace inventory {

// These views read the switches of the widgets themselves, not of the body. SetBlank hides just
// the body, so a blanked cell still reports the marks of its last row.
std::vector<std::string> HeroSellButtonScript::heroStars() const { return ShownSprites(i_spriteRarity); }
std::vector<std::string> HeroSellButtonScript::cardStars() const {
  // The hero and item faces hide the option group as a whole and leave its star sprites enabled,
  // so the group is checked first.
  return i_objOption->activeSelf() ? ShownSprites(i_spriteOptionRarity) : std::vector<std::string>{};
}
std::string HeroSellButtonScript::unitTypeSprite() const {
  return i_spriteUnitType->enabled() ? i_spriteUnitType->spriteName() : std::string();
}
std::string HeroSellButtonScript::potentialSprite() const {
  return i_spritePotential->enabled() ? i_spritePotential->spriteName() : std::string();
}
bool HeroSellButtonScript::lockShown() const { return i_objLock->activeSelf(); }
bool HeroSellButtonScript::masterShown() const { return i_objMaster->activeSelf(); }
bool HeroSellButtonScript::currentTeamShown() const { return i_spriteUse->gameObject().activeSelf(); }

}  // namespace inventory
