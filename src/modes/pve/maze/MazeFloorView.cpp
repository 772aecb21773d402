/*
 * Turns the run's stored cell kinds into a drawn maze floor, and turns taps back into changed
 * kinds. Build has to run first, since filling, showing and hiding the floor use its widgets
 * directly. An answer comes in through SetFloorInfo, InitPatternData and LoadUserPatternData in
 * that order, because cells are drawn with the floor number and the player's progress overlays the
 * pattern. A tap passes OnSelectCell and CheckCell, may rewrite the cell's kind, and leaves
 * through the owner's ProcessGetStatus. The kinds live in CUserData; lock, floor, squad and store
 * time live in the MazeRun shared with the panel.
 */
#include "modes/pve/maze/MazeFloorView.h"

#include <algorithm>

#include "battle/hud/results/HeroThumbScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableEnums.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/pve/maze/MazeCellButton.h"
#include "modes/pve/maze/MazeInfoPanel.h"
#include "modes/pve/maze/MazeRun.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kMazeFloorViewArea = "maze";
constexpr int MazeFloorViewK(MAZE_TYPE t) { return static_cast<int>(t); }
// The rows above the grid, top down: the reset line, the floor indicators (a few units clear of
// the grid's top row, whose cells reach up to 285).
constexpr float kDescY = 344.0f;
constexpr float kFloorRowY = 308.0f;

void MazeFloorViewToast(const std::string& text) { ToastUI::Instance().Show(text); }
// A reference to the player's stored cells and not a copy, so resizing it in InitPatternData
// changes the stored floor itself.
std::vector<std::int32_t>& Cells() { return CUserData::Instance().userInfoData.mazePatternInfo.nMapData; }
// Read afresh at each call; a kind held in a local goes stale once SetUserPatternData has written
// that position.
int CellKind(int p) { return CUtils::GetPatternTypeByPosition(p); }
// Does nothing when there is no lobby manager. Whoever turns the input off must make sure
// EnableCollision follows.
void LobbyInput(bool on) {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->EnableCollision(on);
}

// A text without its surrounding blanks.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // For " 5m " the first kept character is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters
  // remain: "5m".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

int MazeFloorView::FirstCell(int kind) { return CUtils::GetPositionByPatternType(kind); }

