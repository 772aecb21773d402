#include "stage/StageSetup.h"

#include <string>
#include <utility>

#include "battle/controller/IBattleOverlay.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/results/MemoryStoryPlayer.h"
#include "battle/hud/results/QuickPassButton.h"
#include "battle/hud/results/QuickResultPopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "stage/StageHooks.h"
#include "stage/doors/MainMenuDoors.h"
#include "stage/info/StageAutoDetail.h"
#include "stage/info/StageInfoPanel.h"
#include "stage/lists/NormalStageListPanel.h"
#include "stage/lists/SpecialStageListPanel.h"
#include "stage/map/DungeonPanel.h"
#include "stage/story/MStoryUI.h"
#include "stage/story/StoryUI.h"

namespace stage {
namespace {

// The stage quick-pass popup behind the stage road's interface: the row's two retries and its
// snapshot from before the pass become the popup's stage button.
class QuickResultPopup : public IQuickResultPopup {
 public:
  bool IsRetry() const override {
    return QuickResultPopupUI::HasInstance() && QuickResultPopupUI::Instance().GetRetryStatus();
  }
  void ClosePopup() override {
    if (QuickResultPopupUI::HasInstance()) QuickResultPopupUI::Instance().ClosePopup();
  }
  void ShowQuickResult(const std::string& answer, const StageInfo& stage, const UserRankUpInfo& before,
                       const QuickPassRetry& retry, int stamina) override {
    row_.retry = retry;
    row_.before = before;
    const bool canRetry = retry.quick || retry.stamina;
    QuickResultPopupUI::Instance().ShowQuickResult(QuickPassAnswer::Parse(answer), stage, before,
                                                   canRetry ? &row_ : nullptr, stamina);
  }

 private:
  struct Row : QuickPassButton {
    void OnQuickButtonClick() override {
      if (retry.quick) retry.quick();
    }
    void OnButtonClick() override {
      if (retry.stamina) retry.stamina();
    }
    const UserRankUpInfo& PrevRankData() const override { return before; }
    QuickPassRetry retry;
    UserRankUpInfo before;
  };
  Row row_;
};

// The stage information panel as the raid's entry-price page reaches it.
struct StageInfoFace : lobby::IStageInfoPanel {
  void RaidGameStart(engine::GameObject* panel, int priceType) override {
    if (auto* stage = panel ? panel->GetComponent<StageInfoPanel>() : nullptr) stage->RaidGameStart(priceType);
  }
  void CheckGemUse(engine::GameObject* panel) override {
    if (auto* stage = panel ? panel->GetComponent<StageInfoPanel>() : nullptr) stage->CheckGemUse();
  }
};

// The memory story player as the memory result asks for it.
class MemoryStory : public MemoryStoryPlayer {
 public:
  bool IsActive() const override { return MStoryUI::HasInstance() && MStoryUI::Instance().IsActive(); }
  void Show(int nStoryId) override { MStoryUI::Instance().Show(nStoryId); }
};

// The memory story player as the memory stages' panels open it.
struct MemoryStoryFace : lobby::IMemoryStory {
  void ShowStory(int storyId) override { MStoryUI::Instance().Show(storyId); }
  void ShowStories(const std::vector<int>& storyIds) override { MStoryUI::Instance().Show(storyIds); }
};

}  // namespace

void InstallStageRoad() {
  LobbyHooks::Current().neighbours.memoryStory = std::make_shared<MemoryStoryFace>();
  static MemoryStory memoryStory;
  MemoryStoryPlayer::SetCurrent(&memoryStory);
  // The battles' story overlay is the story player.
  BattleHooks::Current().storyOverlay = []() -> IBattleOverlay* { return &StoryUI::Instance(); };
  StageHooks::Current().quickResult = std::make_shared<QuickResultPopup>();
  LobbyHooks::Current().neighbours.stageInfo = std::make_shared<StageInfoFace>();
  auto& panels = LobbyHooks::Current().panels;
  panels[LobbyMenu::DUNGEON] = [](engine::GameObject& parent) { return DungeonPanel::Make(parent); };
  panels[LobbyMenu::NORMAL_STAGE] = [](engine::GameObject& parent) { return NormalStageListPanel::Make(parent); };
  panels[LobbyMenu::SPECIAL_STAGE] = [](engine::GameObject& parent) { return SpecialStageListPanel::Make(parent); };
  panels[LobbyMenu::STAGE_INFO] = [](engine::GameObject& parent) { return StageInfoPanel::Make(parent); };
  StageAutoDetail::Register();
  // The stage list of the sample chapters, for `tessar --open chapter:101` (20201: region 2's
  // hell chapter).
  for (const char* chapter : {"101", "102", "103", "20201"}) {
    const int id = CUtils::ParseInt(chapter);
    LobbyRoutes::Register(std::string("chapter:") + chapter, [id](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetChapterInfo", engine::Value(id));
    });
  }
  // The adventure map at its hard or hell difficulty, for `tessar --open map:hell`.
  for (const auto& [route, method] : {std::pair{"map:hard", "GoHardMode"}, std::pair{"map:hell", "GoHellMode"}}) {
    const std::string name = method;
    LobbyRoutes::Register(route, [name](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>()) m->ShowPanel(LobbyMenu::DUNGEON, name);
    });
  }
  // The stage information panel of a sample stage, for `tessar --open stage:1011`: the road
  // from the map is laid in the lobby's history, so back leads to the list and the map.
  // "stage-start:<id>" also takes the first helper and presses start, "stage-auto:<id>" starts
  // an auto repeat of two battles (the headless road), "stage-team:<id>" presses the TEAM
  // button. The lost stage 60011 and the trial stage 70011 open through their status requests.
  struct StageRoute {
    const char* kind;
    const char* method;
  };
  static constexpr StageRoute kRoutes[] = {{"stage:", "OpenWithFirstHelper"},
                                           {"stage-start:", "OpenAndStart"},
                                           {"stage-auto:", "OpenAndAuto"},
                                           {"stage-team:", "OpenAndShowTeam"}};
  for (const char* stageId : {"1011", "1012", "1021", "60011", "70011"})
    for (const StageRoute& route : kRoutes) {
      const int id = CUtils::ParseInt(stageId);
      const std::string k = route.kind;
      const std::string method = route.method;
      LobbyRoutes::Register(k + stageId, [id, method](engine::GameObject& ui) {
        CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
        if (!m) return;
        const auto* row = CGameManager::Instance().GameData().dicStageData.Find(id);
        if (!row || !*row) {
          engine::log::Warning("stage", "the route's stage " + std::to_string(id) + " is not in the stage table");
          return;
        }
        m->m_selectStageInfo = row->get();
        m->ShowPanel(LobbyMenu::STAGE_INFO, method);
      });
    }
}

void InstallMainScreen() { LobbyHooks::Current().panels[LobbyMenu::MAIN] = BuildMainScreen; }

}  // namespace stage
