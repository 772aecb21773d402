/*
 * Builds the main screen's strip of mode doors and keeps their looks in step with the main-info
 * answer. BuildMainScreen makes the panel, creates one door per kDoors entry, adds the parts that
 * door type needs and hands it to the panel. Later a door's SetData takes the answer text, checks
 * its level or event gates and switches its On, Off, Active and Normal objects; doors that need
 * counts or times read them through Doors. Doors with a wait also start a routine that redraws
 * them through Progress. Champions and effects are started by method name after a short delay.
 */
#include "stage/doors/MainMenuDoors.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/ui/LayerWidgets.h"
#include "core/ui/OverlayCountdown.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"
#include "lobby/tutorial/TutorialWidget.h"
#include "net/commands/LobbyCommands.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The doors' part of the main-info answer; an unreadable answer reads as all zeros.
net::lobby::MainInfoAnswer::Doors Doors(const std::string& text) {
  // Every call goes through ReadMainInfo again, so a SetData calls this once and keeps the copy.
  // The counts differ in meaning: arena, defence and PvP counts are used as entries left, while
  // lost, sanctuary, trial and infinity counts are entries spent, which their doors subtract from
  // the maximum.
  const auto a = net::lobby::ReadMainInfo(text);
  return a ? a->doors : net::lobby::MainInfoAnswer::Doors{};
}

// The size is used both when a gauge is built and when Progress resizes it, so the two stay equal.
// kGaugeSeconds is the time scale handed to GaugeWidth for the arena, PvP and infinity gauges; the
// defence war passes its own 7200.
constexpr int kGaugeWidth = 140, kGaugeHeight = 12, kGaugeSeconds = 600;

// Shows the first n marks of a row of mark objects.
int ShowMarks(GameObject* row, int n) {
  // The result counts the marks really lit, not n: n = 7 on a row of five lights five and returns
  // 5. A zero or negative n hides the whole row, and a null row gives 0.
  if (!row) return 0;
  int shown = 0, i = 0;
  for (GameObject* child : row->transform().children()) {
    const bool on = i++ < n;
    child->SetActive(on);
    shown += on ? 1 : 0;
  }
  return shown;
}

// The row of entry pips under a door's picture, centred on the door and closer together when
// many, so every row (the pillage door's ten) stays inside the door's frame.
GameObject* MarkRow(GameObject* parent, int count, const char* sprite) {
  GameObject* row = GameObject::Create("Marks", parent);
  // Ten marks give 140 / 9, about 15.6 between centres, and a mark size of 14, so the row reaches
  // from -77 to 77 and fits a frame 164 wide. Five marks keep the full step of 20 and size 16. A
  // single mark takes 20 directly, which avoids dividing by zero.
  const float step = count > 1 ? std::min(20.0f, 140.0f / static_cast<float>(count - 1)) : 20.0f;
  const int size = std::min(16, static_cast<int>(step) - 1);
  // Half the row's length to the left of the door's centre: five marks 20 apart start at -40 and
  // end at 40.
  row->transform().SetLocalPosition({-0.5f * step * static_cast<float>(count - 1), -120, 0});
  for (int i = 0; i < count; ++i)
    layerui::MakeSprite("Mark", row, {step * static_cast<float>(i), 0, 0}, size, size, sprite,
                        Color::FromBytes(0x7c, 0xe0, 0x6a), 34);
  return row;
}

}  // namespace

// A level of zero or less means the door has no level gate and shows its open face to everyone.
// The value comes from Configure, which BuildMain calls with the level from the kDoors table.
void MainMenuLevelDoor::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  const bool on = level <= 0 || maindoor::LevelAtLeast(level);
  Show(i_objOn, on);
  Show(i_objOff, !on);
}

// --- Arena ---

bool MainMenuArena::IsAvailable() {
  // Availability is read back from the objects on screen rather than from a stored flag. Progress,
  // ShowClosed and SetData switch the ready piece, so a change to when it is shown also changes
  // what this returns.
  return maindoor::LevelAtLeast(m_unlockLevel) && Shown(i_objOn) && Shown(i_objTimePieceArena);
}

// Draws the first state at once instead of waiting for the routine's first tick. m_fStartTime has
// to be set before this call, because Countdown hands it on as the moment the wait began; both
// SetData methods do so.
void MainMenuArena::StartCountdown(int t) {
  m_nRemainTime = t;
  Progress(m_nRemainTime);
  StartRoutine(Countdown());
}

// Leaves the name and the Normal look, with no time, gauge or ready piece. Both callers stop the
// door's routines first; a countdown still running would paint over this look through Progress.
void MainMenuArena::ShowClosed() {
  Show(i_objNormal, true);
  Show(i_objTitle, true);
  Show(i_objActive, false);
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  Show(i_objTimePieceArena, false);
  m_nRemainTime = 0;
  if (i_labelTime) i_labelTime->SetText("");
}

// Three outcomes once the level is reached: entries left shows the marks, no entries left starts
// the countdown, and a closed event shows the closed look. The marks are hidden before the choice,
// so only the first outcome has them on screen.
void MainMenuArena::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  const bool on = maindoor::LevelAtLeast(m_unlockLevel);
  Show(i_objOn, on);
  Show(i_objOff, !on);
  if (!on) return;  // below its level: the locked look only, no champion
  m_fStartTime = Time::realtimeSinceStartup();
  const auto d = Doors(strData);
  const bool open = maindoor::EventActive(m_openEvent);
  // A new answer can arrive while the countdown of an earlier one is still running. It is stopped
  // here, before StartCountdown, so that two routines do not write different times into the same
  // label and gauge.
  StopAllRoutines();
  Show(i_objMarks, false);
  if (open) {
    // FreeMaxCount and FreeRemainCount return references, so these assignments store the answer's
    // numbers for later reads through the same calls.
    FreeMaxCount() = d.arenaMax;
    FreeRemainCount() = d.arenaCount;
    if (FreeRemainCount() < 1) {
      Show(i_objTimePieceArena, true);
      StartCountdown(d.arenaTime);
    } else {
      if (i_labelTime) i_labelTime->SetText("");
      Show(i_objMarks, true);
      m_shownMarks = ShowMarks(i_objMarks, FreeRemainCount());
      Show(i_objTimePieceArena, false);
    }
  } else {
    ShowClosed();
  }
  // The method is named by text here, as in the other InvokeLater and StartRoutine calls that take
  // a string. The compiler does not check such a name, so a renamed method needs its strings
  // changed too.
  InvokeLater("ShowChampion", 0.2f);
}

