// What a hero cell reads of the list screen that owns it (the team screen, the training
// set-up screen, the mode pickers), and the screens a cell opens on a touch. An owner screen's
// component implements HeroCellOwner; the cell finds it on its target object. The cell screens
// are installed later (LobbyHooks::Current().neighbours.heroCell); until then the recording
// stand-in below answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/tables/HeroBaseInfo.h"

namespace engine {
class GameObject;
}
class UIReuseableGrid;

namespace lobby {

struct HeroCellOwner {
  virtual ~HeroCellOwner() = default;
  // Inventory ids of the current team in slot order, 0 for a free slot; slot 0 leads.
  virtual std::vector<int> CurrentTeam() const { return {}; }
  // The team hero the player is about to replace, or none.
  virtual const HeroInfo* SelectedHero() const { return nullptr; }
  virtual bool IsSelectMode() const { return false; }
  virtual bool IsCompareMode() const { return false; }
  // Sum of the current team's hero costs.
  virtual int CurrentCost() const { return 0; }
  // The inventory id of the current team's leader; -1 when the team has no leader rule.
  virtual int CurrentLeaderId() const { return -1; }
  // The team screen (the hero card's team-screen rules: its leader, its potential button).
  virtual bool IsTeamScreen() const { return false; }
  // The arena screens' cost left over (`ArenaRemindCost`).
  virtual int ArenaRemindCost() const { return 0; }
  // The guild-war room: its cost limit, the cost of its teams and all its team slots.
  virtual int GuildwarCost() const { return 100; }
  virtual int TotalCost() const { return 0; }
  virtual std::vector<int> TeamList() const { return {}; }
  // A lent hero by its (negative) inventory id, or none.
  virtual const HeroInfo* SupportHero(int id) const { return nullptr; }
  // The stage screen's raid helper base hero id, 0 for none.
  virtual int GetHelperDuplicateCheck() const { return 0; }
  // The team screen reopens the item card of this id after a change.
  virtual void SetReOpenItemId(int itemId) {}
  // The training set-up screen: room level, training kind and the chosen base hero.
  virtual int TrainingRoomLevel() const { return 0; }
  virtual int TrainingKind() const { return 0; }
  virtual const HeroInfo* TrainingBaseHero() const { return nullptr; }
};

// One row of the stage information panel's owned-hero list: the hero, the sort key, the
// panel's object and whether the stage bans the hero.
struct StageHeroRow {
  const HeroInfo* hero = nullptr;
  std::string sortKey;
  engine::GameObject* owner = nullptr;
  bool banned = false;
  // The row belongs to a squad being picked (the maze's squad view): the maze cell then shows
  // no life bar and dims the heroes already picked.
  bool squadView = false;
};
// The hero cells of that list, installed by the heroes library: fill puts the rows into the
// grid with its cell template (the set method names the cell's mode), heroOfCell reads the
// hero a cell sends back by name. Unset: the list stays empty.
struct StageHeroCells {
  std::function<void(UIReuseableGrid& grid, const std::vector<StageHeroRow>& rows, const std::string& setMethod,
                     bool reset)>
      fill;
  std::function<const HeroInfo*(engine::GameObject* cell)> heroOfCell;
};

// The card, item and shop screens a hero cell opens.
struct IHeroCellScreens {
  virtual ~IHeroCellScreens() = default;
  virtual void ShowMode(const HeroInfo* hero, engine::GameObject* receiver, bool isMine) = 0;
  // The card in a stage-family picker's mode, the picker as receiver.
  virtual void ShowStageMode(const HeroInfo* hero, engine::GameObject* receiver) = 0;
  // The card of a newly won hero with its result sound; closing calls the method on the
  // receiver (an empty name calls nothing).
  virtual void ShowGachaResult(const HeroInfo* hero, engine::GameObject* receiver, const std::string& method) = 0;
  virtual void ShowTeamPanelMode(const HeroInfo* hero, engine::GameObject* target, bool isHideArrow) = 0;
  virtual void ShowArenaMode(const HeroInfo* hero, engine::GameObject* target) = 0;
  virtual void ShowTempleHero(const HeroInfo* hero, engine::GameObject* target, int index) = 0;
  virtual void ShowPortentailMode(const HeroInfo* hero, engine::GameObject* target) = 0;
  virtual void ItemShowTeamMode(int itemId, int count, engine::GameObject* target, bool isPiece) = 0;
  virtual void ItemShowMode(int itemId, int count, bool isPiece) = 0;
  virtual void ShowCardInfo(const std::string& cardId, bool bSell, int count, engine::GameObject* target) = 0;
  virtual void CardCombineShow(engine::GameObject* target) = 0;
  virtual void CardUpgradeShow(engine::GameObject* target) = 0;
  virtual void PieceSelectShow(engine::GameObject* target) = 0;
  virtual void ShowPieceDetail(engine::GameObject* owner, int baseHeroId) = 0;
  virtual void ShowInventoryShop(engine::GameObject* target) = 0;
  // The hero card's collection page of one design form, and the card's close; the
  // evolution line opens the first after the second.
  virtual void ShowCollectionHero(const HeroBaseInfo* row, engine::GameObject* receiver, int index) = 0;
  virtual void HideCard() = 0;