// Meant to run once: cells and lives are appended to their vectors, so a second call would shift
// the match between position and widget.
void MazeFloorView::Build(GameObject& panel) {
  auto send = layerui::MessageSender(panel);
  const engine::Vec3 pointBoxAt = MazeInfoPanel::kPointBoxAt;
  // The floor: title of the floor, points, the grid, the squad's lives, the indicators.
  m_root = GameObject::Create("MazeInfo", &panel);
  m_floorInfo = layerui::MakeLabel("FloorInfo", m_root, {-220, 385, 0}, 200, 36, 26, 12,
                                   Color::FromBytes(0xff, 0xe0, 0x60));
  m_battlePoint = layerui::MakeLabel("BattlePoint", m_root, {30, 385, 0}, 200, 28, 18, 12);
  m_desc = layerui::MakeLabel("Desc", m_root, {0, kDescY, 0}, 620, 28, 18, 12, Color::FromBytes(0xa8, 0xb4, 0xc8));
  // One indicator a floor, 80 apart: its point mark, then its "B{n}" label beside it, so the
  // mark never lies under the text.
  for (int i = 0; i < kFloors; ++i) {
    // Centres the eight indicators on the panel: floor 1 lies at -280 and floor 8 at 7 * 80 - 280
    // = 280.
    const float x = static_cast<float>(i * 80 - 280);
    m_floorMarks[i] = layerui::MakeSprite(("Floor" + std::to_string(i)).c_str(), m_root,
                                          {x - MazeInfoPanel::kFloorMarkOffset, kFloorRowY, 0},
                                          MazeInfoPanel::kFloorMarkSize, MazeInfoPanel::kFloorMarkSize,
                                          "play_indi_point_a", Color::FromBytes(0x40, 0x48, 0x60), 10);
    m_floorLabels[i] = layerui::MakeLabel(("FloorLabel" + std::to_string(i)).c_str(), m_root,
                                          {x + MazeInfoPanel::kFloorLabelOffset, kFloorRowY, 0},
                                          MazeInfoPanel::kFloorLabelWidth, 30, 22, 12);
  }
  GameObject* grid = GameObject::Create("Grid", m_root);
  grid->transform().SetLocalPosition({0, MazeInfoPanel::kGridY, 0});
  // Cells are appended in position order, so m_cells[p] is the widget of stored cell p. Their
  // anchors are relative to the grid object, which carries the kGridY offset.
  for (int p = 0; p < kCells; ++p) m_cells.push_back(MazeCellButton::Make(*grid, p, MazeInfoPanel::CellAnchor(p)));
  GameObject* lives = GameObject::Create("SquadLives", m_root);
  lives->transform().SetLocalPosition({0, -200, 0});
  for (int i = 0; i < kSquad; ++i) {
    GameObject* slot = GameObject::Create("MazeSlot" + std::to_string(i), lives);
    // Two rows of five, 100 apart and 80 down: slot 7 gets x = 2 * 100 - 200 = 0 and y = -80.
    slot->transform().SetLocalPosition({static_cast<float>((i % 5) * 100 - 200), static_cast<float>(-(i / 5) * 80), 0});
    // The handler keeps a plain pointer to this view, so the view has to outlive the button.
    layerui::MakeButton(
        "Slot", slot, {0, 0, 0}, 74, 74, "", [this, i] { OnClickHero(i); }, nullptr, 14);
    auto* thumb = MazeHeroThumbScript::Create(*slot, "Thumb");
    if (thumb) thumb->CellObject().transform().SetLocalScale({0.6f, 0.6f, 1});
    // A failed thumbnail is stored as null too. That keeps the vector index equal to the squad
    // slot, and RefreshMazeHeroList skips the null.
    m_lives.push_back(thumb);
  }
  m_point = layerui::MakeLabel("MazePoint", m_root, {245, 385, 0}, 200, 28, 18, 12);
  layerui::MakeButton("PointBoxButton", m_root, pointBoxAt, 200, 56, Localization::Get("MAZE_BOX_1"),
                      send("OnClickReward"));
  layerui::MakeButton("RefreshButton", m_root, {20, pointBoxAt.y, 0}, 160, 56, Localization::Get("MAZE_NEW_RUN"),
                      send("OnClickRefresh"));
  layerui::MakeButton("GiveUpButton", m_root, {205, pointBoxAt.y, 0}, 160, 56, Localization::Get("MAZE_GIVE_UP"),
                      send("OnClickGiveUp"));
}

// Needs the root that Build made. The button starts at the origin; ShowShop moves it to the stair
// cell before showing it.
void MazeFloorView::BuildGoblin() {
  auto send = layerui::MessageSender(m_owner.gameObject());
  m_goblin = &layerui::MakeButton("Goblin", m_root, {0, 0, 0}, 90, 90, "", send("OnClickShop"))->gameObject();
  m_goblinPicture = layerui::MakeSprite("GoblinPicture", m_goblin, {0, 6, 0}, 80, 80, "maze_goblin_1",
                                        Color::FromBytes(0x60, 0xa0, 0x50), 21);
  m_goblinTime = layerui::MakeLabel("GoblinTime", m_goblin, {0, -38, 0}, 120, 24, 16, 22,
                                    Color::FromBytes(0xff, 0xe0, 0x60));
}

// The root's own flag, which stays true when a parent is inactive. goblinShown asks for the whole
// hierarchy instead, so it is false while the floor is hidden.
bool MazeFloorView::shown() const { return m_root->activeSelf(); }