// Draws the door for t seconds left. Everything that differs between the two states is switched
// off first, so each branch only switches on its own parts and nothing stays over from the last
// tick. At t = 0 the Active look and the ready piece appear; at t = 90 the Normal look, the time
// text and the gauge.
void MainMenuArena::Progress(int t) {
  Show(i_objNormal, false);
  Show(i_objActive, false);
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  Show(i_objTimePieceArena, false);
  Show(i_objFeverTime, false);
  Show(i_objTitle, true);
  if (t < 1) {
    if (i_labelTime) i_labelTime->SetText("");
    Show(i_objActive, true);
    Show(i_objTimePieceArena, true);
    // The FEVER label is built at the same spot as the door's name, so the name has to go when the
    // label appears or the two texts would overlap.
    if (maindoor::EventActive(m_bonusEvent)) {
      Show(i_objFeverTime, true);
      Show(i_objTitle, false);
    }
    return;
  }
  Show(i_objNormal, true);
  if (i_labelTime) i_labelTime->SetText(maindoor::TimeText(t));
  if (i_spriteTime) {
    i_spriteTime->gameObject().SetActive(true);
    i_spriteTime->SetSize(maindoor::GaugeWidth(kGaugeSeconds, kGaugeWidth, t), kGaugeHeight);
  }
}

void MainMenuArena::HideEffect() {
  MainMenuBase::HideEffect();
  HideChampion();
}

void MainMenuArena::ShowEffect() {
  MainMenuBase::ShowEffect();
  InvokeLater("ShowChampion", 0.2f);
}

// Reads the panel's fields at the moment of the call, so a champion that changes on the panel is
// picked up by the next call. Without a panel the result is a value-initialised Champion.
MainMenuBase::Champion MainMenuArena::CurrentChampion() const {
  if (!m_mainPanel) return {};
  return {m_mainPanel->m_nArenaChampionHero, m_mainPanel->m_nArenaChampionHeroType,
          m_mainPanel->m_strArenaChampionName};
}

// Progress is the callback for the seconds left. The lambda holds this, so the routine must not
// run on after the door is destroyed.
Routine MainMenuArena::Countdown() {
  return OverlayCountdown(m_nRemainTime, m_fStartTime, m_nProcessTime, [this](int t) { Progress(t); });
}

// Calls the base SetData and not the arena's, because this mode has no entry count to read: the
// marks stay hidden and an open event goes straight to the countdown. The look itself still comes
// from the inherited StartCountdown, Progress and ShowClosed.
void MainMenuSky::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  const bool on = maindoor::LevelAtLeast(m_unlockLevel);
  Show(i_objOn, on);
  Show(i_objOff, !on);
  if (!on) return;
  m_fStartTime = Time::realtimeSinceStartup();
  const auto d = Doors(strData);
  StopAllRoutines();
  Show(i_objMarks, false);
  if (maindoor::EventActive(m_openEvent)) {
    StartCountdown(d.skyArenaTime);
    // The tween is rewound first so that each new answer plays it from its start; otherwise a
    // tween already at its end would have nothing left to play.
    if (i_tweenOpen) {
      i_tweenOpen->ResetToBeginning();
      i_tweenOpen->PlayForward();
    }
  } else {
    ShowClosed();
  }
  InvokeLater("ShowChampion", 0.2f);
}

MainMenuBase::Champion MainMenuSky::CurrentChampion() const {
  if (!m_mainPanel) return {};
  return {m_mainPanel->m_nSkyArenaChampionHero, m_mainPanel->m_nSkyArenaChampionHeroType,
          m_mainPanel->m_strSkyArenaChampionName};
}

// --- Defence war ---

bool MainMenuAWar::Open() {
  return CUtils::IsAWarOpen() && maindoor::EventActive(GameEventType::DEFENSEMODE_SEASON_OPEN);
}

// Besides answering, this clears the time label when the defence war is closed, so calling it can
// change what is on screen. With the war open it needs level 45, the running season event and at
// least one entry in the timer.
bool MainMenuAWar::IsAvailable() {
  if (!CUtils::IsAWarOpen()) {
    if (i_labelTime) i_labelTime->SetText("");
    return false;
  }
  return maindoor::LevelAtLeast(45) && maindoor::EventActive(GameEventType::DEFENSEMODE_SEASON_OPEN) &&
         m_timer.count > 0;
}

// While the mode is closed only Active and Normal are set; the timer keeps its earlier values and
// no routine is started. When it is open, a player below level 45 gets the Normal look, but the
// timer and the champion are still set up.
void MainMenuAWar::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  if (!Open()) {
    Show(i_objActive, false);
    Show(i_objNormal, true);
    return;
  }
  const auto d = Doors(strData);
  m_timer.maxCount = d.defenceMax;
  m_timer.count = d.defenceCount;
  m_timer.coolTime = d.defenceCoolTime;
  SetRemainCount(m_timer.count);
  Show(i_objActive, false);
  Show(i_objNormal, false);
  if (!maindoor::LevelAtLeast(45)) {
    Show(i_objNormal, true);
  } else {
    Show(i_objActive, true);
    InvokeLater("TurnOnEffect", 1.5f);
  }
  // The counts and the cool time are filled in before Setup, and Progress comes after it, because
  // Progress steps the timer at once and draws from its count.
  m_timer.Setup(d.now, d.defenceTime, Time::realtimeSinceStartup());
  Progress();
  StartRoutine(UpdateCoolTime());
  InvokeLater("ShowChampion", 0.2f);
}

void MainMenuAWar::SetRemainCount(int n) {
  ShowMarks(i_objMarks, n);
  Show(i_objOff, n < 1);
  Show(i_objOn, n >= 1);
}

// Step is called before the count is read, so a change it makes to the count shows in the same
// pass. No entry left gives the Off face with time and gauge; one or more gives the On face with
// marks and an empty time label. This overrides the On and Off choice made by SetRemainCount.
void MainMenuAWar::Progress() {
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  Show(i_objMarks, false);
  const int s = m_timer.Step(Time::realtimeSinceStartup());
  if (m_timer.count < 1) {
    Show(i_objOn, false);
    Show(i_objOff, true);
    if (i_labelTime) i_labelTime->SetText(maindoor::TimeText(s));
    if (i_spriteTime) {
      i_spriteTime->gameObject().SetActive(true);
      i_spriteTime->SetSize(maindoor::GaugeWidth(7200, kGaugeWidth, s), kGaugeHeight);
    }
    return;
  }
  Show(i_objOn, true);
  Show(i_objOff, false);
  if (i_labelTime) i_labelTime->SetText("");
  Show(i_objMarks, true);
  ShowMarks(i_objMarks, m_timer.count);
}

// Steps the timer and redraws once a second until Step returns 0. The redraw follows the step
// inside the loop, so the pass that reaches 0 still draws the final state before the routine ends.
// If the very first step gives 0 the loop is skipped, and the picture drawn by SetData stands.
// Waiting in real seconds matches the real-time clock the timer is fed with.
Routine MainMenuAWar::UpdateCoolTime() {
  int n = m_timer.Step(Time::realtimeSinceStartup());
  while (n != 0) {
    n = m_timer.Step(Time::realtimeSinceStartup());
    Progress();
    co_await WaitRealSeconds{1.0f};
  }
}