  // --- The mode panels' forms of the card ---
  // The card of a team hero over a mode panel's team editor, the editor as receiver: the
  // form fixes the card's mode (its team, its cost and leader rules, its buttons).
  enum class ModeForm {
    PVP,        // the pillage PvP panel
    FMATCH,     // the friend match panel
    INFINITY_,  // the infinity tower panel (INFINITY is a macro)
    AWAR,       // the defence war's roster
    MAZE,       // the maze's battle team
    GUILD_WAR   // the guild war's attack teams and own defence floors
  };
  virtual void ShowModeForm(ModeForm form, const HeroInfo* hero, engine::GameObject* receiver) = 0;
  static const char* ModeFormName(ModeForm form) {
    switch (form) {
      case ModeForm::PVP: return "PVP";
      case ModeForm::FMATCH: return "FMatch";
      case ModeForm::INFINITY_: return "Infinity";
      case ModeForm::AWAR: return "AWar";
      case ModeForm::MAZE: return "Maze";
      case ModeForm::GUILD_WAR: return "GuildWar";
    }
    return "";
  }
};

// Records each call as one line ("HeroDetailUI.ShowMode 12 mine").
class RecordingHeroCellScreens : public IHeroCellScreens {
 public:
  std::vector<std::string> calls;

  void ShowMode(const HeroInfo* h, engine::GameObject*, bool isMine) override {
    Record("HeroDetailUI.ShowMode " + Id(h) + (isMine ? " mine" : ""));
  }
  void ShowStageMode(const HeroInfo* h, engine::GameObject*) override { Record("HeroDetailUI.ShowStageMode " + Id(h)); }
  void ShowGachaResult(const HeroInfo* h, engine::GameObject*, const std::string& method) override {
    Record("HeroDetailUI.ShowGachaResult " + Id(h) + (method.empty() ? "" : " " + method));
  }
  void ShowTeamPanelMode(const HeroInfo* h, engine::GameObject*, bool) override {
    Record("HeroDetailUI.ShowTeamPanelMode " + Id(h));
  }
  void ShowArenaMode(const HeroInfo* h, engine::GameObject*) override { Record("HeroDetailUI.ShowArenaMode " + Id(h)); }
  void ShowTempleHero(const HeroInfo* h, engine::GameObject*, int) override {
    Record("HeroDetailUI.ShowTempleHero " + Id(h));
  }
  void ShowPortentailMode(const HeroInfo* h, engine::GameObject*) override {
    Record("HeroDetailUI.ShowPortentailMode " + Id(h));
  }
  void ItemShowTeamMode(int id, int count, engine::GameObject*, bool isPiece) override {
    Record("ItemDetailUI.ShowTeamMode " + std::to_string(id) + " " + std::to_string(count) + (isPiece ? " piece" : ""));
  }
  void ItemShowMode(int id, int count, bool isPiece) override {
    Record("ItemDetailUI.ShowMode " + std::to_string(id) + " " + std::to_string(count) + (isPiece ? " piece" : ""));
  }
  void ShowCardInfo(const std::string& id, bool bSell, int count, engine::GameObject*) override {
    Record("ItemDetailUI.ShowCardInfo " + id + (bSell ? " sell " : " ") + std::to_string(count));
  }
  void CardCombineShow(engine::GameObject*) override { Record("CardCombineUI.Show"); }
  void CardUpgradeShow(engine::GameObject*) override { Record("CardUpgradeUI.Show"); }
  void PieceSelectShow(engine::GameObject*) override { Record("PieceSelectUI.Show"); }
  void ShowPieceDetail(engine::GameObject*, int id) override {
    Record("PieceSelectUI.ShowPieceDetail " + std::to_string(id));
  }
  void ShowInventoryShop(engine::GameObject*) override { Record("ShopUI.ShowInventoryShop"); }
  void ShowCollectionHero(const HeroBaseInfo* row, engine::GameObject*, int index) override {
    Record("HeroDetailUI.ShowCollectionHero " + (row ? std::to_string(row->nHeroId) : std::string("none")) + " " +
           std::to_string(index));
  }
  void HideCard() override { Record("HeroDetailUI.Hide"); }
  void ShowModeForm(ModeForm form, const HeroInfo* h, engine::GameObject*) override {
    Record(std::string("HeroDetailUI.Show") + ModeFormName(form) + "Mode " + Id(h));
  }

 private:
  static std::string Id(const HeroInfo* h) { return h ? std::to_string(h->nId) : "none"; }
  void Record(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace lobby
