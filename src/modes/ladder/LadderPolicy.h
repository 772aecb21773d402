// One row of the ladders' team table: how a ladder's team screen keeps its teams (which team
// arrays of the player model, their server ids, the slots), which heroes may stand in them
// (the cost cap, the ban rule and whether a banned hero is locked in place or dropped, the
// per-slot rules, rentals), where its hero list keeps its sort, and how its teams are saved.
// `LadderTeamEditor` runs every ladder from such a row; the arena's is ArenaTeamEditor's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "lobby/neighbours/HeroCellOwner.h"

namespace modes {
class LadderSlotButton;
}

namespace modes {

// What becomes of a banned hero in a team: it stays in its slot, marked and locked (the team
// cannot start), or it is taken out of the team when the teams are read.
enum class BanAction { LOCK, DROP };
// Where a ladder's teams are kept: sent to the server with the team save, or kept on the
// device (the test and event arenas), written by the policy's own store.
enum class TeamStorage { SERVER, DEVICE };

struct LadderPolicy {
  std::string name;  // for the log ("arena")

  // --- The teams ---
  // The server's team ids in page order; team number t (1-based) is teamIds[t - 1].
  std::vector<int> teamIds;
  int slots = 6;  // heroes per team; slot 0 leads
  // The player model's array of team index k, looked up at each use (a commit of the player
  // model replaces the arrays, so none is held).
  std::function<std::vector<int>&(int index)> teamArray;
  // The player's stored current team id, and its store.
  std::function<int()> currentTeamId;
  std::function<void(int id)> setCurrentTeamId;
  // Teams edited in the player model's own arrays (true) or in the editor's copy, read at
  // opening and written back into the arrays on saving (false; the tower's team).
  bool editInPlace = true;

  // --- Who may stand in a team ---
  // The cost cap of a team (the league's cap, read when asked).
  std::function<int()> costCap;
  // The ban check of a hero's battle record; unset bans nothing.
  std::function<bool(const HeroInfo&)> isBanHero;
  BanAction banAction = BanAction::LOCK;
  // A rule for one slot: whether the hero may stand there (unset: every slot takes every hero).
  std::function<bool(int slot, const HeroInfo&)> slotAllows;
  // Rented heroes may stand in a team; a team with a rental run out cannot start.
  bool rentals = true;
  // The team's leader must be there for the team to be saved (the arena saves any team).
  bool leaderRequired = false;
  // The last opponent's hero of an index (a slot tap of 90 + index opens it), or none.
  std::function<const HeroInfo*(int index)> opponentHero;

  // --- The hero list ---
  std::string sortSetting;                // stored sort key ("arena_sort")
  std::string sortOrderSetting;           // stored sort order ("arena_sort_order")
  std::string defaultSortKey = "RARITY";  // the key before any choice
  std::vector<std::string> sortKeys;      // the sort popup's keys, in order
  int filterGroups = 7;                   // the sort popup's hero filter groups
  std::string cellMethod;                 // the hero cell's set method ("SetButtonArenaMode")
  std::string cellRefresh;                // the message that refreshes the cells' marks

  // --- Saving ---
  TeamStorage storage = TeamStorage::SERVER;
  std::function<void()> storeOnDevice;  // DEVICE: keeps the teams when the editor is left
  std::string teamType;                 // the save's "team_type" ("ARENA")
  // The save sends "current_team" with an empty value: the sky arena keeps one line-up, which
  // is never chosen as a current team.
  bool saveNamesNoCurrentTeam = false;
  // Builds one team's part of the saved list from its id and slots; unset writes
  // "{id},a,b,c,d,e,f".
  std::function<std::string(int id, const std::vector<int>& slots)> saveMember;

  // --- Room for the later mode panels (unused by the arena) ---
  int rosterSize = 0;  // a roster of this many heroes beside the teams (a 15-slot roster)
  int squadFirst = 0;  // a squad chosen first of this many, then cut to squadSecond
  int squadSecond = 0;
  int helperSlots = 0;  // single helper slots after the team's own