// Takes the battle points from the run, so they must be stored there before this call.
void MazeFloorView::SetHeader(const std::string& resetMoment) {
  m_desc->SetText(Format(Localization::Get("MAZE_INFO_DESC_4"), resetMoment));
  m_battlePoint->SetText(Format("{0} {1:N0}", Localization::Get("MAZE_BATTLE_POINT"), m_run.battlePoint));
}

void MazeFloorView::SetFloorInfo(int nCurrentFloor, int nMaxFloor) {
  // Both numbers are held within 1 to 8 before they are stored, so a floor of 0 becomes 1 and the
  // later comparisons with kFloors stay meaningful.
  nCurrentFloor = std::clamp(nCurrentFloor, 1, kFloors);
  nMaxFloor = std::clamp(nMaxFloor, 1, kFloors);
  m_floorInfo->SetText(Format(Localization::Get("MAZE_FLOOR_INFO"), nCurrentFloor));
  m_owner.titleLabel()->SetText(Format("{0} - {1}", Localization::Get("MAZE_MODE"),
                                       Format(Localization::Get("MAZE_FLOOR_INFO"), nCurrentFloor)));
  // The clamped floor and limit are what the cells are drawn with and what the panel's SetFloor
  // checks a move against.
  m_run.floor = nCurrentFloor;
  m_run.maxFloor = nMaxFloor;
  for (int i = 0; i < kFloors; ++i) {
    const bool current = i + 1 == nCurrentFloor;
    m_floorMarks[i]->SetSpriteName(current ? "play_indi_point_b" : "play_indi_point_a");
    m_floorMarks[i]->SetColor(current ? Color::FromBytes(0xc0, 0x90, 0x20) : Color::FromBytes(0x40, 0x48, 0x60));
    m_floorLabels[i]->SetFontSize(current ? 25 : 22);
    // With floor 3 current and floor 5 the highest, label 3 is yellow, labels 1, 2, 4 and 5 are
    // white, and 6 to 8 are grey.
    m_floorLabels[i]->SetColor(current              ? Color::FromBytes(0xff, 0xff, 0x00)
                               : i + 1 <= nMaxFloor ? Color::White()
                                                    : Color::FromBytes(0x80, 0x80, 0x80));
    m_floorLabels[i]->SetText(Format(Localization::Get("BASIC_BASEMENT"), i + 1));
  }
}

void MazeFloorView::SetPointInfo(int nPoint, int nMaxPoint) {
  m_run.point = nPoint;
  m_run.maxPoint = nMaxPoint;
  m_point->SetText(Format("{0} {1:N0}/{2:N0}", Localization::Get("MAZE_POINT_TITLE"), m_run.point, m_run.maxPoint));
}

// --- The cells ---

void MazeFloorView::InitPatternData(int nPatternId) {
  const auto* row = CGameManager::Instance().GameData().dicMazePatternData.Find(nPatternId);
  // Both the entry and what it points to may be missing. The stored cells are then left as they
  // were.
  if (!row || !*row) {
    MazeFloorViewToast("Error - Pattern id : " + std::to_string(nPatternId));
    return;
  }
  CUserData::Instance().SetUserMazePatternData(**row);
  // Leaves exactly 16 entries, filling a short pattern with NONE and cutting a long one, so
  // positions 0 to 15 can be read.
  Cells().resize(kCells, MazeFloorViewK(MAZE_TYPE::NONE));
}