// Switches both faces off itself and does not call the base method, unlike the arena and lost
// doors.
void MainMenuAWar::HideEffect() {
  Show(i_objOn, false);
  Show(i_objOff, false);
  HideChampion();
}

void MainMenuAWar::ShowEffect() {
  MainMenuBase::ShowEffect();
  InvokeLater("ShowChampion", 0.2f);
}

MainMenuBase::Champion MainMenuAWar::CurrentChampion() const {
  if (!m_mainPanel) return {};
  return {m_mainPanel->m_nAWarChampionHero, m_mainPanel->m_nAWarChampionHeroType, m_mainPanel->m_strAWarChampionName};
}

// --- Lost stages ---

int MainMenuLost::CGameManagerHardRegions() { return CGameManager::Instance().ClearHardRegion(); }

// Two separate choices are made here. The entries left decide between On and Off in
// SetRemainCount, while the number of cleared hard regions decides between Normal and Active:
// fewer than 6 gives Normal, 6 or more gives Active and its delayed effect.
void MainMenuLost::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  const auto d = Doors(strData);
  const int max = d.lostMax;
  // The answer counts spent entries: a maximum of 3 with 1 spent leaves 2 marks.
  SetRemainCount(max - d.lostCount, max);
  Show(i_objActive, false);
  Show(i_objNormal, false);
  if (CGameManagerHardRegions() < 6) {
    Show(i_objNormal, true);
  } else {
    Show(i_objActive, true);
    InvokeLater("TurnOnEffect", 1.5f);
  }
}

// A small maximum gets wider marks set further apart. With max = 3 and n = 2, marks 0 and 1 are
// shown 50 wide at x = 0 and 45. The hidden marks are moved as well, so they are already in place
// when a later answer shows them. BuildMain makes five marks, so a larger n lights no more than
// those five.
void MainMenuLost::SetRemainCount(int n, int max) {
  m_nRemainCount = n;
  const int width = max < 4 ? 50 : 40;
  const float cell = max < 4 ? 45.0f : 33.0f;
  if (i_objMarks) {
    int i = 0;
    for (GameObject* mark : i_objMarks->transform().children()) {
      const bool on = i < n;
      mark->SetActive(on);
      if (on)
        if (auto* sprite = mark->GetComponent<Sprite>()) sprite->SetWidth(width);
      // The grid's cells, laid out again.
      mark->transform().SetLocalPosition({static_cast<float>(i) * cell, 0, 0});
      ++i;
    }
  }
  Show(i_objOff, n < 1);
  Show(i_objOn, n >= 1);
}

// The two effect objects hang on the door itself and not on its On or Off face, so they have to be
// switched off by name here.
void MainMenuLost::HideEffect() {
  MainMenuBase::HideEffect();
  Show(i_objEffectOn, false);
  Show(i_objEffectOff, false);
}

// --- Memory stages ---

void MainMenuMemory::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  // Below its level the door wears its locked face, whose tap tells at which level it opens.
  const bool on = maindoor::LevelAtLeast(10);
  Show(i_objOn, on);
  Show(i_objOff, !on);
  Show(i_objActive, on);
  // Without a panel the icon is switched off; the null test also keeps the flag from being read
  // through a null pointer.
  SetBoosterIcon(mainPanel && mainPanel->m_isBoosterOn);
}

// --- PvP ---

void MainMenuPVP::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  const auto d = Doors(strData);
  const bool on = maindoor::LevelAtLeast(6);
  Show(i_objOn, on);
  Show(i_objOff, !on);
  // Below level 6 the method stops before the timer is filled, so no routine is started and the
  // time, gauge and marks are left as they were.
  if (!on) return;
  m_timer.maxCount = d.pvpMax;
  m_timer.count = d.pvpCount;
  m_timer.coolTime = d.pvpCoolTime;
  m_timer.Setup(d.now, d.pvpTime, Time::realtimeSinceStartup());
  Progress();
  StartRoutine(UpdatePVPCoolTime());
}

// Steps the timer, then draws from its count. With a ticket left the Active look and the marks are
// shown and the time is cleared; with none the Normal look, the time text and the gauge are shown.
void MainMenuPVP::Progress() {
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  Show(i_objMarks, false);
  const int s = m_timer.Step(Time::realtimeSinceStartup());
  const int count = m_timer.count;
  if (count > 0) {
    Show(i_objNormal, false);
    Show(i_objActive, true);
    if (i_labelTime) i_labelTime->SetText("");
    Show(i_objMarks, true);
    if (!i_objMarks) return;
    const std::vector<GameObject*>& marks = i_objMarks->transform().children();
    for (std::size_t i = 0; i < marks.size(); ++i) {
      marks[i]->SetActive(static_cast<int>(i) < count);
      // Every mark gets the plain sprite back before the recolouring below. Without this, marks
      // recoloured at 13 tickets would keep that colour after the count fell to 10.
      if (auto* sprite = marks[i]->GetComponent<Sprite>()) sprite->SetSpriteName("main_mode_namebar_a");
    }
    // Tickets past ten recolour the marks from the first; past twenty there is no mark left to
    // recolour, so those are not shown.
    for (int i = kMarks; i < m_timer.maxCount && i < count; ++i) {
      // Ticket index 10 maps to mark 0. With 13 tickets and a maximum of 15, indices 10 to 12
      // recolour marks 0 to 2 and the other seven stay plain. The loop is also bounded by
      // maxCount, so tickets above the maximum recolour nothing.
      const std::size_t at = static_cast<std::size_t>(i - kMarks);
      if (at >= marks.size()) break;
      if (auto* sprite = marks[at]->GetComponent<Sprite>()) sprite->SetSpriteName("main_mode_namebar_a2");
    }
    return;
  }
  Show(i_objActive, false);
  Show(i_objNormal, true);
  if (i_labelTime) i_labelTime->SetText(maindoor::TimeText(s));
  if (i_spriteTime) {
    i_spriteTime->gameObject().SetActive(true);
    i_spriteTime->SetSize(maindoor::GaugeWidth(kGaugeSeconds, kGaugeWidth, s), kGaugeHeight);
  }
}

// Follows the same pattern as the defence war's routine: one step and one redraw a second, ending
// after the pass in which Step returns 0.
Routine MainMenuPVP::UpdatePVPCoolTime() {
  int n = m_timer.Step(Time::realtimeSinceStartup());
  while (n != 0) {
    n = m_timer.Step(Time::realtimeSinceStartup());
    Progress();
    co_await WaitRealSeconds{1.0f};
  }
}

// --- Special dungeon ---

