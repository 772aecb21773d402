/*
 * Turns one main-info answer into the look of a mode button and keeps its wait running. SetInfo
 * hides the three groups, lets the handler of the button's mode read the answer and show its own
 * group, then starts that mode's routine. The routine redraws about once a second through the same
 * progress method the handler used, so the first look and later ones can't differ in form. Arena
 * and infinity count from m_nRemainTime and m_fStartTime, PvP from its charge timer; the maze and
 * the special dungeon have nothing to count.
 */
#include "stage/doors/MainMenuScript.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "net/commands/LobbyCommands.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The doors' part of the main-info answer; an unreadable answer reads as all zeros.
net::lobby::MainInfoAnswer::Doors MainMenuScriptDoors(const std::string& text) {
  // Handlers need no error path of their own: with the fallback, infinity for instance gets no
  // wait and no entries and shows zero marks.
  const auto a = net::lobby::ReadMainInfo(text);
  return a ? a->doors : net::lobby::MainInfoAnswer::Doors{};
}
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Shows the first n children of a parent of marks.
void ShowFirst(GameObject* parent, int n) {
  // With n = 3 the children 0, 1 and 2 go on and the rest off. Zero or a negative n hides them
  // all, and an n above the number of children shows them all.
  if (!parent) return;
  int i = 0;
  for (GameObject* mark : parent->transform().children()) mark->SetActive(i++ < n);
}
// Builds a row of marks 14 apart, hidden until a progress method shows it. The count is the most
// that ShowFirst can display: the PvP row stops at 10, the infinity row at 8.
GameObject* Marks(GameObject* parent, const char* name, int count) {
  GameObject* row = GameObject::Create(name, parent);
  row->transform().SetLocalPosition({-50, -40, 0});
  for (int i = 0; i < count; ++i)
    layerui::MakeSprite("Mark", row, {static_cast<float>(i) * 14, 0, 0}, 12, 12, "main_mode_mark",
                        Color::FromBytes(0x7c, 0xe0, 0x6a), 44);
  row->SetActive(false);
  return row;
}

}  // namespace

MainMenuScript* MainMenuScript::Make(GameObject& parent, StageType mode, Vec3 position) {
  GameObject* o = GameObject::Create("MainMenuScript", &parent);
  o->transform().SetLocalPosition(position);
  auto* self = o->AddComponent<MainMenuScript>();
  // The mode is set only after AddComponent. Should OnEnable run before this line, the mode is
  // still NORMAL, for which UpdateRemainTime starts no routine.
  self->m_stageType = mode;
  self->i_objStatus = GameObject::Create("Status", o);
  self->i_labelStatus = layerui::MakeLabel("Text", self->i_objStatus, {0, 0, 0}, 160, 24, 16, 44);
  self->i_objTime = GameObject::Create("Time", o);
  self->i_labelTime = layerui::MakeLabel("Text", self->i_objTime, {0, 0, 0}, 160, 24, 16, 44);
  self->i_labelTime->SetColor(Color{0, 1, 1, 1});  // cyan from the start
  self->i_spriteTime = layerui::MakeSprite("Gauge", self->i_objTime, {0, -20, 0}, kGaugeWidth, kGaugeHeight,
                                           "main_mode_gauge", Color::FromBytes(0x60, 0xc0, 0xff), 44);
  // The ready piece lies exactly over the gauge, so SetArenaProgressInfo turns both off before it
  // shows one of them.
  self->i_objTimePieceArena = &layerui::MakeSprite("ReadyPiece", self->i_objTime, {0, -20, 0}, kGaugeWidth,
                                                   kGaugeHeight, "main_mode_gauge_arena",
                                                   Color::FromBytes(0xff, 0xd0, 0x40), 44)
                                   ->gameObject();
  self->i_objTimePiecePVP = Marks(self->i_objTime, "Tickets", 10);
  self->i_objTimePieceInfinity = Marks(self->i_objTime, "Entries", 8);
  self->i_objEvent = GameObject::Create("Event", o);
  for (int i = 0; i < kPreviews; ++i)
    self->i_objSpecialInfo[i] = layerui::MakeLabel("Preview", self->i_objEvent, {0, -22.0f * static_cast<float>(i), 0},
                                                   160, 20, 14, 44);
  self->HideAll();
  return self;
}