void MazeFloorView::LoadUserPatternData(const std::string& strData) {
  // An empty text means no saved progress to overlay: the pattern's own kinds stay, and the cells
  // are still drawn below.
  if (!strData.empty()) {
    const std::vector<std::string_view> pieces = OpponentTeamText::Cut(strData, '|');
    if (pieces.size() > static_cast<std::size_t>(kCells))
      engine::log::Info(kMazeFloorViewArea, Format("a floor of {0} cells: the cells past 16 are not applied",
                                                   static_cast<int>(pieces.size())));
    for (std::size_t i = 0; i < pieces.size() && i < static_cast<std::size_t>(kCells); ++i) {
      // A piece that is not a number is skipped together with its position, so that cell keeps the
      // pattern's kind and the later pieces do not shift.
      auto kind = MazeWhole(pieces[i]);
      if (!kind) {
        engine::log::Info(kMazeFloorViewArea, "a floor cell is no number: \"" + std::string(pieces[i]) + "\"");
        continue;
      }
      // SELECT marks a tapped event whose outcome was still pending. The run's lock settles it, an
      // open enemy when locked and a box otherwise, so the lock must be set before the text is
      // loaded.
      if (*kind == MazeFloorViewK(MAZE_TYPE::SELECT))
        *kind = m_run.lock ? MazeFloorViewK(MAZE_TYPE::OPEN_ENEMY) : MazeFloorViewK(MAZE_TYPE::BOX);
      CUtils::SetUserPatternData(static_cast<int>(i), *kind);
    }
  }
  // Draws from the stored kinds and not from the text, so cells the text did not mention are drawn
  // as well.
  for (int p = 0; p < kCells && p < static_cast<int>(m_cells.size()); ++p)
    m_cells[p]->SetInfo(p, CellKind(p), &m_owner.gameObject(), m_run.floor, m_run.battlePoint);
}

// Tells whether a neighbouring cell may be reached from this one. Hidden cells, an open enemy and
// a pending SELECT do not count. The range check comes before the stored cells are read.
bool MazeFloorView::IsAvailableCell(int nIdx) const {
  if (nIdx < 0 || nIdx >= kCells) return false;
  const int k = CellKind(nIdx);
  return k == MazeFloorViewK(MAZE_TYPE::START_POINT) || k == MazeFloorViewK(MAZE_TYPE::OPEN_ROAD) ||
         k == MazeFloorViewK(MAZE_TYPE::END_POINT) || k == MazeFloorViewK(MAZE_TYPE::CLOSE_ENEMY) ||
         k == MazeFloorViewK(MAZE_TYPE::BOX) || k == MazeFloorViewK(MAZE_TYPE::STAIR);
}

// Separates an event in progress from plain ground. For a freshly tapped event this holds only
// after OnSelectCell has written SELECT, so the query must be sent after that change.
bool MazeFloorView::GetCellStatus(int nIdx) const {
  const int k = CellKind(nIdx);
  return k == MazeFloorViewK(MAZE_TYPE::SELECT) || k == MazeFloorViewK(MAZE_TYPE::OPEN_ENEMY);
}

// With bCheckOnly the answer is for drawing: no toasts are shown and the lock is ignored, which is
// why callers that draw combine the result with m_run.lock themselves. Without it, a lock admits
// nothing but the open enemy, and even that cell still needs a reachable neighbour.
bool MazeFloorView::CheckCell(int nIdx, bool bCheckOnly) {
  const int kind = CellKind(nIdx);
  if (m_run.lock && !bCheckOnly && kind != MazeFloorViewK(MAZE_TYPE::OPEN_ENEMY)) {
    MazeFloorViewToast(Localization::Get("MAZE_FORCE_BATTLE"));
    return false;
  }
  // Tested before the hero count, so the way up stays usable with no hero left.
  if (kind == MazeFloorViewK(MAZE_TYPE::START_POINT)) return true;
  if (m_run.remainHeroes < 1) return false;
  const int column = nIdx % 4;
  // The column tests stop a step from wrapping round the grid. Cell 4 is in column 0, and without
  // the test its left neighbour would be cell 3, at the far end of the row above.
  if (column > 0 && IsAvailableCell(nIdx - 1)) return true;
  if (column < 3 && IsAvailableCell(nIdx + 1)) return true;
  if (nIdx > 3 && IsAvailableCell(nIdx - 4)) return true;
  if (nIdx < 12 && IsAvailableCell(nIdx + 4)) return true;
  if (!bCheckOnly) MazeFloorViewToast(Localization::Get("MAZE_UNAVAILABLE_CELL"));
  return false;
}

