// The lobby manager's side of the tutorial: the touch actions of the overlay as one table,
// the special actions and picture-tutorial hand-offs, the skip question and the end of the main
// tutorial, the two tutorial battles, and the tutorial and quest saves.
#include <array>
#include <functional>
#include <vector>

#include "battle/controller/CGameController.h"
#include "core/ui/AlertUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/TutorialBackup.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"
#include "lobby/tutorial/TutorialUI.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/BackupCommands.h"
#include "net/commands/LobbyCommands.h"
#include "net/commands/QuestCommands.h"
#include "net/commands/StageCommands.h"
#include "net/services/CSDKManager.h"

using engine::GameObject;
using engine::Value;
using LM = LobbyMenu;

namespace {

// Numbers of overlay steps. OK on 403 leads to 405 and the tutorial goes on; Cancel on 403 leads
// to 404, where OK really skips and Cancel returns to 403.
constexpr int kSkipQuestion = 403;
constexpr int kSkipConfirm = 404;
constexpr int kTutorialGoesOn = 405;
// Shown once the server has answered the end of the main tutorial, whether it was skipped or
// finished.
constexpr int kAfterMainTutorial = 2605;

// What one touch action does.
enum class Kind {
  OPEN,     // ShowPanel(menu, method)
  SPIN,     // ShowPanel(MAIN, "ShowMode", menu): turns the main screen's door strip
  SEND,     // the message with its argument to the panel's slot
  SPECIAL,  // a step of its own
};
// How the row's value is wrapped for the message: INT passes 101 as a number, TEXT as the string
// "101", so it must match what the receiving method reads. Only SEND rows pass it on.
enum class Arg { NONE, INT, TEXT, TEMP };  // TEMP: the overlay's handed-in value

// One progress mark for the SDK manager: which funnel, and the step reached in it. An action may
// report to several funnels at once.
struct Funnel {
  SDKFunnel funnel;
  int step;
};

// One row of the table. Rows are filled by position, so adding or moving a field means changing
// every row that reaches it; trailing fields left out take the defaults below.
struct TutorialAction {
  int n;
  // Held by value: the rows are copied into the table's vector, and a copied initializer_list
  // would still point at the array of its row's initialiser, gone once the table is built.
  std::vector<Funnel> funnels;
  Kind kind;
  // The panel to open or to send to, or for SPIN the menu whose door is turned to. SPECIAL rows
  // never have it read: their function names its own panel.
  LM menu = LM::NONE;
  const char* method = "";
  Arg arg = Arg::NONE;
  int value = 0;
  // Must be set in each SPECIAL row, as it is called without a null test. It is a plain function
  // pointer, so the lambdas in the table can capture nothing and get the manager as their
  // argument.
  void (*special)(CLobbyUIManager&) = nullptr;
};

constexpr auto F1 = SDKFunnel::FIRST;
constexpr auto F2 = SDKFunnel::SECOND;
constexpr auto F4 = SDKFunnel::FOURTH;

// Takes an inventory id, the key of the owned hero list, not the hero id found in the resulting
// record. An id that is not owned gives a default record and a warning, and the calling actions
// carry on with that record.
HeroInfo OwnedHeroRecord(int inventoryId) {
  const auto* hero = CUserData::Instance().userInfoData.heroList.Find(inventoryId);
  if (!hero) {
    engine::log::Warning("tutorial", "no owned hero with inventory id " + std::to_string(inventoryId));
    return {};
  }
  return CGameManager::Instance().GenerateHeroInfoData(*hero);
}

// The shown hero cell under a panel whose hero has the inventory id, or null. The cells are
// read with the hero cells' own reader (installed by the heroes library).
GameObject* HeroCellOf(GameObject* panel, int inventoryId) {
  const auto& heroOfCell = LobbyHooks::Current().neighbours.stageHeroCells.heroOfCell;
  // An empty reader means no cell can be recognised, which the caller sees just like a hero that
  // is not on screen.
  if (!panel || !heroOfCell) return nullptr;
  // Depth-first walk with its own stack instead of recursion, starting at the panel and stopping
  // at the first match.
  std::vector<GameObject*> open{panel};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    // Skipping here also skips everything below the object, since its children are never pushed.
    // Hidden pages and pooled cells therefore cannot match.
    if (!o->activeInHierarchy()) continue;
    if (const HeroInfo* hero = heroOfCell(o); hero && hero->nId == inventoryId) return o;
    // Pushed in reverse so that the first child is popped first: children A, B go in as B, A, and
    // A with all below it is searched before B. Of two matching cells the earlier one in the
    // hierarchy wins.
    const auto& children = o->transform().children();
    open.insert(open.end(), children.rbegin(), children.rend());
  }
  return nullptr;
}