void MainMenuScript::HideAll() {
  Show(i_objStatus, false);
  Show(i_objTime, false);
  Show(i_objEvent, false);
}

void MainMenuScript::SetInfo(const std::string& strData) {
  // The answer's seconds count from this moment. The routines subtract the time passed since then,
  // so a button that was inactive for a while resumes at the right second when it is enabled.
  m_fStartTime = Time::realtimeSinceStartup();
  HideAll();
  switch (m_stageType) {
    case StageType::SPECIAL: SetSpecialModeInfo(); break;
    case StageType::INFINITY_: SetInfinityModeInfo(strData); break;
    case StageType::PVP: SetPVPModeInfo(strData); break;
    case StageType::ARENA: SetArenaModeInfo(strData); break;
    case StageType::MAZE: SetMazeModeInfo(strData); break;
    default: break;
  }
  // Last, because the routines read the wait and the timer that the handler has just filled.
  UpdateRemainTime();
}

void MainMenuScript::UpdateRemainTime() {
  // OnEnable calls this again, so an answer that arrives while the button is inactive gets its
  // routine later.
  if (!gameObject().activeInHierarchy()) return;
  // Without this, each answer or enabling would add another routine drawing to the same label and
  // gauge.
  StopAllRoutines();
  switch (m_stageType) {
    case StageType::INFINITY_: StartRoutine(UpdateInfiniyRemainTime()); break;
    case StageType::PVP: StartRoutine(UpdatePVPCoolTime()); break;
    case StageType::ARENA: StartRoutine(UpdateArenaRemainTime()); break;
    default: break;
  }
}

void MainMenuScript::ShowGauge(int t) {
  if (!i_spriteTime) return;
  i_spriteTime->gameObject().SetActive(true);
  i_spriteTime->SetSize(maindoor::GaugeWidth(kGaugeSeconds, kGaugeWidth, t), kGaugeHeight);
}

// --- Arena ---

void MainMenuScript::SetArenaModeInfo(const std::string& strData) {
  // SetInfo has already hidden the groups, so a mode still locked by level shows nothing.
  if (!maindoor::LevelAtLeast(20)) return;
  Show(i_objTime, true);
  if (maindoor::EventActive(GameEventType::ARENA_OPEN)) {
    m_nRemainTime = MainMenuScriptDoors(strData).arenaTime;
    SetArenaProgressInfo(m_nRemainTime);
  } else {
    Show(i_objTime, false);
    // Zero keeps UpdateArenaRemainTime from entering its loop and drawing into the hidden group.
    m_nRemainTime = 0;
  }
}

void MainMenuScript::SetArenaProgressInfo(int t) {
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  Show(i_objTimePieceArena, false);
  // Negative values count as ready too: with 90 seconds in the answer and 95 passed, the routine
  // hands in -5.
  if (t < 1) {
    if (i_labelTime) i_labelTime->SetText("");
    Show(i_objTimePieceArena, true);
    return;
  }
  ShowGauge(t);
  if (i_labelTime) i_labelTime->SetText(maindoor::TimeText(t));
}

// --- PvP ---

void MainMenuScript::SetPVPModeInfo(const std::string& strData) {
  if (!maindoor::LevelAtLeast(6)) return;
  const auto d = MainMenuScriptDoors(strData);
  m_timer.maxCount = d.pvpMax;
  m_timer.count = d.pvpCount;
  m_timer.coolTime = d.pvpCoolTime;
  Show(i_objTime, true);
  // Setup gets both the answer's clock and the local one; from here on Step is given only local
  // time.
  m_timer.Setup(d.now, d.pvpTime, Time::realtimeSinceStartup());
  SetPVPProgressInfo();
}

void MainMenuScript::SetPVPProgressInfo() {
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  Show(i_objTimePiecePVP, false);
  // Step has to come before the count is tested, since it brings the timer up to date. Its result
  // is the wait, shown only while no ticket is left.
  const int s = m_timer.Step(Time::realtimeSinceStartup());
  if (m_timer.count < 1) {
    if (i_labelTime) i_labelTime->SetText(maindoor::TimeText(s));
    ShowGauge(s);
    return;
  }
  if (i_labelTime) i_labelTime->SetText("");
  Show(i_objTimePiecePVP, true);
  ShowFirst(i_objTimePiecePVP, m_timer.count);
}

// --- Infinity ---