void MazeFloorView::RefreshCell() {
  // Before Build there are no cells to draw. Past this point the loop relies on all 16 being
  // present.
  if (m_cells.empty()) return;
  for (int p = 0; p < kCells; ++p) {
    const bool disabled = m_run.lock || !CheckCell(p, true);
    m_cells[p]->SetMazeType(CellKind(p), disabled, m_run.floor, m_run.maxFloor);
  }
}

// Takes column and row: (2, 1) is cell 1 * 4 + 2 = 6. A hidden event becomes CLOSE_ENEMY here, so
// uncovering starts no encounter, whereas a tap turns it into SELECT. Kinds already open are just
// redrawn.
void MazeFloorView::SetClearPosition(int nX, int nY) {
  if (nX < 0 || nX > 3 || nY < 0 || nY > 3) return;
  const int p = nY * 4 + nX;
  const int kind = CellKind(p);
  if (kind == MazeFloorViewK(MAZE_TYPE::NONE)) return;
  if (kind == MazeFloorViewK(MAZE_TYPE::SECRET_ROAD))
    CUtils::SetUserPatternData(p, MazeFloorViewK(MAZE_TYPE::OPEN_ROAD));
  else if (kind == MazeFloorViewK(MAZE_TYPE::SECRET_OBSTACLE))
    CUtils::SetUserPatternData(p, MazeFloorViewK(MAZE_TYPE::OPEN_OBSTACLE));
  else if (kind == MazeFloorViewK(MAZE_TYPE::SECRET_EVENT))
    CUtils::SetUserPatternData(p, MazeFloorViewK(MAZE_TYPE::CLOSE_ENEMY));
  if (p < static_cast<int>(m_cells.size()))
    m_cells[p]->SetMazeType(CellKind(p), m_run.lock || !CheckCell(p, true), m_run.floor, m_run.maxFloor);
}

void MazeFloorView::ClearAll() { m_owner.StartRoutine(CO_ClearAll()); }

// Lists the hidden cells first, then opens them in random order. The flag makes OnSelectCell turn
// taps away while this runs, and the lobby input stays off until the answer to the final send
// calls EnableCollision.
engine::Routine MazeFloorView::CO_ClearAll() {
  m_run.clearingAll = true;
  LobbyInput(false);
  std::vector<int> hidden;
  for (int p = 0; p < kCells; ++p) {
    const int k = CellKind(p);
    if (k == MazeFloorViewK(MAZE_TYPE::SECRET_ROAD) || k == MazeFloorViewK(MAZE_TYPE::SECRET_OBSTACLE) ||
        k == MazeFloorViewK(MAZE_TYPE::SECRET_EVENT))
      hidden.push_back(p);
  }
  co_await engine::WaitSeconds(0.5f);
  while (!hidden.empty()) {
    // The exclusive bound keeps the last listed cell for the end.
    const int k = engine::Random::Range(0, std::max(1, static_cast<int>(hidden.size()) - 1));
    // With five entries the draw gives 0 to 3. With one left, the max keeps the range at 0 to 1,
    // which yields 0 and not an empty range.
    const int entry = hidden[static_cast<std::size_t>(k)];
    // The reverse of the position formula in SetClearPosition: entry 6 gives column 2 and row 1.
    SetClearPosition(entry % 4, entry / 4);
    // One entry leaves the list in each pass, which is what ends the loop.
    hidden.erase(hidden.begin() + k);
    co_await engine::WaitSeconds(engine::Random::Range(0.05f, 0.1f));
  }
  // Cleared before sending, since the cells no longer change from here. The uncovered floor goes
  // out in one request instead of one for each cell.
  m_run.clearingAll = false;
  engine::log::Trace(kMazeFloorViewArea, "the floor is uncovered");
  ProcessSetUserPattern();
}