// The hero that exists only for the sell tutorial.
HeroInfo SampleHeroRecord() {
  // Built anew on each call and never added to the owned hero list, so actions 44 and 45 each work
  // on their own copy.
  const MyHeroInfo sample(-1, 0, 0, 0, 201, 0, 1, 1, 0, 0, 0, 0, false);
  return CGameManager::Instance().GenerateHeroInfoData(sample);
}

// Fetches the current hooks at each use instead of keeping a reference.
LobbyHooks::Neighbours& N() { return LobbyHooks::Current().neighbours; }

// Saves the quest list with no completed quest and no follow-up. The empty cancel method selects
// the toasting route in SaveQuest, so a refused save does not stop the tutorial.
void SaveQuestHere(CLobbyUIManager& m) { m.SaveQuest(&m.gameObject(), "", "", ""); }

// The touch actions, by number; numbers not listed do nothing.
const std::vector<TutorialAction>& Actions() {
  // Built on the first call and kept for the whole run, so pointers and iterators into it stay
  // valid. Rows are found by number and may stand in any order, but each number must be unique
  // because the search stops at the first match. Row 3, for example, sends "OnClickChapterButton"
  // with the text "101" to the DUNGEON panel.
  static const std::vector<TutorialAction> table = {
      {2, {{F1, 6}, {F2, 8}, {F4, 6}}, Kind::OPEN, LM::DUNGEON},
      {13, {}, Kind::OPEN, LM::DUNGEON},
      {8, {{F1, 9}, {F2, 12}}, Kind::OPEN, LM::TEAM},
      {20, {}, Kind::OPEN, LM::TEAM},
      {12,
       {{F2, 13}},
       Kind::SPECIAL,
       LM::MAIN,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The save does not depend on the switch: ShowPanel reports no result, and the quest list
         // is sent in either case.
         m.ShowPanel(LM::MAIN);
         SaveQuestHere(m);
       }},
      {24,
       {{F2, 15}},
       Kind::SPECIAL,
       LM::MAIN,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         SaveQuestHere(m);
         m.ShowPanel(LM::MAIN);
       }},
      {17, {}, Kind::OPEN, LM::GACHA},
      {21,
       {{F2, 16}},
       Kind::SPECIAL,
       LM::STAGE_INFO,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The stage must be chosen before ShowPanel, because the stage information panel reads it
         // from the manager. The pointer is borrowed from the game data, which keeps ownership. If
         // the table has no stage 1013, the earlier choice stays and the panel still opens.
         if (auto* stage = CGameManager::Instance().GameData().dicStageData.Find(1013))
           m.m_selectStageInfo = stage->get();
         m.ShowPanel(LM::STAGE_INFO);
       }},
      {43, {}, Kind::OPEN, LM::TEAM, "SellTutorial"},
      {48, {}, Kind::OPEN, LM::SPECIAL_STAGE},
      {50, {}, Kind::OPEN, LM::INFINITY_INFO},
      {51, {}, Kind::OPEN, LM::GUILD},
      {53, {}, Kind::OPEN, LM::PVP_INFO},
      {55, {}, Kind::OPEN, LM::RANKING},
      {58, {}, Kind::OPEN, LM::ARENA_INFO},
      {61, {}, Kind::OPEN, LM::MAZE_INFO},
      {68, {}, Kind::OPEN, LM::AWAR_INFO},
      {74, {}, Kind::OPEN, LM::SANC_INFO, "OnActiveWithHelp"},
      {76, {}, Kind::OPEN, LM::SKY_ARENA_INFO},
      {47, {}, Kind::SPIN, LM::SPECIAL_STAGE},
      {49, {}, Kind::SPIN, LM::INFINITY_INFO},
      {52, {}, Kind::SPIN, LM::PVP_INFO},
      {57, {}, Kind::SPIN, LM::ARENA_INFO},
      {60, {}, Kind::SPIN, LM::MAZE_INFO},
      {66, {}, Kind::SPIN, LM::LOST_STAGE},
      {67, {}, Kind::SPIN, LM::AWAR_INFO},
      {70, {}, Kind::SPIN, LM::TRIAL_INFO},
      {73, {}, Kind::SPIN, LM::SANC_INFO},
      {3, {}, Kind::SEND, LM::DUNGEON, "OnClickChapterButton", Arg::TEXT, 101},
      {14, {}, Kind::SEND, LM::DUNGEON, "OnClickChapterButton", Arg::TEXT, 101},
      {10, {}, Kind::SEND, LM::TEAM, "OnSelectHero", Arg::INT, 3},
      {11,
       {},
       Kind::SPECIAL,
       LM::TEAM,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The TEAM screen joins the hero of the object it is handed, as a tap on a list cell
         // hands it over: the tutorial presses the cell of the owned hero with inventory id 3.
         GameObject* cell = HeroCellOf(m.Panel(LM::TEAM), 3);
         // Without a cell there is no object to hand over, so the action ends with a warning and
         // the team stays as it was.
         if (!cell) {
           engine::log::Warning("tutorial", "the team screen shows no cell of the hero with inventory id 3");
           return;
         }
         m.SendToPanelSlot(LM::TEAM, "JoinSelectPosition", Value(cell));
       }},
      {16, {{F2, 17}, {F1, 12}}, Kind::SEND, LM::STAGE_INFO, "OnClickStart"},
      {18,
       {},
       Kind::SPECIAL,
       LM::GACHA,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The draw is only triggered by this message; the quest save follows at once and waits
         // for no result from it.
         m.SendToPanelSlot(LM::GACHA, "TutorialGacha");
         SaveQuestHere(m);
       }},
      {23,
       {},
       Kind::SPECIAL,
       LM::TEAM,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         m.SendToPanelSlot(LM::TEAM, "OnSelectHero", Value(1));
         // The header is given the hero id out of the record, while the 4 is an inventory id. The
         // two are different numbers and must not be swapped.
         if (m.i_objPlayerStatPanel)
           m.i_objPlayerStatPanel->SendMessage("SetForceRepresentativeHero", Value(OwnedHeroRecord(4).nHeroId));
       }},
      {25, {}, Kind::SEND, LM::STAGE_INFO, "OnClickHelperTutorial"},
      {27, {}, Kind::SEND, LM::MAIN, "OnClickQuest"},
      {30, {}, Kind::SEND, LM::TEAM, "OnClickLeaderHero"},
      {32, {}, Kind::SEND, LM::TRAINING, "OnClickTrainingRoom", Arg::TEMP},
      {34, {}, Kind::SEND, LM::TRAINING, "OnClickTrainingRoom", Arg::TEMP},
      {33, {}, Kind::SEND, LM::TRAINING, "OnClickFusionTraining"},
      {35, {}, Kind::SEND, LM::TRAINING, "OnClickExpTutorial1"},
      {36, {}, Kind::SEND, LM::TRAINING, "OnClickExpTutorial2"},
      {37, {}, Kind::SEND, LM::TRAINING, "OnClickExpTraining"},
      {38, {}, Kind::SEND, LM::TRAINING, "OnClickUpgradeTutorial1"},
      {39, {}, Kind::SEND, LM::TRAINING, "OnClickTrainingRoom", Arg::INT, 1},
      {40, {}, Kind::SEND, LM::TRAINING, "OnClickUpgradeTutorial2"},
      {41, {}, Kind::SEND, LM::TRAINING, "OnClickUpgradeTutorial3"},
      {42, {}, Kind::SEND, LM::TRAINING, "OnClickUpgradeTutorial4"},
      {54,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The submenu belongs to the header and not to a panel slot, so the message goes to the
         // header object directly.
         if (m.i_objPlayerStatPanel) m.i_objPlayerStatPanel->SendMessage("OnSubMenu");
       }},
      {56, {}, Kind::SEND, LM::DUNGEON, "OnClickHardButton"},
      {59, {}, Kind::SEND, LM::ARENA_INFO, "EnterArena", Arg::INT, 4},
      {63, {}, Kind::SEND, LM::COLLECTION, "OnClickFirstHero"},
      {65, {}, Kind::SEND, LM::TRAINING, "OnClickTrainingRoom", Arg::INT, 8},
      {69, {}, Kind::SEND, LM::AWAR_INFO, "BuyShopItem", Arg::INT, 1},
      {71, {}, Kind::SEND, LM::TRAINING, "OnClickUpgradeTutorial5"},
      {72, {}, Kind::SEND, LM::TRAINING, "OnClickUpgradeTutorial6"},
      {75, {}, Kind::SEND, LM::MEMORY_INFO, "EnterDetailStage", Arg::INT, 4001},
      {77, {}, Kind::SEND, LM::SKY_ARENA_INFO, "EnterArena", Arg::INT, 2},
      {4,
       {{F1, 7}, {F4, 7}},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) { m.GameStartDirect(1011); }},
      {15,
       {{F1, 10}, {F4, 9}},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) { m.GameStartDirect(1012); }},
      {7,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager&) { N().TutorialHeroCard().OnClickBackStatNormal(); }},
      {9,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The card gets the address of this local record, which is valid only until the lambda
         // returns.
         const HeroInfo hero = OwnedHeroRecord(4);
         N().HeroCellScreens().ShowTeamPanelMode(&hero, m.Panel(LM::TEAM), false);
       }},
      {19,
       {{F2, 14}},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager&) { N().HeroCellScreens().HideCard(); }},
      {22, {}, Kind::SPECIAL, LM::NONE, "", Arg::NONE, 0, [](CLobbyUIManager&) { N().TutorialHeroCard().JoinTeam(); }},
      {26, {}, Kind::SPECIAL, LM::NONE, "", Arg::NONE, 0, [](CLobbyUIManager&) { N().QuestPopupUI().Hide(); }},
      {28,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager&) { N().QuestPopupUI().OnClickMainMissionOk(); }},
      {62,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager&) { N().QuestPopupUI().OnClickMainMissionOk(); }},
      {29,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The popup on show is closed before the picture tutorial opens. When the pictures close,
         // "PictutorialClose" with a small t is called, which continues at step 3005; the other
         // spelling leads elsewhere.
         PopupUI::Instance().OnPressClose();
         PopupUI::Instance().ShowPicTutorialPopup(201, &m.gameObject(), "PictutorialClose");
       }},
      {31,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager&) { N().TutorialHeroCard().OnClickLikeTuto(); }},
      {44,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // The same card as in action 9, but for the sample hero, so the sell lesson does not
         // touch a hero the player owns.
         const HeroInfo hero = SampleHeroRecord();
         N().HeroCellScreens().ShowTeamPanelMode(&hero, m.Panel(LM::TEAM), false);
       }},
      {45,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         N().TutorialHeroCard().ShowHeroSellPopup(SampleHeroRecord(), &m.gameObject(), "Sell");
       }},
      {46,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager& m) {
         // Popup and hero card are cleared away before the TEAM screen plays its part. Mark 4 is
         // set before SaveTutorial because the backup text is made during that call; in the other
         // order this save would go out without the mark.
         PopupUI::Instance().OnPressClose();
         N().HeroCellScreens().HideCard();
         m.SendToPanelSlot(LM::TEAM, "DoSellTutorial");
         CUserData::Instance().SetTutorialDone(4);
         m.SaveTutorial();
       }},
      {64,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager&) { N().TutorialHeroCard().OnClickReward1(); }},
      {78,
       {},
       Kind::SPECIAL,
       LM::NONE,
       "",
       Arg::NONE,
       0,
       [](CLobbyUIManager&) { PopupUI::Instance().ShowPicTutorialPopup(901, nullptr, ""); }},
  };
  return table;
}

}  // namespace

