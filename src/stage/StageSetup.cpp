#include "stage/StageSetup.h"

#include "battle/hud/results/MemoryStoryPlayer.h"
#include "battle/hud/results/QuickPassButton.h"
#include "battle/hud/results/QuickResultPopupUI.h"
#include "data/rules/CUtils.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "stage/StageHooks.h"
#include "stage/lists/NormalStageListPanel.h"
#include "stage/lists/SpecialStageListPanel.h"
#include "stage/map/DungeonPanel.h"
#include "stage/story/MStoryUI.h"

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

// The memory story player as the memory result asks for it.
class MemoryStory : public MemoryStoryPlayer {
 public:
  bool IsActive() const override { return MStoryUI::HasInstance() && MStoryUI::Instance().IsActive(); }
  void Show(int nStoryId) override { MStoryUI::Instance().Show(nStoryId); }
};

}  // namespace

void InstallStageRoad() {
  static MemoryStory memoryStory;
  MemoryStoryPlayer::SetCurrent(&memoryStory);
  StageHooks::Current().quickResult = std::make_shared<QuickResultPopup>();
  auto& panels = LobbyHooks::Current().panels;
  panels[LobbyMenu::DUNGEON] = [](engine::GameObject& parent) { return DungeonPanel::Make(parent); };
  panels[LobbyMenu::NORMAL_STAGE] = [](engine::GameObject& parent) { return NormalStageListPanel::Make(parent); };
  panels[LobbyMenu::SPECIAL_STAGE] = [](engine::GameObject& parent) { return SpecialStageListPanel::Make(parent); };
  // The stage list of the sample chapters, for `tessar --open chapter:101`.
  for (const char* chapter : {"101", "102", "103"}) {
    const int id = CUtils::ParseInt(chapter);
    LobbyRoutes::Register(std::string("chapter:") + chapter, [id](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetChapterInfo", engine::Value(id));
    });
  }
}

}  // namespace stage