void MazeFloorView::ProcessSetUserPattern() {
  LobbyInput(false);
  // Success and failure name the same method, so the input comes back whichever way the request
  // ends.
  CWWWConnect::Instance().Connect(net::maze::SetPatternText(CUtils::GetUserPatternData()), &m_owner.gameObject(),
                                  "EnableCollision", "EnableCollision");
}

void MazeFloorView::EnableCollision() {
  LobbyInput(true);
  // The cells may have been drawn under another lock or with other neighbours, so their disabled
  // state is worked out again.
  RefreshCell();
}

void MazeFloorView::OnSelectCell(int nIdx) {
  const int kind = CellKind(nIdx);
  // With no hero left, moving between floors is all that remains. This must come before CheckCell,
  // which refuses such taps without a message.
  if (m_run.remainHeroes < 1) {
    // On floor 1 this asks for floor 0, which the panel's SetFloor turns down.
    if (kind == MazeFloorViewK(MAZE_TYPE::START_POINT)) m_owner.SetFloor(m_run.floor - 1);
    else if (kind == MazeFloorViewK(MAZE_TYPE::STAIR)) {
      if (m_run.floor != kFloors) m_owner.SetFloor(m_run.floor + 1);
    } else MazeFloorViewToast(Localization::Get("MAZE_NOT_ENOUGH_HERO"));
    return;
  }
  if (m_run.clearingAll) {
    engine::log::Info(kMazeFloorViewArea, "the floor is being uncovered: the tap waits");
    return;
  }
  if (!CheckCell(nIdx, false)) return;
  // The new kind is written before the query because the query sends the whole floor. Start, box
  // and stair return early: they lead to a popup or another floor and need no query.
  switch (static_cast<MAZE_TYPE>(kind)) {
    case MAZE_TYPE::SECRET_ROAD: CUtils::SetUserPatternData(nIdx, MazeFloorViewK(MAZE_TYPE::OPEN_ROAD)); break;
    case MAZE_TYPE::SECRET_OBSTACLE: CUtils::SetUserPatternData(nIdx, MazeFloorViewK(MAZE_TYPE::OPEN_OBSTACLE)); break;
    // SELECT stands until the answer arrives, when the panel's SuccessGetStatus may turn it into a
    // box or an open enemy.
    case MAZE_TYPE::SECRET_EVENT: CUtils::SetUserPatternData(nIdx, MazeFloorViewK(MAZE_TYPE::SELECT)); break;
    case MAZE_TYPE::START_POINT: m_owner.SetFloor(m_run.floor - 1); return;
    case MAZE_TYPE::BOX: m_owner.ShowBox(); return;
    case MAZE_TYPE::STAIR:
      // The last floor's stair is drawn as floor and goes nowhere.
      if (m_run.floor != kFloors) m_owner.SetFloor(m_run.floor + 1);
      return;
    // An open enemy arrives here unchanged, so tapping it again asks for its encounter once more.
    default: break;
  }
  m_owner.ProcessGetStatus(nIdx);
}

// --- The squad's lives ---

void MazeFloorView::RefreshMazeHeroList() {
  for (int i = 0; i < kSquad; ++i) {
    const HeroInfo& h = m_run.squad[i];
    if (!m_lives[i]) continue;
    // An id of 0 marks an empty slot. Its thumbnail is blanked so that a hero from an earlier
    // squad does not stay visible.
    if (h.nId != 0) {
      m_lives[i]->SetHeroThumb(h);
      m_lives[i]->SetHP(h.fLifeRemind);
    } else {
      m_lives[i]->SetBlank();
    }
  }
}