// Makes these methods callable by name. Several are named only in strings, such as
// "SuccessGameStart" in a Connect call, so renaming one here or in the class still compiles but
// breaks the call at run time. The spelling has to match letter for letter.
void CLobbyUIManager::BindTutorial(engine::ClassBinder<CLobbyUIManager>& b) {
  b.Method("ClickTutorialNext", &CLobbyUIManager::ClickTutorialNext);
  b.Method("RunSPTutorial", &CLobbyUIManager::RunSPTutorial);
  b.Method("PicTutorialClose", &CLobbyUIManager::PicTutorialClose);
  b.Method("PictutorialClose", &CLobbyUIManager::PictutorialClose);
  b.Method("OnClickTutoPopupOk", &CLobbyUIManager::OnClickTutoPopupOk);
  b.Method("OnClickTutoPopupCancel", &CLobbyUIManager::OnClickTutoPopupCancel);
  b.Method("OnResultSkip", &CLobbyUIManager::OnResultSkip);
  b.Method("SuccessGameStart", &CLobbyUIManager::SuccessGameStart);
  b.Method("SaveTutorial", &CLobbyUIManager::SaveTutorial);
}

// Runs one row of the table in a fixed order: find it, report its funnel steps, prepare the
// argument, then act by kind. An unlisted number returns before anything is reported.
void CLobbyUIManager::ClickTutorialNext(int nAction) {
  const auto& table = Actions();
  const auto it = std::find_if(table.begin(), table.end(), [&](const TutorialAction& a) { return a.n == nAction; });
  if (it == table.end()) return;
  // Reported before the action and regardless of its outcome. Action 2 sends FIRST 6, SECOND 8 and
  // FOURTH 6, then opens DUNGEON.
  for (const Funnel& f : it->funnels) CSDKManager::Instance().SetFunnel(f.funnel, f.step);
  Value arg;
  switch (it->arg) {
    case Arg::NONE: break;
    case Arg::INT: arg = Value(it->value); break;
    case Arg::TEXT: arg = Value(std::to_string(it->value)); break;
    // The value is read at the moment of the press. With no overlay present it becomes 0, and the
    // test avoids asking for an instance that is not there.
    case Arg::TEMP: arg = Value(TutorialUI::HasInstance() ? TutorialUI::Instance().NTempValue() : 0); break;
  }
  switch (it->kind) {
    // OPEN passes the row's method but not the argument; a method that needs one calls for a
    // SPECIAL row.
    case Kind::OPEN: ShowPanel(it->menu, it->method); break;
    // Always goes to MAIN; the row's menu is only the number handed to "ShowMode". Action 47 shows
    // MAIN and turns it to SPECIAL_STAGE, and opening that panel is a separate action, 48.
    case Kind::SPIN: ShowPanel(LM::MAIN, "ShowMode", Value(static_cast<int>(it->menu))); break;
    // Reaches only a panel that is already loaded, so an earlier step must have opened it;
    // otherwise the press has no effect.
    case Kind::SEND: SendToPanel(it->menu, it->method, arg, true); break;
    case Kind::SPECIAL: it->special(*this); break;
  }
}

