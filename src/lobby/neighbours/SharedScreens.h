// Screens of the floors below the wings that several wings open: the hero card's forms beyond
// a hero cell's (heroes), the profile popup (heroes), the memory story player (stage) and the
// quick-pass result pages of the infinity tower and the memory stages (battle). A wing reaches
// each only through LobbyHooks::Current().neighbours (HeroCard(), ProfilePopup(),
// MemoryStory(), QuickResults()); the library that builds the screen installs its face in its
// setup, and until then the recording stand-in below answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/hud/results/QuickPassAnswer.h"
#include "data/game/HeroInfo.h"
#include "data/tables/HeroBaseInfo.h"

namespace engine {
class GameObject;
}
class StageInfo;
class QuickPassButton;

namespace lobby {

// The hero card as the shops, the draws, the collection book and the raid helper open it.
struct IHeroCard {
  virtual ~IHeroCard() = default;
  // A hero row offered by a shop or a draw: the card at that level and fusion count.
  virtual void ShowShopHero(const HeroBaseInfo& row, int level, int fusionCount) = 0;
  // An owned hero in the raid helper's slot: the card's buttons empty the slot or pick another.
  virtual void ShowRaidMode(const HeroInfo& hero, engine::GameObject* receiver) = 0;
  // The open card pages to another form of the collection book (nothing without a card).
  virtual void PageCollectionHero(const HeroBaseInfo& row, engine::GameObject* receiver, int index) = 0;
  // The open card's receiver redraws the card's hero (nothing without a card).
  virtual void RefreshReceiver() = 0;
  // Called once when the card next hides; the id takes it back (0 and a hidden card: nothing).
  virtual int AddDidHide(std::function<void()> listener) = 0;
  virtual void RemoveDidHide(int id) = 0;
};

// Whose profile the profile popup asks: a player of the own world or of another world server
// (asked through that server), in the normal view or the defence war's view with its grade and
// points; the method is called by name on the receiver when the popup closes (empty: none).
struct ProfileShow {
  std::int64_t userId = 0;
  bool otherWorld = false;
  int worldId = 0;  // the other world's server
  bool awar = false;
  int awarGrade = 0;
  int awarPoints = 0;
  engine::GameObject* receiver = nullptr;
  std::string method;
};
struct IProfilePopup {
  virtual ~IProfilePopup() = default;
  virtual void ShowProfile(const ProfileShow& show) = 0;
};

// The memory stages' story player: one story, or a queue played in order.
struct IMemoryStory {
  virtual ~IMemoryStory() = default;
  virtual void ShowStory(int storyId) = 0;
  virtual void ShowStories(const std::vector<int>& storyIds) = 0;
};

// A memory stage's quick pass: its answer, the stage, the row that passes again from the page
// and the stamina one pass costs.
struct MemoryQuickShow {
  QuickPassAnswer answer;
  const StageInfo* stage = nullptr;
  QuickPassButton* stageButton = nullptr;
  int stamina = 0;
};
struct IQuickResults {
  virtual ~IQuickResults() = default;
  virtual void ShowInfinityResult(const QuickPassAnswer& answer) = 0;
  // Closes a page still open, then shows this pass.
  virtual void ShowMemoryResult(const MemoryQuickShow& show) = 0;
};

// Records each call as one line ("HeroDetailUI.ShowShopHero 1001 1 0").
class RecordingSharedScreens : public IHeroCard, public IProfilePopup, public IMemoryStory, public IQuickResults {
 public:
  std::vector<std::string> calls;

  void ShowShopHero(const HeroBaseInfo& row, int level, int fusionCount) override {
    Record("HeroDetailUI.ShowShopHero " + std::to_string(row.nHeroId) + " " + std::to_string(level) + " " +
           std::to_string(fusionCount));
  }
  void ShowRaidMode(const HeroInfo& hero, engine::GameObject*) override {
    Record("HeroDetailUI.ShowRaidMode " + std::to_string(hero.nId));
  }
  void PageCollectionHero(const HeroBaseInfo& row, engine::GameObject*, int index) override {
    Record("HeroDetailUI.RefreshCollectionHero " + std::to_string(row.nHeroId) + " " + std::to_string(index));
  }
  void RefreshReceiver() override { Record("HeroDetailUI.RefreshReceiver"); }
  int AddDidHide(std::function<void()>) override { return 0; }
  void RemoveDidHide(int) override {}
  void ShowProfile(const ProfileShow& s) override {
    Record(std::string("TeamUI.") + (s.otherWorld ? "GetGlobal" : "Get") + (s.awar ? "AWar" : "") + "TeamInfo " +
           (s.otherWorld ? std::to_string(s.worldId) + " " : "") + std::to_string(s.userId) +
           (s.awar ? " " + std::to_string(s.awarGrade) + " " + std::to_string(s.awarPoints) : ""));
  }
  void ShowStory(int storyId) override { Record("MStoryUI.Show " + std::to_string(storyId)); }
  void ShowStories(const std::vector<int>& ids) override {
    std::string line = "MStoryUI.Show";
    for (int id : ids) line += " " + std::to_string(id);
    Record(line);
  }
  void ShowInfinityResult(const QuickPassAnswer&) override { Record("QuickIResultPopupUI.ShowQuickResult"); }
  void ShowMemoryResult(const MemoryQuickShow& s) override {
    Record("QuickSResultPopupUI.ShowQuickResult " + std::to_string(s.stamina));
  }

 private:
  void Record(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace lobby