  // --- A panel's own save (the infinity tower) ---
  // The save's command text from the changed teams' text; unset: the ladder save of the
  // current team's id and the team type.
  std::function<std::string(const std::string& changedTeams)> saveText;
  // Leaving sends the save only when a team was changed (unset: every time).
  bool saveOnlyChanged = false;

  // --- The mode panels' rules (pillage PvP, friend match, tower); the defaults keep the arena's ---
  // A later hero of a base hero already in a team leaves it when the teams are read (the friend
  // match keeps its stored teams as they are).
  bool cleanDuplicates = true;
  // The save names the current team and its team type only when the team's leader slot is
  // filled; else "current_team=0" and no type.
  bool leaderRule = false;
  // The save in the mode panels' order: team_power, inven_guide, current_team, team_type,
  // herolist_id (the arena writes the TEAM menu's order).
  bool modeSaveOrder = false;
  // The save is sent (or kept) only when a slot or the shown team changed since opening.
  bool saveOnlyWhenChanged = false;
  // The cost-over banner runs while the shown team costs more than the cap.
  bool costAlert = false;

  // --- The arenas kept on the device (the event and test arenas); the defaults keep every
  // other ladder as it was ---
  // A rented hero by its (negative) id in a team, or none: such an id then stands for it.
  std::function<const HeroInfo*(int id)> rentedHero;
  // Every redraw takes out of its slot a hero that the ban or its slot's rule refuses, and a
  // rented id with no rented hero behind it; the team is then marked changed.
  bool dropAtRedraw = false;
  // The hero list's rows for the slot being filled, instead of the owned heroes sorted by the
  // stored key.
  std::function<std::vector<HeroInfo>(int slot)> listRows;
  // The cost the hero cells allow beyond the selected hero, instead of the cap minus the cost.
  std::function<int()> remindCost;
  // "JoinTeam" offers only slots whose hero's cost and the free cost cover the new hero.
  bool joinCostCheck = true;

  // --- Ladders without a cost cap, and panels that save their own way (the Sanc ladder) ---
  // false: no cost cap (any slot takes any hero's cost; the cost texts are hidden).
  bool costLimited = true;
  // false: leaving the editor's object does not send the save; the owner screen calls Save
  // (its views switch the editor's page off and on inside one visit).
  bool saveOnDisable = true;

  // --- The sky arena's line-up of nine ---
  // Above 0: a page's slots in rows of three this far apart from the top row down (the sky
  // arena's three rows); 0 keeps the two rows of three.
  float slotRowStep = 0;

  // --- The mode panels' own forms of the hero card (pillage PvP, friend match, tower) ---
  // A team hero's tap opens the card in this form; unset opens the arena's form.
  std::optional<lobby::IHeroCellScreens::ModeForm> cardForm;

  // --- The defence war's roster of fifteen on one page; the defaults keep every other ladder ---
  int slotColumns = 3;         // slots a row
  float slotColumnStep = 200;  // distance between a row's slots
  float slotScale = 1;         // the slot cells' scale
  // A slot tap the owner screen takes for itself (a locked slot): true when it did.
  std::function<bool(int slot)> slotTap;
  // Called after each slot is drawn, with its cell and record (the owner's own marks).
  std::function<void(int slot, LadderSlotButton& cell, const HeroInfo& record)> slotDrawn;

  // --- The maze's battle team; the default keeps every other ladder ---
  // The slots carry a life bar (filled from the owner's lives in slotDrawn).
  bool slotLives = false;
  // The hero list's rows are those of a squad being picked (the maze's squad view).
  bool squadList = false;
  // A slot being chosen dims the texts above the slots (the ladders' team screens); the maze's
  // squad and battle team are chosen with their counts and texts in view, undimmed.
  bool dimWhileChoosing = true;
  // The hero card changed a hero (its option cards, its growth): the owner rebuilds what it
  // keeps of it before the editor redraws.
  std::function<void()> heroChanged;
  // A refused save gave the account the server's teams back: the owner redraws what it shows
  // of them.
  std::function<void()> teamsBack;
};

}  // namespace modes
