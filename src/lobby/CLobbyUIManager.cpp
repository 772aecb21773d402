#include "lobby/CLobbyUIManager.h"

#include <algorithm>

#include <string>

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/LoadingUI.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/VirtualScreen.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyCameraManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/LobbyPanel.h"
#include "lobby/OptionPanel.h"
#include "lobby/PlaceholderPanel.h"
#include "lobby/PlayerStatPanel.h"
#include "net/CWWWConnect.h"
#include "net/commands/LobbyCommands.h"

using namespace engine;
using namespace engine::ui;

void CLobbyUIManager::Bind(ClassBinder<CLobbyUIManager>& b) {
  b.Method("ShowPanel", &CLobbyUIManager::ShowPanelByNumber);
  b.Method("ClosePanel", &CLobbyUIManager::ClosePanel);
  b.Method("CompleteClearList", &CLobbyUIManager::CompleteClearList);
  b.Method("RefreshPanel", &CLobbyUIManager::RefreshPanel);
  b.Method("CompleteRefreshPanel", &CLobbyUIManager::CompleteRefreshPanel);
  b.Method("RefreshPlayerStatPanel", &CLobbyUIManager::RefreshPlayerStatPanel);
  b.Method("RefreshTargetPanel", &CLobbyUIManager::RefreshTargetPanel);
  b.Method("CheckPopup", &CLobbyUIManager::CheckPopup);
  b.Method("CheckAccountGuest", &CLobbyUIManager::CheckAccountGuest);
  b.Method("TavrikLogin", &CLobbyUIManager::TavrikLogin);
  b.Method("InitScene", &CLobbyUIManager::InitScene);
  b.Method("LogoutComplete", &CLobbyUIManager::LogoutComplete);
  b.Method("GoToMessage", &CLobbyUIManager::GoToMessage);
  b.Method("GoToTempleGacha", &CLobbyUIManager::GoToTempleGacha);
  BindTutorial(b);
}

CLobbyUIManager* CLobbyUIManager::Find() {
  GameObject* o = GameObject::Find(kObjectName);
  return o ? o->GetComponent<CLobbyUIManager>() : nullptr;
}

namespace {

bool IsMode(LobbyMenu m) { return static_cast<int>(m) >= 0 && static_cast<int>(m) < CLobbyUIManager::kPanelCount; }

// Sets the side a panel's moving tweens start from (entrance) or end at (exit).
void AimMoves(GameObject* panel, int group, float x, bool setStart) {
  for (UITweener* t : UITweener::Under(panel, group, true)) {
    if (auto* move = dynamic_cast<TweenPosition*>(t)) {
      if (setStart) move->from = Vec3{x, 0, 0};
      else move->to = Vec3{x, 0, 0};
    }
  }
}

// A panel that is shown plays no exit slide. One armed while the panel was switched off (a
// base change turns the map off before the leaving panel's exit is played) would otherwise run
// against the entrance, and on a frame that ends both it would leave the panel where the exit
// ends, off the screen.
void StopExits(GameObject& panel) {
  for (UITweener* t : UITweener::Under(&panel, LobbyPanel::kExitGroup, true)) t->SetEnabled(false);
}

}  // namespace

// --- Creation and start ---