void MainMenuScript::SetInfinityModeInfo(const std::string& strData) {
  if (!maindoor::LevelAtLeast(8)) return;
  Show(i_objTime, true);
  const auto d = MainMenuScriptDoors(strData);
  m_nRemainTime = d.infinityTime;
  m_nMaxCount = d.infinityMax;
  m_nCurCount = d.infinityCount;
  SetInfinityProgressInfo(m_nRemainTime);
}

void MainMenuScript::SetInfinityProgressInfo(int t) {
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  Show(i_objTimePieceInfinity, false);
  // The wait shows only while an entry is left to wait for. A maximum of 5 with 2 used and no wait
  // gives 3 marks; with 5 used there are no marks and no countdown, whatever t is.
  if (t > 0 && m_nCurCount < m_nMaxCount) {
    ShowGauge(t);
    if (i_labelTime) i_labelTime->SetText(maindoor::TimeText(t));
    return;
  }
  Show(i_objTimePieceInfinity, true);
  ShowFirst(i_objTimePieceInfinity, m_nMaxCount - m_nCurCount);
  if (i_labelTime) i_labelTime->SetText("");
}

// --- Maze ---

void MainMenuScript::SetMazeModeInfo(const std::string& strData) {
  if (!maindoor::LevelAtLeast(30)) return;
  Show(i_objStatus, true);
  if (i_labelStatus)
    i_labelStatus->SetText(Localization::Get(MainMenuScriptDoors(strData).mazeStatus == 1
                                                 ? "MAIN_STATUS_MAZE_READY"
                                                 : "MAIN_STATUS_MAZE_ONGOING"));
}

// --- Special dungeon ---

std::string MainMenuScript::SortValue(const EventInfo& entry) {
  // A higher chapter gives a smaller text and comes first: 30 gives "9969", before "9987" for 12.
  // This holds while the difference keeps four digits, up to chapter 8999; chapter 9000 gives
  // "999", which as text sorts after "9969".
  return Format("{0}", 9999 - CUtils::ParseInt(entry.strValue2));
}

void MainMenuScript::SetSpecialModeInfo() {
  if (!maindoor::LevelAtLeast(12)) return;
  Show(i_objEvent, true);
  m_events = maindoor::ActiveStageEvents(false);
  // Events of the same chapter keep the order in which they were delivered.
  std::stable_sort(m_events.begin(), m_events.end(),
                   [](const EventInfo& a, const EventInfo& b) { return SortValue(a) < SortValue(b); });
  // Cleared first, because an earlier call may have filled more previews than there are events
  // now.
  for (Label* preview : i_objSpecialInfo)
    if (preview) {
      preview->SetText("");
      preview->gameObject().SetActive(false);
    }
  int slot = 0;
  for (const EventInfo& e : m_events) {
    if (slot >= kPreviews) break;
    const StageInfo* stage = maindoor::FirstStageOfChapter(CUtils::ParseInt(e.strValue2));
    // An event whose chapter has no first stage takes no slot, so the next one moves up without a
    // gap. It still stays in m_events.
    if (!stage) continue;
    if (Label* preview = i_objSpecialInfo[slot]) {
      preview->gameObject().SetActive(true);
      preview->SetText(stage->strIcon);
    }
    ++slot;
  }
}

// --- Routines ---

Routine MainMenuScript::UpdateArenaRemainTime() {
  while (m_nRemainTime > 0) {
    // Worked out from the start time on every pass instead of counted down, so late wake-ups don't
    // add up to an error.
    SetArenaProgressInfo(m_nRemainTime - static_cast<int>(Time::realtimeSinceStartup() - m_fStartTime));
    co_await WaitRealSeconds{1.0f};
  }
}

Routine MainMenuScript::UpdateInfiniyRemainTime() {
  while (m_nRemainTime > 0) {
    SetInfinityProgressInfo(m_nRemainTime - static_cast<int>(Time::realtimeSinceStartup() - m_fStartTime));
    co_await WaitRealSeconds{1.0f};
  }
}

Routine MainMenuScript::UpdatePVPCoolTime() {
  int n = m_timer.Step(Time::realtimeSinceStartup());
  while (n != 0) {
    // Stepped again before drawing: the pass in which the result becomes 0 still redraws, so the
    // last charge is seen before the loop ends.
    n = m_timer.Step(Time::realtimeSinceStartup());
    SetPVPProgressInfo();
    co_await WaitRealSeconds{1.0f};
  }
}