// Knows two numbers: 6 opens a picture tutorial, 3 prepares the first main quest and opens the
// quest window. Others do nothing.
void CLobbyUIManager::RunSPTutorial(int nSpecial) {
  if (nSpecial == 6) {
    // The overlay is hidden while the pictures are up. Closing them calls PicTutorialClose, which
    // brings it back at step 3907, so the method name passed here is what keeps the tutorial
    // going.
    TutorialUI::Instance().Hide();
    PopupUI::Instance().ShowPicTutorialPopup(501, &gameObject(), "PicTutorialClose");
    return;
  }
  if (nSpecial != 3) return;
  std::vector<UserQuest>& quests = CUserData::Instance().userInfoData.questList;
  // Only a list that still begins with "M0" is moved on, so running this again leaves "M1" and its
  // progress alone. The quest's table row may be null and is tested before its id is read.
  if (!quests.empty() && quests.front().questInfo && quests.front().questInfo->strId == "M0") {
    if (const auto* row = CGameManager::Instance().GameData().dicMainQuestData.Find("M1")) {
      UserQuest next;
      next.questInfo = *row;
      next.nStatus = QuestStatus::NEW;
      next.nData = -1;
      // Overwrites the first entry in place, so the other quests keep their positions. This
      // changes the list in memory only; the server gets it with a later SaveQuest.
      quests.front() = next;
    } else {
      // The list then still starts with "M0", and the quest window opens all the same.
      engine::log::Warning("tutorial", "the main quest table has no \"M1\"");
    }
  }
  // Sent after the swap, so that the window opens on the new quest.
  SendToPanel(LM::MAIN, "OnClickQuest", {}, true);
}