void CLobbyUIManager::Awake() {
  // The common layers the lobby screens use, ready before the first panel.
  PopupUI::Instance().Init();
  LobbyHooks::Current().neighbours.QuestPopupUI().Init();
  ErrorPopupUI::Instance().Init();
  LobbyHooks::Current().neighbours.ShopUI().Init();

  // The lobby's widget tree: the camera every panel sits under, the background, the parent of
  // the loaded panels, the player header and the cover.
  GameObject* cameraObject = GameObject::Find(kCameraName);
  if (!cameraObject) {
    cameraObject = GameObject::Create(kCameraName);
    layerui::MakeCamera(cameraObject, 0.0f);
  }
  m_rootCamera = cameraObject->GetComponentInChildren<UICamera>(true);
  i_uiCamera = m_rootCamera.Get();
  // The switch lock's cover is placed at the lobby camera's depth by a camera of its own that
  // draws nothing and stays off.
  GameObject* lock = GameObject::Create("LobbySwitchLock", &gameObject());
  m_lockCamera = layerui::MakeCamera(lock, i_uiCamera ? i_uiCamera->depth() : 0.0f);
  if (UICamera* c = m_lockCamera.Get()) {
    c->SetEventMask(0);
    c->gameObject().SetActive(false);
  }
  GameObject* top = i_uiCamera ? &i_uiCamera->gameObject() : cameraObject;

  Sprite* bg = layerui::MakeSprite("LobbyBG", top, {0, 0, 0}, 2400, 2400, "lobby_bg",
                                   Color::FromBytes(0x22, 0x2a, 0x3a), 0);
  bg->SetType(SpriteType::Simple);
  bg->SetTouchable(true);  // drags on the background move the lobby's 3D camera
  i_objBGPanel = &bg->gameObject();
  GameObject* worldCamera = GameObject::Create("LobbyWorldCamera", &gameObject());
  worldCamera->transform().SetLocalPosition({0, CLobbyCameraManager::HeightAt(-60.0f), -60.0f});
  auto* drag = i_objBGPanel->AddComponent<CLobbyCameraManager>();
  drag->i_objCamera = worldCamera;
  drag->SavePosition();
  i_objRoot = GameObject::Create("PanelRoot", top);
  if (!GameObject::Find(PlayerStatPanel::kObjectName)) {
    i_objPlayerStatPanel = GameObject::Create(PlayerStatPanel::kObjectName, top);
    i_objPlayerStatPanel->AddComponent<PlayerStatPanel>();
  } else {
    i_objPlayerStatPanel = GameObject::Find(PlayerStatPanel::kObjectName);
  }

  i_spriteBlack = layerui::MakeSprite("BlackPanel", top, {0, 0, 0}, 2400, 2400, "black_cover", Color::Black(), 200);
  i_spriteBlack->SetType(SpriteType::Simple);
  i_spriteBlack->SetTouchable(true);  // the cover takes the touches meant for what it hides
  i_objBlackPanel = &i_spriteBlack->gameObject();
  // The cover is a panel of its own above every panel the screens hold (their lists and clipped
  // strips order by their panels' depths, not by the cover's sprite depth), so nothing of a
  // screen shows through it while it is up.
  i_objBlackPanel->AddComponent<engine::ui::Panel>()->SetDepth(kCoverDepth);
  for (int group : {9, 10}) {
    auto* fade = i_objBlackPanel->AddComponent<TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.5f;
    fade->tweenGroup = group;
    fade->SetEnabled(false);
  }

  i_objMenuScenes[kSlotCount - 1] = i_objBGPanel;
  for (auto& slot : i_objMenuScenes)
    if (GameObject* o = slot.Get(); o && o != i_objBGPanel) o->SetActive(false);

  const LobbyMenu next = CGameManager::Instance().m_nNextMenu;
  i_objBGPanel->SetActive(GetBasePanelName(next) != LobbyMenu::WORLD);
  i_objBlackPanel->SetActive(true);
  // The cover is black for every first panel, the main screen's too: the screens under it are
  // dark, and a white cover held for the entrance flashed the whole screen white for a second
  // after the scene change's black fade.
  i_spriteBlack->SetColor(Color::Black());
}

void CLobbyUIManager::Start() {
  m_menuHistory = {LobbyMenu::NONE};
  EnableCollision(false);
  m_nCurrentMenu = LobbyMenu::NONE;
  m_isFirstPanel = true;
  SetSwitchFlag(true);

  CSoundManager::Instance().SetOption();
  CSoundManager::Instance().PlayBGM("Main_Bgm", true);

  const UserInfo& user = CUserData::Instance().userInfoData;
  const std::string name = user.strRealName.empty() ? ColorMarks::Strip(user.strName) : user.strRealName;
  log::Trace("lobby", "arrived as " + name + " on world " + std::to_string(CWWWConnect::m_currentServer.nKey));
  LoadingEnd();
}

