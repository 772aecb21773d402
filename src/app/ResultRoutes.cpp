/*
 * Registers two lobby routes that open result screens without a battle being fought. The
 * quick-pass route makes a SampleQuickPassRow and clicks it at once; the click stores the stage,
 * its stamina and the rank snapshot, then sends the pass, and the answer comes back to
 * SuccessQuickPass, which hands the stored values to the popup. The result-detail route fills its
 * popup from fixed figures and sends nothing itself.
 */
#include "app/ResultRoutes.h"

#include "battle/hud/results/QuickPassButton.h"
#include "battle/hud/results/QuickResultPopupUI.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"

namespace app {
namespace {

constexpr int kSampleStage = 1011;

// The stage row the quick-pass route stands in for: it takes the snapshot, sends the pass and
// shows its answer, and passes again when the popup's quick retry asks.
class SampleQuickPassRow : public engine::Component, public QuickPassButton {
  ENGINE_COMPONENT(SampleQuickPassRow, engine::Component)

 public:
  static void Bind(engine::ClassBinder<SampleQuickPassRow>& b) {
    // The request names its handler by this string, so the two must stay the same for the answer
    // to arrive.
    b.Method("SuccessQuickPass", &SampleQuickPassRow::SuccessQuickPass);
  }

  void OnQuickButtonClick() override {
    // Find gives a pointer to the table's entry, which can itself be null, so both are tested
    // before the double dereference below.
    const auto* row = CGameManager::Instance().GameData().dicStageData.Find(kSampleStage);
    if (!row || !*row) {
      engine::log::Warning("results", "the sample stage is not in the stage table");
      return;
    }
    // The row is copied and kept with the stamina and the snapshot because SuccessQuickPass needs
    // them later; the snapshot is taken before sending, so it shows the rank as it was before the
    // pass.
    m_stage = **row;
    m_nStamina = CUtils::GetStamina(m_stage);
    m_prevRankData = CUtils::SnapshotUserRankUpInfo();
    // nAutoTicket 0 still sends 1, while 3 sends 3.
    CWWWConnect::Instance().Connect(net::stage::QuickPassText(m_stage.nId, std::max(1, m_stage.nAutoTicket),
                                                              m_nStamina),
                                    &gameObject(), "SuccessQuickPass", "");
  }
  void OnButtonClick() override { engine::log::Info("results", "the sample stage row has no normal entry"); }
  const UserRankUpInfo& PrevRankData() const override { return m_prevRankData; }

  void SuccessQuickPass(const std::string& answer) {
    QuickResultPopupUI& popup = QuickResultPopupUI::Instance();
    // After a quick retry the last result may still be open, so it is closed before the new one is
    // shown.
    popup.ClosePopup();
    popup.ShowQuickResult(QuickPassAnswer::Parse(answer), m_stage, m_prevRankData, this, m_nStamina);
  }

 private:
  StageInfo m_stage;
  int m_nStamina = 0;
  UserRankUpInfo m_prevRankData;
};

void OpenResultDetail() {
  engine::GameObject* layer = engine::GameObject::Create("ResultDetailRoute");
  engine::ui::UICamera* cam = layerui::MakeCamera(layer, QuickPassPopupFamily::kDepth);
  engine::GameObject* o = engine::GameObject::Create("ResultDetailPopup", &cam->gameObject());
  auto* popup = o->AddComponent<ResultDetailPopupUI>();
  // A sample battle: the player's five heroes and three opponents.
  CGameManager& gm = CGameManager::Instance();
  std::vector<HeroInfo> mine, theirs;
  for (int id : {429, 664, 531, 671, 905})
    mine.push_back(gm.GenerateHeroInfoData(id, 12, 0, 0, 0, 1, 1, true, 0, 0, 0, 0, 0, "", 0));
  for (int id : {17, 19, 101})
    theirs.push_back(gm.GenerateHeroInfoData(id, 10, 0, 0, 0, 1, 1, true, 0, 0, 0, 0, 0, "", 0));
  const std::vector<BattleResultInfo> mineStats = {
      {48210, 9120, 3}, {125400, 15300, 6}, {22100, 30250, 1}, {67020, 4100, 2}, {9050, 2200, 0}};
  const std::vector<BattleResultInfo> theirStats = {{30100, 88000, 2}, {41800, 72500, 3}, {12000, 64000, 0}};
  // Takes the heroes by reference so the pointers lead into mine and theirs, not into a copy that
  // ends with the call; both lists must be complete first, since a later push_back can move their
  // elements.
  const auto pointers = [](const std::vector<HeroInfo>& heroes) {
    std::vector<const HeroInfo*> out;
    for (const HeroInfo& h : heroes) out.push_back(&h);
    return out;
  };
  popup->SetSideDetail(true, pointers(mine), mineStats);
  popup->SetSideDetail(false, pointers(theirs), theirStats);
  popup->Show();
}

}  // namespace

void RegisterResultRoutes() {
  LobbyRoutes::Register("quick-pass", [](engine::GameObject&) {
    engine::GameObject::Create("QuickPassRoute")->AddComponent<SampleQuickPassRow>()->OnQuickButtonClick();
  });
  LobbyRoutes::Register("result-detail", [](engine::GameObject&) { OpenResultDetail(); });
}

}  // namespace app