// These two differ only in the case of one letter but resume at different steps: this one follows
// picture set 501, the next one set 201.
void CLobbyUIManager::PicTutorialClose() { TutorialUI::Instance().Show(3907); }
void CLobbyUIManager::PictutorialClose() { TutorialUI::Instance().Show(3005); }

// The popup hands back the number of the step that raised it, and that number decides what OK
// means. Steps other than 403 and 404 are ignored.
void CLobbyUIManager::OnClickTutoPopupOk(const Value& step) {
  const int id = static_cast<int>(step.AsInt());
  if (id == kSkipQuestion) TutorialUI::Instance().Show(kTutorialGoesOn);
  else if (id == kSkipConfirm) ProcessSkip(true);
}

void CLobbyUIManager::OnClickTutoPopupCancel(const Value& step) {
  const int id = static_cast<int>(step.AsInt());
  if (id == kSkipQuestion) {
    // The second question is asked only if its step exists; without it, Cancel leaves things as
    // they are and nothing is skipped.
    if (TutorialUI::Step(kSkipConfirm)) TutorialUI::Instance().Show(kSkipConfirm);
  } else if (id == kSkipConfirm) {
    TutorialUI::Instance().Show(kSkipQuestion);
  }
}

// Used both for a skip and for a normal finish; only the flag in the command differs. The local
// state changes in OnResultSkip, after the server has answered, so a failed request does not end
// the tutorial here.
void CLobbyUIManager::ProcessSkip(bool isSkip) {
  CWWWConnect::Instance().Connect(net::lobby::TutorialSuccessText(!MemberHandler::Instance().IsGuest(), isSkip),
                                  &gameObject(), "OnResultSkip", "");
}