void CLobbyUIManager::OnDestroy() { ModalLayerRules::EnableUiCollision(m_lockCamera.Get(), m_switchCover, true); }

void CLobbyUIManager::LoadingEnd() {
  CGameManager& gm = CGameManager::Instance();
  if (gm.m_nNextMenu == LobbyMenu::STAGE_INFO) {
    if (const auto* row = gm.GameData().dicStageData.Find(gm.m_nTargetStage)) {
      m_returnStage = **row;
      m_selectStageInfo = &m_returnStage;
      const StageType type = m_returnStage.nStageType;
      if (type == StageType::SPECIAL || type == StageType::EVENT || type == StageType::DAILY) {
        m_menuHistory.push_back(LobbyMenu::SPECIAL_STAGE);
      } else {
        m_menuHistory.push_back(LobbyMenu::DUNGEON);
        m_menuHistory.push_back(LobbyMenu::NORMAL_STAGE);
        gm.m_nFirstClearStageId = 0;
      }
    } else {
      log::Warning("lobby", "the stage " + std::to_string(gm.m_nTargetStage) + " of the battle return is unknown");
    }
    gm.m_nTargetStage = 0;
  }
  ShowPanel(gm.m_nNextMenu, {}, {}, false);
  CGameManager::SetScreenTimeout();
}

// --- Opening panels ---

void CLobbyUIManager::ShowPanelByNumber(int menu) {
  if (menu < 0 || menu >= kPanelCount) {
    log::Warning("lobby", "no panel " + std::to_string(menu));
    return;
  }
  ShowPanel(static_cast<LobbyMenu>(menu));
}

void CLobbyUIManager::ShowPanel(LobbyMenu menu, const std::string& method, const Value& param, bool isBack) {
  const bool staged = menu == LobbyMenu::DUNGEON || menu == LobbyMenu::NORMAL_STAGE ||
                      menu == LobbyMenu::SPECIAL_STAGE || menu == LobbyMenu::MEMORY_INFO;
  if (staged && !CUserData::Instance().userInfoData.isClearList) {
    // The later call's arguments win; each answer continues with what is kept then.
    m_menu = menu;
    m_strMethod = method;
    m_Param = param;
    m_isBack = isBack;
    CWWWConnect::Instance().Connect(net::lobby::ClearListText(), &gameObject(), "CompleteClearList", "");
    return;
  }
  MovePanel(menu, method, param, isBack);
}

void CLobbyUIManager::CompleteClearList(const std::string&) { MovePanel(m_menu, m_strMethod, m_Param, m_isBack); }

void CLobbyUIManager::MovePanel(LobbyMenu menu, const std::string& method, const Value& param, bool isBack) {
  if (m_isPanelSwitch && !m_isFirstPanel) return;
  if (!IsMode(menu)) {
    log::Warning(std::string("lobby: ") + lobby::MenuName(menu) + " is not a panel");
    return;
  }
  IsPanelSwitch(true);
  m_nSwitchTarget = menu;
  const LobbyMenu current = m_nCurrentMenu;
  const LobbyMenu base = GetBasePanelName(menu);
  if (base != m_nCurrentBase) {
    m_isForward = menu < current;
    if (current != LobbyMenu::NONE && !isBack) m_menuHistory.push_back(current);
    StartRoutine(BaseChange(base, current, menu, method, param));
  } else if (menu == current) {
    if (GameObject* p = Panel(menu)) p->SetActive(true);
    EnableCollision(true);
    SetSwitchFlag(false);
    if (!method.empty()) SendToPanel(menu, method, param, true);
    if (i_objPlayerStatPanel) i_objPlayerStatPanel->SendMessage("SetMainTabButton");
  } else {
    m_isForward = menu < current;
    if (!isBack) {
      if (current == LobbyMenu::NONE) {
        ShowNextPanel(menu, method, param);
        RefreshPlayerStatPanel();
        return;
      }
      m_menuHistory.push_back(current);
    }
    if (current != LobbyMenu::NONE) SendToPanel(current, "OnClose", {}, false);
    ShowNextPanel(menu, method, param);
  }
  RefreshPlayerStatPanel();
}