void MainMenuSpecial::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  if (!maindoor::LevelAtLeast(12)) {
    Show(i_objOn, false);
    Show(i_objOff, true);
    return;
  }
  Show(i_objOn, true);
  Show(i_objOff, false);
  Show(i_objEvent, true);
  // The events are sorted before the slots are filled, so the chapter order decides which events
  // get a preview and which one supplies the hero.
  m_events = maindoor::ActiveStageEvents(true);
  maindoor::SortByChapterId(m_events);
  // Previews, hero and remaining time are cleared first because the new list may be shorter than
  // the last one; slots that get no event then stay hidden.
  for (LobbySpecialInfo* preview : i_objSpecialInfo)
    if (preview) preview->gameObject().SetActive(false);
  if (i_objCharacter) i_objCharacter->gameObject().SetActive(false);
  if (i_labelRemindTime) i_labelRemindTime->SetText("");
  int slot = 0;
  for (const EventInfo& e : m_events) {
    if (slot >= kPreviews) break;
    const StageInfo* found = maindoor::FirstStageOfChapter(CUtils::ParseInt(e.strValue2));
    // An event whose chapter has no stage is skipped without using up a slot, so the previews have
    // no gap. If the first of three events is skipped, the second takes slot 0 and its hero is
    // shown.
    if (!found) continue;
    if (LobbySpecialInfo* preview = i_objSpecialInfo[slot]) {
      preview->gameObject().SetActive(true);
      preview->SetDropInfo(found->strIcon);
    }
    if (slot == 0) ShowEventHero(found->strIcon, e);
    ++slot;
  }
}

// Shows the hero of the first preview and the time its event has left. SetData has already hidden
// the figure and emptied the label, so each early return leaves them that way or only partly
// filled.
void MainMenuSpecial::ShowEventHero(const std::string& icon, const EventInfo& event) {
  // A hero icon is the letter H followed by the hero's id, so "H237" gives 237. The length test
  // guarantees at least one character after the H and makes reading icon[0] valid.
  if (!i_objCharacter || icon.size() < 2 || icon[0] != 'H') return;
  const HeroBaseInfo* row = herofigure::FindHero(CUtils::ParseInt(icon.substr(1)));
  if (!row) return;  // not a known hero: the figure stays hidden
  i_objCharacter->gameObject().SetActive(true);
  herofigure::Setup(*i_objCharacter, *row, {.skin = "normal", .renderQueue = 3150, .outlineWidth = 0.01f});
  i_objCharacter->ClearTracks();
  if (!i_labelRemindTime) return;
  // This one hero gets a fixed text in place of the remaining time.
  if (row->nHeroId == 237) {
    i_labelRemindTime->SetText(Localization::Get("DEVIL_CHANCE"));
    return;
  }
  std::string left = CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(event));
  // Cuts the spaces at both ends so that the time sits cleanly in the localised sentence: " 3h "
  // becomes "3h". A text of spaces only becomes empty: the first erase removes it all, and the
  // second then works from position 0, since npos + 1 wraps to 0.
  left.erase(0, left.find_first_not_of(' '));
  left.erase(left.find_last_not_of(' ') + 1);
  i_labelRemindTime->SetText(Format(Localization::Get("SPECIAL_HERO_REMAIN_TIME"), left));
}

// --- Sanc ---

void MainMenuSanc::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  m_fEffectDelay = 0.2f;
  // All four faces go dark first, so each path below only switches on what it wants.
  for (GameObject* o : {i_objOn, i_objOff, i_objActive, i_objNormal}) Show(o, false);
  if (!maindoor::LevelAtLeast(15)) {
    Show(i_objOff, true);
    return;
  }
  const auto d = Doors(strData);
  Show(i_objOn, true);
  if (maindoor::EventActive(GameEventType::SANC_OPEN)) {
    if (i_tweenBG) {
      i_tweenBG->ResetToBeginning();
      i_tweenBG->PlayForward();
    }
    // SetRemainCount starts the animation again by the same name. A loop left from an earlier
    // answer would otherwise run beside the new one, and both would change the same sprite.
    StopRoutine("TurnOnEffect");
    SetRemainCount(d.sanctuaryMax - d.sanctuaryCount);
    InvokeLater("ShowChampion", 0.2f);
  } else {
    Show(i_objNormal, true);
    // Zero entries also ends an animation still running, because its loop tests m_nRemainCount
    // each time it wakes.
    SetRemainCount(0);
  }
}

// The count is stored before the routine is started, since TurnOnEffect uses it as its loop
// condition. Active and Normal are opposites here: one entry or more gives Active and starts the
// animation, none gives Normal.
void MainMenuSanc::SetRemainCount(int n) {
  m_nRemainCount = n;
  ShowMarks(i_objMarks, n);
  Show(i_objActive, n >= 1);
  Show(i_objNormal, n < 1);
  if (n >= 1) StartRoutine("TurnOnEffect");
}

void MainMenuSanc::HideEffect() {
  Show(i_objOn, false);
  Show(i_objOff, false);
  HideChampion();
}

void MainMenuSanc::ShowEffect() {
  MainMenuBase::ShowEffect();
  InvokeLater("ShowChampion", 0.2f);
}

MainMenuBase::Champion MainMenuSanc::CurrentChampion() const {
  if (!m_mainPanel) return {};
  return {m_mainPanel->m_nSancChampionHero, m_mainPanel->m_nSancChampionHeroType, m_mainPanel->m_strSancChampionName};
}

// Cycles three sprite frames while entries remain. The frame number moves on before it is used, so
// the order is 02, 03, 01, 02 and so on; D2 pads the number to the two digits in the sprite names.
// With the delay of 0.2 seconds set in SetData, a full cycle takes 0.6 seconds.
Routine MainMenuSanc::TurnOnEffect() {
  if (i_spriteEffect) i_spriteEffect->gameObject().SetActive(true);
  int frame = 1;
  while (m_nRemainCount >= 1) {
    frame = frame + 1 > 3 ? 1 : frame + 1;
    if (i_spriteEffect) i_spriteEffect->SetSpriteName(Format("main_mode_sanc_ani_{0:D2}", frame));
    co_await WaitSeconds{m_fEffectDelay};
  }
}

// --- Trial ---

bool MainMenuTrial::IsAvailable() {
  // Works on the counts stored by the last SetData. A closed event leaves them equal, so the
  // difference is zero.
  return maindoor::LevelAtLeast(60) && maindoor::EventActive(GameEventType::ORDEAL_REGION) &&
         m_nMaxCount - m_nCurCount > 0;
}

