#include "teams/training/TrainingSetup.h"

#include <utility>

#include <optional>
#include <string>

#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/training/EffectPopupUI.h"
#include "teams/training/TrainingPanel.h"
#include "teams/training/TrainingRoomSetPanel.h"
#include "teams/training/TrainingSelectPopup.h"

namespace training {

namespace {
// Plays the player's part in the result popup for the `training-result` route: it taps past
// the bonus banner, so the popup goes on to its count and stat panel, then goes away.
class ResultRouteTapper : public engine::Component {
  ENGINE_COMPONENT(ResultRouteTapper, engine::Component)
 protected:
  void Update() override {
    if (!EffectPopupUI::IsVisible()) {
      if (seenShown_) engine::GameObject::Destroy(&gameObject());
      return;
    }
    seenShown_ = true;
    EffectPopupUI& p = EffectPopupUI::Instance();
    if (p.step() == 2) p.Next();
  }

 private:
  bool seenShown_ = false;
};

// The first owned hero (rentals left out) that can train a kind now or lacks only material, and
// the room the chooser would give it: what the set-up routes open.
struct RouteChoice {
  HeroInfo hero;
  int slot = -1;
};
std::optional<RouteChoice> ChooseForRoute(TrainingPanel& panel, TrainingType kind) {
  TrainingSelectPopup::KindButton button{"", kind, 0, false};
  for (const auto& b : TrainingSelectPopup::Buttons())
    if (b.type == kind) button = b;
  for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList) {
    if (mine.nSubStat3 != 0) continue;
    HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(mine);
    const int room = TrainingSelectPopup::ChooseRoom(CUserData::Instance().userInfoData.trainingList, button,
                                                     hero.nRarity);
    if (room == 0) continue;
    int slot = -1;
    for (int i = 0; i < training::kSlotCount; ++i)
      if (panel.Slot(i)->nRoomId == room && panel.Slot(i)->nRoomLv != 0) slot = i;
    if (slot < 0) continue;
    const auto status = CUtils::GetTrainingStatus(hero, kind, panel.Slot(slot)->nRoomLv);
    if (status == TRAINING_HERO_STATUS::TRAINING_ENOUGH_MATERIAL ||
        status == TRAINING_HERO_STATUS::TRAINING_NOT_ENOUGH_MATERIAL)
      return RouteChoice{hero, slot};
  }
  return std::nullopt;
}

// Plays a set-up route once the menu has drawn its rooms: the set-up panel of a kind with a
// hero chosen (`training-set:KIND`), or the whole road of an exp run (`training-road`): the
// empty room's tile, its kind button, the hero, the start, and the tile busy.
class SetUpRouteDriver : public engine::Component {
  ENGINE_COMPONENT(SetUpRouteDriver, engine::Component)
 public:
  TrainingType kind = TrainingType::FUSION;
  bool road = false;
  bool select = false;  // the kind chooser of the first owned hero not in training