Routine CLobbyUIManager::BaseChange(LobbyMenu base, LobbyMenu from, LobbyMenu menu, std::string method, Value param) {
  co_await WaitSeconds(kBaseChangeWait);
  if (from != LobbyMenu::NONE) SendToPanel(from, "OnClose", {}, false);
  if (base == LobbyMenu::WORLD) {
    i_objBGPanel->SetActive(false);
  } else {
    i_objBGPanel->SetActive(true);
    if (GameObject* dungeon = Panel(LobbyMenu::DUNGEON); dungeon && dungeon->activeSelf()) dungeon->SetActive(false);
  }
  CSoundManager::Instance().PlayBGM("Main_Bgm", true);
  ShowNextPanel(menu, method, param);
  m_nCurrentBase = base;
}

float CLobbyUIManager::SlideDistance() {
  // The panel's half width (360) and a margin past the screen's edge.
  return std::max(kSlideDistance, engine::render::CurrentScreen().width * 0.5f + 400.0f);
}

void CLobbyUIManager::ShowNextPanel(LobbyMenu menu, const std::string& method, const Value& param) {
  const bool loaded = CheckPanel(menu);
  const LobbyMenu current = m_nCurrentMenu;
  if (current == LobbyMenu::MAIN) {
    if (GameObject* main = Panel(LobbyMenu::MAIN)) main->SendMessage("HideMenuEffect");
  } else if (current == LobbyMenu::NONE) {
    StartRoutine(LoadPanel(menu, method, param));
    return;
  }
  GameObject* old = Panel(current);
  bool finishSet = false;
  if (old) {
    AimMoves(old, LobbyPanel::kExitGroup, m_isForward ? SlideDistance() : -SlideDistance(), false);
    const auto exits = UITweener::Under(old, LobbyPanel::kExitGroup, true);
    UITweener::PlayAll(old, true, LobbyPanel::kExitGroup, true);
    if (!exits.empty() && current != LobbyMenu::DUNGEON) {
      Ref<GameObject> oldRef(old);
      Ref<CLobbyUIManager> self(this);
      exits.front()->onFinished.clear();
      exits.front()->AddOnFinished([oldRef, self, loaded, menu, method, param] {
        if (GameObject* o = oldRef.Get()) o->SetActive(false);
        if (CLobbyUIManager* m = self.Get(); m && !loaded) m->StartRoutine(m->LoadPanel(menu, method, param));
      });
      finishSet = true;
    }
  }
  if (finishSet) {
    if (loaded) ShowNextPanelStep2(menu, method, param);
    return;
  }
  if (loaded) ShowNextPanelStep2(menu, method, param);
  else StartRoutine(LoadPanel(menu, method, param));
}

Routine CLobbyUIManager::LoadPanel(LobbyMenu menu, std::string method, Value param) {
  LoadingUI::Instance().Show();
  if (menu == LobbyMenu::NORMAL_STAGE && !CheckPanel(LobbyMenu::DUNGEON)) {
    co_await NextFrame();
    MakePanel(LobbyMenu::DUNGEON);
  }
  // Panels are built in code; the frame they take stands for the asynchronous load.
  co_await NextFrame();
  MakePanel(menu);
  LoadingUI::Instance().Hide();
  ShowNextPanelStep2(menu, method, param);
}