void MainMenuTrial::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  if (!maindoor::LevelAtLeast(60)) {
    Show(i_objActive, false);
    Show(i_objNormal, true);
    return;
  }
  const auto d = Doors(strData);
  m_nMaxCount = d.trialMax;
  m_nCurCount = d.trialCount;
  const bool open = maindoor::EventActive(GameEventType::ORDEAL_REGION);
  Show(i_objOn, open);
  Show(i_objOff, !open);
  // A closed mode is treated as fully spent, which gives no marks below and makes IsAvailable
  // false through the counts as well.
  if (!open) m_nCurCount = m_nMaxCount;
  // This has the last word on On and Off: an open mode with 5 of 5 entries spent arrives with n =
  // 0 and ends on the Off face, whatever was set above.
  SetProgressInfo(m_nMaxCount - m_nCurCount, m_nMaxCount);
  Show(i_objActive, true);
  Show(i_objNormal, false);
  InvokeLater("TurnOnEffect", 1.5f);
}

void MainMenuTrial::HideEffect() {
  MainMenuBase::HideEffect();
  Show(i_objEffectOn, false);
}

// Uses the same two mark sizes as the lost door, but moves only the marks it shows. A hidden mark
// keeps its old place until a later call shows it and sets its position. BuildMain also calls this
// with zeros to give a new door its locked look.
void MainMenuTrial::SetProgressInfo(int n, int max) {
  m_nRemainCount = n;
  if (i_objMarks) {
    const int width = max < 4 ? 50 : 40;
    const float step = max < 4 ? 45.0f : 33.0f;
    int i = 0;
    for (GameObject* mark : i_objMarks->transform().children()) {
      const bool on = i < n;
      mark->SetActive(on);
      if (on) {
        if (auto* s = mark->GetComponent<Sprite>()) s->SetWidth(width);
        mark->transform().SetLocalPosition({static_cast<float>(i) * step, 0, 0});
      }
      ++i;
    }
  }
  Show(i_objOn, n >= 1);
  Show(i_objOff, n < 1);
}

// --- Infinity ---

namespace {
// mark is the width of one mark's sprite and cell the distance from one mark to the next.
struct InfinityWidths {
  int mark, cell;
};
// By the maximum of 5 to 8 entries; a larger maximum takes the row of 8.
constexpr InfinityWidths kInfinityWidths[] = {{36, 26}, {28, 22}, {25, 19}, {26, 16}};
}  // namespace

void MainMenuInfinity::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  if (!maindoor::LevelAtLeast(8)) {
    Show(i_objOn, false);
    Show(i_objOff, true);
    return;
  }
  Show(i_objOn, true);
  Show(i_objOff, false);
  m_fStartTime = Time::realtimeSinceStartup();
  const auto d = Doors(strData);
  m_nRemainTime = d.infinityTime;
  m_nMaxCount = d.infinityMax;
  m_nCurCount = d.infinityCount;
  // With every entry spent there is no wait to show: 5 of 5 with 300 seconds in the answer still
  // becomes 0, and Progress then draws the used-up look.
  if (m_nCurCount == m_nMaxCount) m_nRemainTime = 0;
  Progress(m_nRemainTime);
  StartRoutine(Countdown());
}

// The wait is shown only while time is left and entries remain. Otherwise the marks are drawn, and
// the door is Active if an entry is left or Normal if they are all spent. With 6 entries and 2
// spent, marks 0 to 3 are lit.
void MainMenuInfinity::Progress(int t) {
  if (i_spriteTime) i_spriteTime->gameObject().SetActive(false);
  if (i_objMarks) i_objMarks->SetActive(false);
  if (t > 0 && m_nCurCount < m_nMaxCount) {
    if (i_spriteTime) {
      i_spriteTime->gameObject().SetActive(true);
      i_spriteTime->SetSize(maindoor::GaugeWidth(kGaugeSeconds, kGaugeWidth, t), kGaugeHeight);
    }
    if (i_labelTime) i_labelTime->SetText(maindoor::TimeText(t));
    Show(i_objNormal, true);
    Show(i_objActive, false);
    return;
  }
  if (i_objMarks) {
    i_objMarks->SetActive(true);
    // The table starts at a maximum of 5, so 6 picks index 1 with width 28 and spacing 22, and 12
    // is clamped to 8 and picks index 3. For 4 or fewer there is no row: the marks keep their
    // width and m_cellWidth keeps its present value.
    const InfinityWidths* w = m_nMaxCount > 4 ? &kInfinityWidths[std::min(m_nMaxCount, 8) - 5] : nullptr;
    if (w) m_cellWidth = static_cast<float>(w->cell);
    int i = 0;
    for (GameObject* mark : i_objMarks->transform().children()) {
      const bool within = i < m_nMaxCount;
      if (within && w)
        if (auto* s = mark->GetComponent<Sprite>()) s->SetWidth(w->mark);
      mark->SetActive(within && i < m_nMaxCount - m_nCurCount);
      mark->transform().SetLocalPosition({static_cast<float>(i) * m_cellWidth, 0, 0});
      ++i;
    }
  }
  const bool used = m_nCurCount >= m_nMaxCount;
  Show(i_objActive, !used);
  Show(i_objNormal, used);
  if (i_labelTime) i_labelTime->SetText("");
}

Routine MainMenuInfinity::Countdown() {
  return OverlayCountdown(m_nRemainTime, m_fStartTime, m_nProcessTime, [this](int t) { Progress(t); });
}

// --- Maze ---

void MainMenuMaze::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  const bool on = maindoor::LevelAtLeast(30);
  Show(i_objOn, on);
  Show(i_objOff, !on);
  if (!on) return;
  // The answer is read only past the level gate; a status of 0 gives the Normal look and any other
  // value the Active one.
  const bool ready = Doors(strData).mazeStatus != 0;
  Show(i_objActive, ready);
  Show(i_objNormal, !ready);
}

// --- Guild war ---

bool MainMenuGuildWar::IsAvailable() {
  // Read back from the state objects: SetStatus lights Match for status 1 and Recruit for status
  // 2. A non-zero war result moves the door to status 5, which switches both off.
  return maindoor::LevelAtLeast(20) && (Shown(i_objState[Recruit]) || Shown(i_objState[Match]));
}

void MainMenuGuildWar::SetData(const std::string& strData, MainPanel* mainPanel) {
  MainMenuBase::SetData(strData, mainPanel);
  if (!maindoor::LevelAtLeast(13)) {
    Show(i_objOn, false);
    Show(i_objOff, true);
    return;
  }
  Show(i_objOn, true);
  Show(i_objOff, false);
  Show(i_objNormal, false);
  Show(i_objActive, true);
  // A player without a guild has no war to show, so the state, result and ribbons are left as they
  // are.
  if (CUserData::Instance().userInfoData.nGuildId != 0) {
    const auto d = Doors(strData);
    SetStatus(d.guildWarStatus);
    // Must follow SetStatus: a non-zero result replaces the status just set with the finished one.
    SetGuildWarResult(d.guildWarReward);
    SetGuildRibbon(d.guildSymbol, d.enemyGuildSymbol);
  }
  InvokeLater("EffectOn", 1.0f);
}