// The answer's content is not read: its arrival is enough. Nothing in here tells a skip from a
// finish.
void CLobbyUIManager::OnResultSkip(const std::string&) {
  CUserData::Instance().SetTutorialStatus(false);
  TutorialUI::Instance().Show(kAfterMainTutorial);
  // Mark 1 has to be set before SaveTutorial, which sends the marks as they stand at that moment.
  CUserData::Instance().SetTutorialDone(1);
  SaveTutorial();
  AlertUI::Instance().Show(true);
  // Only starts a request, so the alarm counts arrive after the rest of this method has run.
  RefreshPanel();
  RefreshPlayerStatPanel();
  // MAIN may not be loaded, or its object may lack the component; the top widget is then left out
  // and the rest still holds.
  if (GameObject* main = Panel(LM::MAIN))
    if (auto* panel = main->GetComponent<MainPanel>()) panel->ShowTopWidget();
}

// Only asks the server to start the stage. The battle begins in SuccessGameStart, so the lobby is
// still running when this returns.
void CLobbyUIManager::GameStartDirect(int nStageId) {
  const auto* row = CGameManager::Instance().GameData().dicStageData.Find(nStageId);
  // An unknown stage is logged and no command is sent.
  if (!row) {
    engine::log::Error("lobby", "stage " + std::to_string(nStageId) + " is not in the stage table");
    return;
  }
  // Two dereferences: the lookup gives a pointer to the table's entry, and the entry itself points
  // to the stage.
  const StageInfo& s = **row;
  // Type and bonus go out as the names of their enum values, the mode as a number. Renaming one of
  // those values, or renumbering the levels, changes what the server receives.
  const std::string command = net::stage::DirectStartText({.stageId = s.nId,
                                                           .stamina = s.nStamina,
                                                           .stageType = std::string(EnumName(s.nStageType)),
                                                           .bonusReward = std::string(EnumName(s.nStageBonus)),
                                                           .stageMode = static_cast<int>(s.nStageLevel)});
  CWWWConnect::Instance().Connect(command, &gameObject(), "SuccessGameStart", "");
}