GameObject* CLobbyUIManager::MakePanel(LobbyMenu menu) {
  if (GameObject* have = Panel(menu)) return have;
  GameObject* panel = nullptr;
  const auto& builders = LobbyHooks::Current().panels;
  if (auto it = builders.find(menu); it != builders.end() && it->second) panel = it->second(*i_objRoot);
  if (!panel && menu == LobbyMenu::OPTION) panel = OptionPanel::Make(*i_objRoot);
  if (!panel) panel = PlaceholderPanel::Make(*i_objRoot, menu);
  panel->SetActive(false);
  i_objMenuScenes[static_cast<int>(menu)] = panel;
  return panel;
}

void CLobbyUIManager::ShowNextPanelStep2(LobbyMenu menu, const std::string& method, const Value& param) {
  GameObject* panel = Panel(menu);
  if (!panel) return;
  StopExits(*panel);
  panel->SetActive(true);
  if (GetBasePanelName(menu) == LobbyMenu::WORLD) {
    if (GameObject* dungeon = Panel(LobbyMenu::DUNGEON); dungeon && !dungeon->activeSelf()) {
      StopExits(*dungeon);
      dungeon->SetActive(true);
      // The map waits out of view beside the stage list, past the edge of a wide screen too.
      AimMoves(dungeon, LobbyPanel::kEntranceGroup, SlideDistance(), true);
      UITweener::ResetAll(dungeon, LobbyPanel::kEntranceGroup);
    }
  }
  if (!m_isFirstPanel) {
    AimMoves(panel, LobbyPanel::kEntranceGroup, m_isForward ? -SlideDistance() : SlideDistance(), true);
    UITweener::ResetAll(panel, LobbyPanel::kEntranceGroup);
  }
  m_nCurrentMenu = menu;
  SendToPanel(menu, method.empty() ? std::string("OnActive") : method, param, false);
  if (menu == LobbyMenu::MAZE_INFO) CSoundManager::Instance().PlayBGM("Maze_Bgm", true);
  if (i_objPlayerStatPanel) i_objPlayerStatPanel->SendMessage("SetMainTabButton");
}

void CLobbyUIManager::SendToPanel(LobbyMenu menu, const std::string& method, const Value& param, bool requireReceiver) {
  GameObject* panel = Panel(menu);
  if (!panel) return;
  if (panel->SendMessage(method, param)) return;
  // The placeholder answers every message: it records it and keeps the contract.
  if (auto* placeholder = panel->GetComponent<PlaceholderPanel>()) {
    placeholder->Receive(method, param);
    return;
  }
  if (requireReceiver) log::Error("lobby", "the panel " + panel->name() + " has no method " + method);
}

// --- Back ---

void CLobbyUIManager::ClosePanel() {
  if (m_isPanelSwitch) return;
  // An empty history reads as its bottom entry, so MAIN opens; the stack is never popped empty.
  LobbyMenu top = LobbyMenu::NONE;
  if (!m_menuHistory.empty()) {
    top = m_menuHistory.back();
    m_menuHistory.pop_back();
  }
  LobbyMenu target = top;
  if (top == LobbyMenu::NONE) {
    target = LobbyMenu::MAIN;
    if (m_nCurrentMenu == LobbyMenu::RAID_INFO || m_nCurrentMenu == LobbyMenu::GUILD_WAR_INFO) {
      m_menuHistory.push_back(LobbyMenu::NONE);
      target = LobbyMenu::GUILD;
    }
  }
  ShowPanel(target, {}, {}, true);
}

// --- Switch lock, input and cover ---

void CLobbyUIManager::IsPanelSwitch(bool on) {
  EnableCollision(!on);
  m_isPanelSwitch = on;
}

