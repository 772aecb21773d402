/*
 * Draws one cell of the maze grid and reports taps on it by sending "OnSelectCell" with the cell's
 * index to a target object. Make builds the widgets once, SetInfo loads a cell quietly, and
 * SetMazeType applies a type to it, with sound and notice when the type differs from the stored
 * one. That stored type links the calls: it tells a change from a repeat, selects the effect
 * markers and decides whether a tap counts.
 */
#include "modes/pve/maze/MazeCellButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;

namespace modes {
namespace {

constexpr int MazeCellButtonK(MAZE_TYPE t) { return static_cast<int>(t); }
// On this floor a stair is drawn as plain floor, and SetMazeType stores it as open road.
constexpr int kLastFloor = 8;

}  // namespace

void MazeCellButton::Bind(engine::ClassBinder<MazeCellButton>& b) { b.Method("OnClick", &MazeCellButton::OnClick); }

// The icon, the effects and the labels are layered at nIdx + 5, + 7 and + 30, so within a cell the
// texts lie over the markers and the markers over the icon: cell 4 uses 9, 11 and 34.
MazeCellButton* MazeCellButton::Make(GameObject& parent, int nIdx, engine::Vec3 pos) {
  GameObject* o = GameObject::Create("Cell" + std::to_string(nIdx), &parent);
  o->transform().SetLocalPosition(pos);
  auto* c = o->AddComponent<MazeCellButton>();
  c->m_nIdx = nIdx;
  c->i_spriteIcon = layerui::MakeSprite(("CellIcon" + std::to_string(nIdx)).c_str(), o, {0, 0, 0}, 150, 100,
                                        "maze_obj_stone_a", Color::FromBytes(0x6a, 0x62, 0x58), nIdx + 5);
  c->i_spriteIcon->SetTouchable(true);
  auto* button = c->i_spriteIcon->gameObject().AddComponent<engine::ui::Button>();
  // The click is sent to the cell's root object, which carries this component, not to the icon
  // that holds the button.
  button->AddOnClick(o, "OnClick");
  c->i_objEffectEnemy = &layerui::MakeSprite("EffectEnemy", o, {0, 0, 0}, 70, 70, "maze_obj_enemy",
                                             Color::FromBytes(0xd0, 0x40, 0x40), nIdx + 7)
                             ->gameObject();
  c->i_objEffectDown = &layerui::MakeSprite("EffectDown", o, {0, 0, 0}, 70, 70, "maze_obj_down",
                                            Color::FromBytes(0x50, 0x90, 0xe0), nIdx + 7)
                            ->gameObject();
  c->i_objEvent = GameObject::Create("Event", o);
  c->i_objEvent->transform().SetLocalPosition({0, 40, 0});
  c->i_labelEvent = layerui::MakeLabel("EventLabel", c->i_objEvent, {0, 0, 0}, 150, 28, 18, nIdx + 30,
                                       Color::FromBytes(0xff, 0xe0, 0x60));
  c->i_labelPoint = layerui::MakeLabel("Point", o, {0, 20, 0}, 140, 28, 20, nIdx + 30,
                                       Color::FromBytes(0xff, 0xff, 0x60));
  c->i_objEffectEnemy->SetActive(false);
  c->i_objEffectDown->SetActive(false);
  c->i_objEvent->SetActive(false);
  c->i_labelPoint->gameObject().SetActive(false);
  return c;
}

// Odd cells take the "_b" picture and even ones "_a", so an open road in cell 3 gives
// "maze_obj_floor_b". A box cell looks like bare floor. bDisable matters only for types without a
// case of their own, which show as stone.
std::string MazeCellButton::GetIcon(int nType, bool bDisable, int nIdx, int nFloor) {
  const char* side = nIdx % 2 == 1 ? "_b" : "_a";
  switch (static_cast<MAZE_TYPE>(nType)) {
    case MAZE_TYPE::START_POINT: return "maze_obj_up";
    case MAZE_TYPE::OPEN_ROAD:
    case MAZE_TYPE::END_POINT:
    case MAZE_TYPE::BOX: return std::string("maze_obj_floor") + side;
    case MAZE_TYPE::OPEN_OBSTACLE: return std::string("maze_obj_hole") + side;
    case MAZE_TYPE::OPEN_ENEMY: return "maze_obj_enemy";
    case MAZE_TYPE::CLOSE_ENEMY: return "maze_obj_enemy_clear";
    case MAZE_TYPE::STAIR: return nFloor == kLastFloor ? std::string("maze_obj_floor") + side : "maze_obj_down";
    default: return bDisable ? "maze_obj_stone_b" : "maze_obj_stone_a";
  }
}

// Types not listed here, such as open road, open obstacle or a cleared enemy, swallow the tap
// without a sound.
bool MazeCellButton::PassesTap(int t) {
  return t == MazeCellButtonK(MAZE_TYPE::SECRET_ROAD) || t == MazeCellButtonK(MAZE_TYPE::SECRET_OBSTACLE) ||
         t == MazeCellButtonK(MAZE_TYPE::SECRET_EVENT) || t == MazeCellButtonK(MAZE_TYPE::START_POINT) ||
         t == MazeCellButtonK(MAZE_TYPE::OPEN_ENEMY) || t == MazeCellButtonK(MAZE_TYPE::BOX) ||
         t == MazeCellButtonK(MAZE_TYPE::STAIR);
}

// The colour a picture is drawn in while no art is shipped, so the kinds tell apart.
static Color IconColor(const std::string& icon) {
  if (icon == "maze_obj_stone_a") return Color::FromBytes(0x6a, 0x62, 0x58);
  if (icon == "maze_obj_stone_b") return Color::FromBytes(0x3a, 0x36, 0x32);
  if (icon == "maze_obj_up") return Color::FromBytes(0x60, 0xb0, 0x70);
  if (icon == "maze_obj_down") return Color::FromBytes(0x50, 0x80, 0xd0);
  if (icon == "maze_obj_enemy") return Color::FromBytes(0xb0, 0x40, 0x40);
  if (icon == "maze_obj_enemy_clear") return Color::FromBytes(0x70, 0x50, 0x50);
  // A prefix test, so both the "_a" and "_b" hole pictures match.
  if (icon.rfind("maze_obj_hole", 0) == 0) return Color::FromBytes(0x18, 0x18, 0x20);
  return Color::FromBytes(0xb8, 0xa8, 0x88);
}

// Storing nType here without ShowEffect means a following SetMazeType with the same type stays
// silent.
void MazeCellButton::SetInfo(int nIdx, int nType, GameObject* objTarget, int nFloor, std::int64_t nPoint) {
  i_objEffectEnemy->SetActive(false);
  i_objEffectDown->SetActive(false);
  i_objEvent->SetActive(false);
  m_nIdx = nIdx;
  m_nFloor = nFloor;
  m_objTarget = engine::Ref<GameObject>(objTarget);
  const std::string name = GetIcon(nType, false, nIdx, nFloor);
  // Skipping an unchanged name keeps the right colour, because Make gives the first picture the
  // same colour as IconColor does.
  if (name != i_spriteIcon->spriteName()) {
    i_spriteIcon->SetSpriteName(name);
    i_spriteIcon->SetColor(IconColor(name));
  }
  i_labelPoint->gameObject().SetActive(false);
  // Every answer sets the same points again: the text is written only when they changed.
  if (!m_hasPoint || nPoint != m_nPoint) {
    i_labelPoint->SetText(engine::ui::Format("{0:N0}", nPoint));
    m_nPoint = nPoint;
    m_hasPoint = true;
  }
  m_nType = nType;
}

void MazeCellButton::SetMazeType(int nType, bool bDisable, int nFloor, int nMaxFloor) {
  m_nFloor = nFloor;
  // Must run before m_nType is overwritten below. The notice is considered only on the floor
  // before nMaxFloor: with nMaxFloor 5, on floor 4.
  if (nType != m_nType) {
    ShowEffect(nType);
    if (nMaxFloor - 1 == nFloor) ShowEventPopup(nType);
  }
  const std::string name = GetIcon(nType, bDisable, m_nIdx, nFloor);
  i_spriteIcon->SetSpriteName(name);
  i_spriteIcon->SetColor(IconColor(name));
  // As open road, the last floor's stair ignores taps and gets no down marker. SetEffect reads
  // this value, so it has to come afterwards.
  m_nType = nFloor == kLastFloor && nType == MazeCellButtonK(MAZE_TYPE::STAIR) ? MazeCellButtonK(MAZE_TYPE::OPEN_ROAD)
                                                                               : nType;
  m_bDisable = bDisable;
  SetEffect();
}

// Reads m_nFloor, so the caller sets the floor first. Cleared enemies and end points reveal the
// points label without a sound.
void MazeCellButton::ShowEffect(int nType) {
  if (nType == MazeCellButtonK(MAZE_TYPE::OPEN_ENEMY)) {
    CSoundManager::Instance().PlayUISound(UISound::BATTLE_BOSS);
  } else if (nType == MazeCellButtonK(MAZE_TYPE::END_POINT) || nType == MazeCellButtonK(MAZE_TYPE::CLOSE_ENEMY)) {
    i_labelPoint->gameObject().SetActive(true);
  } else if (!(nType == MazeCellButtonK(MAZE_TYPE::STAIR) && m_nFloor == kLastFloor)) {
    CSoundManager::Instance().PlayUISound(UISound::STAMP);
  }
}

void MazeCellButton::SetEffect() {
  i_objEffectEnemy->SetActive(m_nType == MazeCellButtonK(MAZE_TYPE::OPEN_ENEMY));
  i_objEffectDown->SetActive(m_nType == MazeCellButtonK(MAZE_TYPE::STAIR));
}

// Any other type hides a notice left from before.
void MazeCellButton::ShowEventPopup(int nType) {
  const bool isEvent = nType == MazeCellButtonK(MAZE_TYPE::STAIR) && m_nFloor != kLastFloor;
  if (isEvent) i_labelEvent->SetText(engine::ui::Localization::Get("MAZE_EVENT_END_POINT"));
  i_objEvent->SetActive(isEvent);
}

void MazeCellButton::OnClick() {
  if (!PassesTap(m_nType)) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The target is looked up at each tap, and with none the click sound is the only result.
  if (GameObject* t = m_objTarget.Get()) t->SendMessage("OnSelectCell", engine::Value(m_nIdx));
}

std::string MazeCellButton::icon() const { return i_spriteIcon->spriteName(); }
bool MazeCellButton::noticeShown() const { return i_objEvent->activeSelf(); }
bool MazeCellButton::enemyEffectShown() const { return i_objEffectEnemy->activeSelf(); }
bool MazeCellButton::downEffectShown() const { return i_objEffectDown->activeSelf(); }

}  // namespace modes