void MazeFloorView::OnClickHero(int nIdx) {
  if (nIdx < 0 || nIdx >= kSquad) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  HeroInfo& h = m_run.squad[nIdx];
  // The squad view's slots are the editor's; these thumbnails are the floor view's.
  if (m_run.selectMode) return;
  // The floor view: the card for viewing only; nothing is placed from here.
  if (h.nId == 0) {
    engine::log::Info(kMazeFloorViewArea, Format("squad slot {0} is empty", nIdx));
    return;
  }
  // The card gets the address of the run's own record, so it shows the hero as the run currently
  // holds it.
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&h, nullptr, false);
}

// --- The goblin ---

bool MazeFloorView::goblinShown() const { return m_goblin->activeInHierarchy(); }

// Stops the countdown along with the button; otherwise it would go on writing its own remaining
// time over the one a new answer has stored.
void MazeFloorView::HideShop() {
  m_owner.StopRoutine(m_shopCountdown);
  m_goblin->SetActive(false);
}

void MazeFloorView::ShowShop() {
  auto& settings = engine::StoredSettings::Current();
  // A stored 0 means no look has been drawn yet. The upper bound is exclusive, hence the + 1, and
  // the opening toast appears with this first draw. The panel's ResetData stores 0 again for a new
  // run.
  if (settings.GetInt("maze_shop_type", 0) == 0) {
    settings.SetInt("maze_shop_type", engine::Random::Range(1, MazeInfoPanel::kShopLooks + 1));
    MazeFloorViewToast(Localization::Get("MAZE_SHOP_OPEN_DESC"));
  }
  m_goblinPicture->SetSpriteName(Format("maze_goblin_{0}", MazeInfoPanel::ShopLook()));
  const int stair = FirstCell(MazeFloorViewK(MAZE_TYPE::STAIR));
  // Without a stair there is nowhere to stand, so no countdown starts either.
  if (stair < 0) {
    m_goblin->SetActive(false);
    return;
  }
  // An earlier countdown has to end first, or two routines would write the same time and label.
  m_owner.StopRoutine(m_shopCountdown);
  // The anchor is relative to the grid but the goblin is a child of the root, so the grid's own
  // offset is added.
  m_goblin->transform().SetLocalPosition(MazeInfoPanel::CellAnchor(stair) + engine::Vec3{0, MazeInfoPanel::kGridY, 0});
  m_goblin->SetActive(true);
  m_shopCountdown = m_owner.StartRoutine(UpdateShopRemainTime());
}

// The goblin's countdown in real time, so a scaled or paused game clock does not hold it; the
// seconds come from the store's own time at the start, the fraction of a second cut off.
engine::Routine MazeFloorView::UpdateShopRemainTime() {
  while (!goblinShown()) co_await engine::NextFrame();
  // Time and clock are read once the goblin is visible. Both stay fixed while the routine runs.
  const int start = m_run.shopRemainTime;
  const float startClock = engine::Time::realtimeSinceStartup();
  m_goblinTime->SetText(CTimerManager::GetVeryShortTimeString(start));
  while (true) {
    // Ends the routine one pass after the time ran out, and also when the panel's SetShopInfo has
    // meanwhile stored a time below 1.
    if (m_run.shopRemainTime < 1) {
      m_goblin->SetActive(false);
      MazeFloorViewToast(Localization::Get("MAZE_SHOP_CLOSED_DESC"));
      engine::log::Trace(kMazeFloorViewArea, "the goblin leaves");
      co_return;
    }
    // Measured from the start and not counted down, so late wake-ups do not add up. With 90 at the
    // start and 30.7 seconds gone, 90 - 30 = 60 remain.
    const int remaining = start - static_cast<int>(engine::Time::realtimeSinceStartup() - startClock);
    m_run.shopRemainTime = remaining;
    if (remaining < 1) m_goblin->SetActive(false);
    else m_goblinTime->SetText(Trimmed(CTimerManager::GetShortTimeString(remaining)));
    co_await engine::WaitRealSeconds(1.0f);
  }
}

}  // namespace modes