 protected:
  void Update() override {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    engine::GameObject* o = m ? m->Panel(LobbyMenu::TRAINING) : nullptr;
    TrainingPanel* panel = o ? o->GetComponent<TrainingPanel>() : nullptr;
    if (!panel || !o->activeInHierarchy() || m->IsPanelSwitch() ||
        CUserData::Instance().userInfoData.trainingList.empty())
      return;
    switch (step_) {
      case 0: {
        if (select) {
          for (const auto& [id, mine] : CUserData::Instance().userInfoData.heroList)
            if (mine.nSubStat3 == 0 && !mine.isTraining) {
              PopupUI::Instance().ShowTrainingSelectPopup(id);
              break;
            }
          Done();
          return;
        }
        const auto choice = ChooseForRoute(*panel, kind);
        if (!choice) {
          engine::log::Warning("training", "no hero and room for the set-up route");
          Done();
          return;
        }
        slot_ = choice->slot;
        roomId_ = panel->Slot(slot_)->nRoomId;
        if (!road) {
          panel->ShowTrainingSetPanel(slot_, kind, choice->hero);
          Done();
          return;
        }
        hero_ = choice->hero;
        panel->OnClickTrainingRoom(slot_);
        step_ = 1;
        return;
      }
      case 1:
        // The room information's exp button opens the set-up panel for the room.
        panel->OnClickExpTraining();
        if (auto* set = panel->i_objTrainingSetPanel->GetComponent<TrainingRoomSetPanel>()) {
          set->SelectBase(hero_);
          set->OnClickExpStart("exp_1");
          engine::log::Trace("training", engine::ui::Format("road: exp_1 asked in room {0}", roomId_));
        }
        step_ = 2;
        return;
      case 2:
        if (panel->i_objTrainingSetPanel->activeSelf()) return;  // the answer closes it
        if (TrainingRoom* r = panel->Slot(slot_); r && r->nRoomId == roomId_ && r->nRoomStatus != 0)
          engine::log::Trace("training", engine::ui::Format("road: room {0} busy, {1} s left", roomId_,
                                                            static_cast<int>(r->fRemindTime)));
        Done();
        return;
      default: return;
    }
  }

 private:
  void Done() {
    step_ = 3;
    engine::GameObject::Destroy(&gameObject());
  }
  int step_ = 0;
  int slot_ = -1;
  int roomId_ = 0;
  HeroInfo hero_;
};
}  // namespace

void InstallTraining() {
  InstallSetPanel();
  RegisterTrainingSelectPopup();
  LobbyHooks::Current().panels[LobbyMenu::TRAINING] = [](engine::GameObject& parent) {
    return TrainingPanel::Make(parent);
  };
  // The room information of a busy and of an idle room, for `tessar --open`.
  for (const auto& [name, busy] : {std::pair{"room:busy", 1}, std::pair{"room:idle", 0}}) {
    const int state = busy;
    LobbyRoutes::Register(name, [state](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::TRAINING, "ShowTrainingRoomOfState", engine::Value(state));
    });
  }
  // The result popup of the first finished room, collected as a tap on its tile would.
  LobbyRoutes::Register("training-result", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    engine::GameObject::Create("TrainingResultRoute")->AddComponent<ResultRouteTapper>();
    m->ShowPanel(LobbyMenu::TRAINING, "ShowTrainingRoomOfState", engine::Value(2));
  });
  // The set-up panel of each kind with the first fitting hero chosen, the whole road of an exp
  // run, and the kind chooser of the first owned hero that can train.
  static const std::pair<const char*, TrainingType> kSetUpRoutes[] = {
      {"exp", TrainingType::EXP},     {"fusion", TrainingType::FUSION},   {"evolution", TrainingType::EVOLUTION},
      {"skill", TrainingType::SKILL}, {"leader", TrainingType::LEADER},   {"limit_break", TrainingType::LIMIT_BREAK},
      {"prism", TrainingType::PRISM}, {"max_exp", TrainingType::MAX_EXP}, {"max_fusion", TrainingType::MAX_FUSION}};
  for (const auto& [name, kind] : kSetUpRoutes) {
    const TrainingType k = kind;
    LobbyRoutes::Register(std::string("training-set:") + name, [k](engine::GameObject& ui) {
      CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
      if (!m) return;
      engine::GameObject::Create("TrainingSetUpRoute")->AddComponent<SetUpRouteDriver>()->kind = k;
      m->ShowPanel(LobbyMenu::TRAINING);
    });
  }
  LobbyRoutes::Register("training-road", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    auto* driver = engine::GameObject::Create("TrainingRoadRoute")->AddComponent<SetUpRouteDriver>();
    driver->kind = TrainingType::EXP;
    driver->road = true;
    m->ShowPanel(LobbyMenu::TRAINING);
  });
  LobbyRoutes::Register("training-select", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    engine::GameObject::Create("TrainingSelectRoute")->AddComponent<SetUpRouteDriver>()->select = true;
    m->ShowPanel(LobbyMenu::TRAINING);
  });
}

}  // namespace training