void CLobbyUIManager::EnableCollision(bool on) {
  // The lobby's input goes off as a cover of the counted input guard, like an overlay's: an
  // overlay opened meanwhile adds its own cover, so a finished switch never frees input that
  // the overlay holds.
  if (on) {
    ModalLayerRules::EnableUiCollision(m_lockCamera.Get(), m_switchCover, true);
  } else if (!m_switchCover.holding) {
    ModalLayerRules::EnableUiCollision(m_lockCamera.Get(), m_switchCover, false);
  }
}

LobbyMenu CLobbyUIManager::GetBasePanelName(LobbyMenu menu) {
  switch (menu) {
    case LobbyMenu::DUNGEON:
    case LobbyMenu::NORMAL_STAGE: return LobbyMenu::WORLD;
    case LobbyMenu::SPECIAL_STAGE:
    case LobbyMenu::STAGE_INFO:
    case LobbyMenu::INFINITY_INFO:
    case LobbyMenu::PVP_INFO:
    case LobbyMenu::ARENA_INFO:
    case LobbyMenu::GUILD_WAR_INFO:
    case LobbyMenu::MAZE_INFO:
    case LobbyMenu::FMATCH_INFO:
    case LobbyMenu::AWAR_INFO:
    case LobbyMenu::TRIAL_INFO:
    case LobbyMenu::RAID_INFO:
    case LobbyMenu::MEMORY_INFO:
    case LobbyMenu::SKY_ARENA_INFO:
    case LobbyMenu::EVENT_ARENA_INFO:
    case LobbyMenu::TEST_ARENA_INFO: return LobbyMenu::READY;
    default: return LobbyMenu::LOBBY;
  }
}

bool CLobbyUIManager::CheckPanel(LobbyMenu menu) const { return Panel(menu) != nullptr; }

GameObject* CLobbyUIManager::Panel(LobbyMenu menu) const {
  const int i = static_cast<int>(menu);
  if (i < 0 || i >= kSlotCount) return nullptr;
  return i_objMenuScenes[i].Get();
}

void CLobbyUIManager::SetBlackPanel(bool play) {
  if (!i_objBlackPanel) return;
  i_objBlackPanel->SetActive(true);
  Ref<GameObject> cover(i_objBlackPanel);
  for (UITweener* t : UITweener::Under(i_objBlackPanel, 10, true)) {
    t->onFinished.clear();
    t->AddOnFinished([cover] {
      if (GameObject* o = cover.Get()) o->SetActive(false);
    });
    if (play) t->PlayForward();
    else {
      t->SetEnabled(false);
      t->ResetToBeginning();
    }
  }
}

void CLobbyUIManager::ShowBlackPanel() {
  if (!i_objBlackPanel) return;
  i_objBlackPanel->SetActive(true);
  Ref<GameObject> cover(i_objBlackPanel);
  for (UITweener* t : UITweener::Under(i_objBlackPanel, 9, true)) {
    t->onFinished.clear();
    t->AddOnFinished([cover] {
      if (GameObject* o = cover.Get()) o->SetActive(false);
    });
  }
  UITweener::PlayAll(i_objBlackPanel, true, 9, true);
}

void CLobbyUIManager::RefreshTargetPanel() {
  auto activeLoaded = [this](LobbyMenu m) {
    GameObject* p = Panel(m);
    return p && p->activeInHierarchy() ? p : nullptr;
  };
  if (GameObject* d = activeLoaded(LobbyMenu::DUNGEON)) d->SendMessage("OnRefresh");
  else if (GameObject* s = activeLoaded(LobbyMenu::SPECIAL_STAGE)) s->SendMessage("OnRefresh");
  if (GameObject* n = activeLoaded(LobbyMenu::NORMAL_STAGE)) n->SendMessage("OnRefresh");
}

void CLobbyUIManager::RefreshPlayerStatPanel() {
  if (i_objPlayerStatPanel) i_objPlayerStatPanel->SendMessage("SetPlayerStat", {}, true);
}

void CLobbyUIManager::CheckPopup() {
  if (i_objPlayerStatPanel) i_objPlayerStatPanel->SendMessage("CheckPopup");
}