void CLobbyUIManager::SuccessGameStart(const std::string& answer) {
  const auto start = net::stage::ReadStart(answer);
  // An unreadable answer starts no battle: the reason goes to the log, the player gets a general
  // error message and stays in the lobby.
  if (!start) {
    engine::log::Error("lobby", "the stage start answer is unreadable: " + start.error());
    ToastUI::Instance().Show(engine::ui::Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // The drops are passed by address out of this local answer, which lives only until the method
  // returns.
  CGameManager::Instance().GameStart(start->nStageId, start->nCoins, start->nExp, &start->drops, start->nLuckPoint);
}

// Sends the marks and redraws without waiting for the answer, so the lobby shows the local state
// even if the save fails. Callers set their marks first.
void CLobbyUIManager::SaveTutorial() {
  const std::string backup = TutorialBackupText();
  // An empty backup sends no command, but the redraw below still happens.
  if (!backup.empty()) CWWWConnect::Instance().Connect(net::backup::SaveText(backup), &gameObject(), "", "");
  // Right after sending: every widget of the lobby's UI with a tutorial-dependent mark redraws.
  gameObject().BroadcastMessage("RefreshAlert");
}

// The battle controller writes the same list after a battle; one text serves both.
std::string CLobbyUIManager::QuestProgressText() { return CGameController::QuestDataText(); }

void CLobbyUIManager::SaveQuest(GameObject* receiver, const std::string& okMethod, const std::string& cancelMethod,
                                const std::string& completeQuestId) {
  // The list is put into text now, so a quest must be changed before this call to be part of the
  // save; later changes need another one.
  const std::string text = net::quest::SaveText(completeQuestId, QuestProgressText());
  // A caller without a failure method of its own has the refusal's reason told and goes on.
  if (cancelMethod.empty()) CWWWConnect::Instance().ConnectToastingRefusal(text, receiver, okMethod, "");
  else CWWWConnect::Instance().Connect(text, receiver, okMethod, cancelMethod);
}