void MainMenuGuildWar::SetGuildRibbon(int own, int enemy) {
  if (i_spriteMyRibbon) i_spriteMyRibbon->SetSpriteName(Format("guild_ribbon_{0}", own));
  if (i_spriteEnemyRibbon) i_spriteEnemyRibbon->SetSpriteName(Format("guild_ribbon_{0}", enemy));
}

// Clears every state, then lights those belonging to the status. Recruit, Search and Finish are
// lit together with Normal, while Match stands alone. A status not listed, such as 3, leaves them
// all dark.
void MainMenuGuildWar::SetStatus(int status) {
  for (GameObject* o : i_objState) Show(o, false);
  switch (status) {
    case 0:
    case -1: Show(i_objState[Normal], true); break;
    case 1: Show(i_objState[Match], true); break;
    case 2:
      Show(i_objState[Normal], true);
      Show(i_objState[Recruit], true);
      break;
    case 4:
      Show(i_objState[Normal], true);
      Show(i_objState[Search], true);
      break;
    case 5:
      Show(i_objState[Normal], true);
      Show(i_objState[Finish], true);
      break;
    default: break;
  }
}

// Zero means there is no result to show, and the status already set stays. Otherwise 1, 2 and -1
// light the objects that BuildMain names Win, Lose and Draw; any other value shows the finished
// state with no result.
void MainMenuGuildWar::SetGuildWarResult(int result) {
  if (result == 0) return;
  SetStatus(5);
  for (GameObject* o : i_objResult) Show(o, false);
  if (result == 1) Show(i_objResult[0], true);
  else if (result == 2) Show(i_objResult[1], true);
  else if (result == -1) Show(i_objResult[2], true);
}

// --- The main screen with its doors ---

namespace {

// level feeds the "Lv." text on the locked face, and for the plain level door the gate itself.
// Most other doors have their gate as a number in their own SetData, for instance 12 for the
// special dungeon and 60 for the trial, so a changed level has to be changed in both places or the
// door would announce the wrong one.
struct DoorLook {
  StageType type;
  const char* caption;  // localisation key of the door's name
  int level;
  Color color;
};

// Slot order: slot 7 is the memory door, slots 1, 2, 3, 6 to 10 take part in the thumbnails.
const DoorLook kDoors[] = {
    {StageType::NORMAL, "MAIN_MODE_DUNGEON", 0, Color::FromBytes(0x3c, 0x6e, 0xb4)},
    {StageType::SPECIAL, "MAIN_MODE_SPECIAL", 12, Color::FromBytes(0x8c, 0x4c, 0xb4)},
    {StageType::INFINITY_, "MAIN_MODE_INFINITY", 8, Color::FromBytes(0x4c, 0x8c, 0x8c)},
    {StageType::PVP, "MAIN_MODE_PVP", 6, Color::FromBytes(0xb4, 0x4c, 0x4c)},
    {StageType::ARENA, "MAIN_MODE_ARENA", 20, Color::FromBytes(0xc8, 0x8c, 0x3c)},
    {StageType::GUILD_WAR, "MAIN_MODE_GUILD_WAR", 13, Color::FromBytes(0x6a, 0x6a, 0xa0)},
    {StageType::MAZE, "MAIN_MODE_MAZE", 30, Color::FromBytes(0x4c, 0xa0, 0x5a)},
    {StageType::MEMORY, "MAIN_MODE_MEMORY", 10, Color::FromBytes(0xa0, 0x7c, 0x5a)},
    {StageType::TRIAL, "MAIN_MODE_TRIAL", 60, Color::FromBytes(0x7c, 0x5a, 0xa0)},
    {StageType::SANC, "MAIN_MODE_SANC", 15, Color::FromBytes(0xa0, 0x5a, 0x7c)},
    {StageType::SKY_ARENA, "MAIN_MODE_SKY_ARENA", 55, Color::FromBytes(0x5a, 0x8c, 0xc8)},
    {StageType::AWAR, "MAIN_MODE_AWAR", 45, Color::FromBytes(0x8c, 0x6a, 0x3c)},
    {StageType::LOST, "MAIN_MODE_LOST", 0, Color::FromBytes(0x5a, 0x5a, 0x5a)},
};

std::string Caption(const DoorLook& look) { return Localization::Get(look.caption); }

// Slots fill column by column, even ones in the upper row and odd ones in the lower. Slot 7 lands
// in column 3, at x = -680 + 3 * 180 = -140 and y = -160.
GameObject* MakeDoorObject(GameObject& strip, std::size_t slot, const DoorLook& look) {
  // Two rows along the strip, columns 180 apart: at the strip's left end the first four
  // columns' frames (164 wide) stand inside the design screen's width.
  const float x = -680.0f + static_cast<float>(slot / 2) * 180.0f;
  const float y = slot % 2 == 0 ? 150.0f : -160.0f;
  GameObject* o = GameObject::Create(std::string("Door") + std::string(EnumName(look.type)), &strip);
  o->transform().SetLocalPosition({x, y, 0});
  return o;
}

// The door's picture: its mode's emblem.
std::string DoorPicture(const DoorLook& look) {
  std::string picture = "main_door_" + std::string(EnumName(look.type));
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold.
  for (char& c : picture) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return picture;
}

// A locked face under `face`: a grey frame, the emblem greyed and the opening level. A locked
// door still answers its tap: the main screen's gates say why it is closed.
void MakeLockedFace(GameObject* face, MainMenuBase* door, const DoorLook& look) {
  layerui::MakeSprite("Frame", face, {0, 0, 0}, 164, 280, "main_mode_frame", Color::FromBytes(0x40, 0x40, 0x48), 30)
      ->gameObject()
      .AddComponent<Button>()
      ->AddOnClick([door] { door->OnClick(); });
  // Inside the frame too: a wider label would stand on screen, untappable, before its frame.
  layerui::MakeLabel("Lock", face, {0, -20, 0}, 156, 40, 22, 33, Color::FromBytes(0xa0, 0xa0, 0xa8))
      ->SetText(look.level > 0 ? "Lv." + std::to_string(look.level) : std::string());
  // The temporary string behind c_str() lives until the end of this whole statement, so the
  // pointer is valid throughout the MakeSprite call.
  layerui::MakeSprite("Picture", face, {0, 50, 0}, 80, 80, DoorPicture(look).c_str(), Color::White(), 31)
      ->SetGrey(true);
}

// Adds the door component and the looks shared by every type, and returns the concrete type so
// that BuildMain can fill in the fields only that type has. The result starts with On and Normal
// visible and with Off and Active hidden; SetData chooses later. BuildMain finds the "Frame" and
// "Name" children again by these names, so renaming one here breaks that lookup.
template <class Door>
Door* FillLooks(GameObject* o, const DoorLook& look) {
  auto* door = o->AddComponent<Door>();
  door->i_objOn = GameObject::Create("On", o);
  Sprite* frame = layerui::MakeSprite("Frame", door->i_objOn, {0, 0, 0}, 164, 280, "main_mode_frame", look.color, 30);
  frame->gameObject().AddComponent<Button>()->AddOnClick([door] { door->OnClick(); });
  // The tutorial's touch steps to the adventure map put their box on the story door; on the map
  // itself the door is hidden and the step's own box stands on chapter 1.
  if (look.type == StageType::NORMAL) TutorialWidget::Mark(frame->gameObject(), {2115, 2302});
  door->i_objOff = GameObject::Create("Off", o);
  MakeLockedFace(door->i_objOff, door, look);
  door->i_objOff->SetActive(false);
  layerui::MakeSprite("Picture", door->i_objOn, {0, 10, 0}, 120, 120, DoorPicture(look).c_str(), Color::White(), 31);
  door->i_objNormal = GameObject::Create("Normal", o);
  door->i_objActive = GameObject::Create("Active", o);
  layerui::MakeSprite("Ready", door->i_objActive, {80, 135, 0}, 24, 24, "main_mode_ready",
                      Color::FromBytes(0xff, 0xd8, 0x40), 35);
  door->i_objActive->SetActive(false);
  // The name stays inside the door's frame (164 wide).
  layerui::MakeLabel("Name", o, {0, 120, 0}, 156, 40, 26, 34)->SetText(Caption(look));
  return door;
}

// The champion group: a hero figure over its name.
void MakeChampion(MainMenuBase& door, GameObject* o) {
  // The group is built hidden and carries no hero or name yet; CurrentChampion of the door
  // supplies those values.
  door.i_objChampion = GameObject::Create("Champion", o);
  door.i_objChampion->transform().SetLocalPosition({0, 30, 0});
  GameObject* figureObject = GameObject::Create("Character", door.i_objChampion);
  door.i_objCharacter = figureObject->AddComponent<figure::Figure>();
  door.i_objCharacter->radius = 34.0f;
  door.i_labelChampionName = layerui::MakeLabel("ChampionName", door.i_objChampion, {0, -50, 0}, 156, 26, 18, 36);
  door.i_objChampion->SetActive(false);
}

// The strip of light starts hidden and is a child of the door object, so hiding the door's faces
// does not hide it.
GameObject* Effect(GameObject* o, const char* name, Color color) {
  GameObject* e = &layerui::MakeSprite(name, o, {0, -10, 0}, 160, 40, "main_mode_effect", color, 31)->gameObject();
  e->SetActive(false);
  return e;
}

// Each branch builds the parts its door's SetData and Progress will switch, because those methods
// mostly skip a part that is null instead of creating it. A new mode needs an entry in kDoors and,
// unless a plain level gate is enough, a branch here.
GameObject* BuildMain(GameObject& parent) {
  GameObject* panelObject = MainPanel::Make(parent);
  MainPanel* panel = panelObject->GetComponent<MainPanel>();
  GameObject& strip = *panel->strip();
  for (std::size_t slot = 0; slot < std::size(kDoors); ++slot) {
    const DoorLook& look = kDoors[slot];
    GameObject* o = MakeDoorObject(strip, slot, look);
    MainMenuBase* door = nullptr;
    // Both arena doors share these parts; the sky door derives from the arena door, so one pointer
    // type serves for the two.
    if (look.type == StageType::ARENA || look.type == StageType::SKY_ARENA) {
      MainMenuArena* arena = look.type == StageType::ARENA ? FillLooks<MainMenuArena>(o, look)
                                                           : FillLooks<MainMenuSky>(o, look);
      // Find looks up the label made by FillLooks, and its result is used without a null test, so
      // that label must exist by this point.
      arena->i_objTitle = &o->transform().Find("Name")->gameObject();
      arena->i_objMarks = MarkRow(o, 5, "main_mode_mark");
      arena->i_labelTime = layerui::MakeLabel("Time", o, {0, -80, 0}, 200, 30, 22, 34);
      arena->i_spriteTime = layerui::MakeSprite("Gauge", o, {0, -105, 0}, kGaugeWidth, kGaugeHeight, "main_mode_gauge",
                                                Color::FromBytes(0x60, 0xc0, 0xff), 34);
      arena->i_objTimePieceArena = &layerui::MakeSprite("ReadyPiece", o, {0, -105, 0}, kGaugeWidth, kGaugeHeight,
                                                        "main_mode_gauge_arena", Color::FromBytes(0xff, 0xd0, 0x40), 34)
                                        ->gameObject();
      arena->i_objTimePieceArena->SetActive(false);
      // The entries and the wait show once an answer says the mode is open.
      arena->i_objMarks->SetActive(false);
      arena->i_spriteTime->gameObject().SetActive(false);
      arena->i_objFeverTime = &layerui::MakeLabel("FeverTime", o, {0, 120, 0}, 200, 40, 26, 35,
                                                  Color::FromBytes(0xff, 0x70, 0x50))
                                   ->gameObject();
      arena->i_objFeverTime->GetComponent<Label>()->SetText("FEVER");
      arena->i_objFeverTime->SetActive(false);
      MakeChampion(*arena, o);
      // Only the sky door gets the opening pulse. It sits on the On face, so the frame and emblem
      // grow from 96 to 100 percent while the name, marks and gauge keep their size. It stays
      // disabled until SetData plays it.
      if (auto* sky = dynamic_cast<MainMenuSky*>(arena)) {
        auto* pulse = sky->i_objOn->AddComponent<TweenScale>();
        pulse->from = Vec3{0.96f, 0.96f, 1};
        pulse->to = Vec3{1, 1, 1};
        pulse->duration = 0.3f;
        pulse->SetEnabled(false);
        sky->i_tweenOpen = pulse;
      }
      door = arena;
    } else if (look.type == StageType::PVP) {
      auto* pvp = FillLooks<MainMenuPVP>(o, look);
      pvp->i_objMarks = MarkRow(o, MainMenuPVP::kMarks, "main_mode_namebar_a1");
      pvp->i_labelTime = layerui::MakeLabel("Time", o, {0, -80, 0}, 200, 30, 22, 34);
      pvp->i_spriteTime = layerui::MakeSprite("Gauge", o, {0, -105, 0}, kGaugeWidth, kGaugeHeight, "main_mode_gauge",
                                              Color::FromBytes(0x60, 0xc0, 0xff), 34);
      door = pvp;
    } else if (look.type == StageType::SPECIAL) {
      auto* special = FillLooks<MainMenuSpecial>(o, look);
      special->i_objEvent = GameObject::Create("Events", o);
      // Places the previews evenly about the door's centre: with three of them the factors would
      // be -1, 0 and 1 times kTileStep.
      for (int i = 0; i < MainMenuSpecial::kPreviews; ++i) {
        const float x = LobbySpecialInfo::kTileStep *
                        (static_cast<float>(i) - static_cast<float>(MainMenuSpecial::kPreviews - 1) / 2.0f);
        special->i_objSpecialInfo[i] = LobbySpecialInfo::Make(*special->i_objEvent, "Preview", {x, 40, 0});
        special->i_objSpecialInfo[i]->gameObject().SetActive(false);
      }
      GameObject* hero = GameObject::Create("Character", o);
      hero->transform().SetLocalPosition({0, -70, 0});
      special->i_objCharacter = hero->AddComponent<figure::Figure>();
      special->i_objCharacter->radius = 30.0f;
      hero->SetActive(false);
      special->i_labelRemindTime = layerui::MakeLabel("RemindTime", o, {0, -115, 0}, 156, 24, 16, 35);
      door = special;
    } else if (look.type == StageType::SANC) {
      auto* sanc = FillLooks<MainMenuSanc>(o, look);
      MakeChampion(*sanc, o);
      // The glow is put on the open face's frame, so only the frame's alpha moves between 0.7 and
      // 1. SetData rewinds and plays it when the event is open.
      auto* glow = sanc->i_objOn->transform().Find("Frame")->gameObject().AddComponent<TweenAlpha>();
      glow->from = 0.7f;
      glow->to = 1.0f;
      glow->duration = 0.5f;
      glow->SetEnabled(false);
      sanc->i_tweenBG = glow;
      sanc->i_objMarks = MarkRow(o, 5, "main_mode_mark");
      sanc->i_spriteEffect = layerui::MakeSprite("Effect", o, {0, 40, 0}, 60, 60, "main_mode_sanc_ani_01",
                                                 Color::FromBytes(0xff, 0xe0, 0xa0), 33);
      sanc->i_spriteEffect->gameObject().SetActive(false);
      door = sanc;
    } else if (look.type == StageType::TRIAL) {
      auto* trial = FillLooks<MainMenuTrial>(o, look);
      trial->i_objMarks = MarkRow(o, 5, "main_mode_mark");
      trial->i_objEffectOn = Effect(o, "EffectOn", Color::FromBytes(0xb0, 0x80, 0xff));
      // Below its level an answer leaves the door's looks as built: it is built locked with no
      // entry marks, so a player under level 60 sees "Lv.60", not five entries of a shut mode.
      trial->SetProgressInfo(0, 0);
      door = trial;
    } else if (look.type == StageType::INFINITY_) {
      auto* infinity = FillLooks<MainMenuInfinity>(o, look);
      // Eight marks match the largest row in kInfinityWidths. Progress hides the ones beyond the
      // maximum and sets the widths and spacing anew for maxima above 4.
      infinity->i_objMarks = MarkRow(o, 8, "main_mode_mark");
      infinity->i_labelTime = layerui::MakeLabel("Time", o, {0, -80, 0}, 200, 30, 22, 34);
      infinity->i_spriteTime = layerui::MakeSprite("Gauge", o, {0, -105, 0}, kGaugeWidth, kGaugeHeight,
                                                   "main_mode_gauge", Color::FromBytes(0x60, 0xc0, 0xff), 34);
      door = infinity;
    } else if (look.type == StageType::AWAR) {
      auto* awar = FillLooks<MainMenuAWar>(o, look);
      awar->i_objMarks = MarkRow(o, 5, "main_mode_mark");
      awar->i_objEffectOn = Effect(o, "EffectOn", Color::FromBytes(0xff, 0xa0, 0x40));
      MakeChampion(*awar, o);
      awar->i_labelTime = layerui::MakeLabel("Time", o, {0, -80, 0}, 200, 30, 22, 34);
      awar->i_spriteTime = layerui::MakeSprite("Gauge", o, {0, -105, 0}, kGaugeWidth, kGaugeHeight, "main_mode_gauge",
                                               Color::FromBytes(0x60, 0xc0, 0xff), 34);
      door = awar;
    } else if (look.type == StageType::LOST) {
      auto* lost = FillLooks<MainMenuLost>(o, look);
      lost->i_objMarks = MarkRow(o, 5, "main_mode_mark");
      lost->i_objEffectOn = Effect(o, "EffectOn", Color::FromBytes(0x90, 0xd0, 0xff));
      lost->i_objEffectOff = Effect(o, "EffectOff", Color::FromBytes(0x50, 0x50, 0x60));
      door = lost;
    } else if (look.type == StageType::MEMORY) {
      auto* memory = FillLooks<MainMenuMemory>(o, look);
      memory->i_objBooster = &layerui::MakeSprite("Booster", o, {-80, 135, 0}, 30, 30, "main_mode_booster",
                                                  Color::FromBytes(0x60, 0xff, 0x90), 35)
                                  ->gameObject();
      memory->i_objBooster->SetActive(false);
      door = memory;
    } else if (look.type == StageType::MAZE) {
      door = FillLooks<MainMenuMaze>(o, look);
    } else if (look.type == StageType::GUILD_WAR) {
      auto* war = FillLooks<MainMenuGuildWar>(o, look);
      war->i_objStatus = GameObject::Create("Status", o);
      // The names follow the index order of i_objState, which SetStatus addresses through Normal,
      // Recruit, Search, Match and Finish; the two orders have to agree for an object to carry the
      // right name. The same holds for the results and the indices in SetGuildWarResult.
      static const char* const kStates[] = {"Normal", "Recruit", "Search", "Match", "Finish"};
      for (int i = 0; i < 5; ++i) war->i_objState[i] = GameObject::Create(kStates[i], war->i_objStatus);
      static const char* const kResults[] = {"Win", "Lose", "Draw"};
      for (int i = 0; i < 3; ++i) war->i_objResult[i] = GameObject::Create(kResults[i], war->i_objStatus);
      war->i_spriteMyRibbon = layerui::MakeSprite("MyRibbon", war->i_objStatus, {-50, -60, 0}, 40, 40, "guild_ribbon_0",
                                                  Color::FromBytes(0x60, 0x90, 0xe0), 35);
      war->i_spriteEnemyRibbon = layerui::MakeSprite("EnemyRibbon", war->i_objStatus, {50, -60, 0}, 40, 40,
                                                     "guild_ribbon_0", Color::FromBytes(0xe0, 0x60, 0x60), 35);
      war->i_objStatus->SetActive(false);
      door = war;
    } else {
      // Reached by the story door alone, as the other types in kDoors have a branch above. Its
      // level of 0 keeps it open for everyone.
      auto* simple = FillLooks<MainMenuLevelDoor>(o, look);
      simple->Configure(look.type, look.level);
      door = simple;
    }
    // Doors are added in kDoors order, and only after their parts are in place.
    panel->AddDoor(door);
  }
  return panelObject;
}

}  // namespace

namespace stage {
// Gives the rest of the program access to BuildMain, which is local to this source through its
// unnamed namespace.
GameObject* BuildMainScreen(GameObject& parent) { return BuildMain(parent); }
}  // namespace stage
