/*
 * Drives the title screen's login from consent to the world login. GoFirst shows the consent page
 * when needed, then the guest sign-in runs, the server panel opens, and its start button leads
 * through StartGame to GameStartProcess, which loads the tables and calls
 * MemberHandler::TokenLogin. Steps that resume later, in callbacks or routines, reach other
 * objects through Ref and test it, because the object may be gone by then. A failed sign-in or
 * table load shows a popup whose button calls InitTitle, which logs out.
 */
#include "net/MemberSceneHandler.h"

#include <cstdio>
#include <random>

#include "core/base/AutoAnswer.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/MemberServerPanel.h"
#include "net/account/ConsentPage.h"

// The id is made once and then read back from the secret store, so each later guest sign-in sends
// the same one.
std::string MemberSceneHandler::DeviceId() {
  auto& secrets = engine::SecretStore::Current();
  if (secrets.Has(kDeviceIdKey)) return secrets.Get(kDeviceIdKey);
  // 128 bits of the system's entropy: the game's random source is seedable and may be seeded.
  std::random_device rd;
  std::string text;
  for (int i = 0; i < 4; ++i) {
    // Eight hex digits and the closing zero. The padding keeps leading zeros, so 0x2a becomes
    // "0000002a" and the id is always 32 characters long.
    char word[9];
    std::snprintf(word, sizeof word, "%08x", static_cast<unsigned>(rd()));
    text += word;
  }
  secrets.Set(kDeviceIdKey, text);
  return text;
}

void MemberSceneHandler::Bind(engine::ClassBinder<MemberSceneHandler>& b) {
  b.Method("InitTitle", &MemberSceneHandler::InitTitle);
  b.Method("GoFirst", &MemberSceneHandler::GoFirst);
}

void MemberSceneHandler::Awake() {
  engine::GameObject* root = &gameObject();
  root->transform().SetLocalPosition({0, -300, 0});
  i_labelStatus = layerui::MakeLabel("LoginStatus", root, {0, -170, 0}, 640, 40, 26, 8);
  engine::GameObject* panel = engine::GameObject::Create("ServerPanel", root);
  i_serverPanel = panel->AddComponent<MemberServerPanel>();
  // The panel reports the chosen world key here. It is a child of this object, and the callback
  // holds a plain this.
  i_serverPanel->onStart = [this](int key) { StartGame(key); };
  panel->SetActive(false);
}

// An empty key clears the label without asking for a translation.
void MemberSceneHandler::SetStatus(const std::string& key) {
  if (engine::ui::Label* l = i_labelStatus.Get())
    l->SetText(key.empty() ? std::string() : engine::ui::Localization::Get(key));
}

void MemberSceneHandler::GoFirst() {
  if (MemberServerPanel* p = i_serverPanel.Get()) p->gameObject().SetActive(false);
  SetStatus("INIT_VUX_LOGIN");
  engine::log::Trace("login", "login panel");
  if (ConsentPage::IsConsentNeeded()) {
    engine::log::Trace("login", "consent page");
    engine::Ref<MemberSceneHandler> self(this);
    ConsentPage* page = ConsentPage::Show([self] {
      if (MemberSceneHandler* m = self.Get()) m->CheckLoginType();
    });
    if (tavrik::AutoAnswer::enabled && page) StartRoutine(AutoAccept(engine::Ref<ConsentPage>(page)));
    // The login stops here until the page is accepted; its callback then goes on with
    // CheckLoginType, the same step taken below when no consent is needed.
    return;
  }
  CheckLoginType();
}

// Every stored kind ends in the guest sign-in. A stored 2, for example, only adds a warning, and a
// successful sign-in then overwrites it with 4.
void MemberSceneHandler::CheckLoginType() {
  auto& settings = engine::StoredSettings::Current();
  const int type = settings.GetInt(MemberHandler::kLoginTypeKey, MemberHandler::kLoginTypeGuest);
  if (settings.HasKey(MemberHandler::kLoginTypeKey) && type != MemberHandler::kLoginTypeGuest) {
    // Social sign-in services do not exist on this platform; the account continues as a guest.
    engine::log::Warning("login",
                         "stored sign-in kind " + std::to_string(type) + " is not available, signing in as guest");
  }
  SignInAsGuest();
}

void MemberSceneHandler::SignInAsGuest() {
  engine::Ref<MemberSceneHandler> self(this);
  engine::log::Trace("login", "guest sign-in");
  MemberHandler::Instance().GuestSignIn(DeviceId(), [self](const MemberHandler::SignIn& result) {
    MemberSceneHandler* me = self.Get();
    // The answer can come after this object is gone, and then it is dropped with nothing stored.
    if (!me) return;
    if (!result.ok) {
      engine::log::Warning("login", result.reason);
      ErrorPopupUI::Instance().ShowForce("", engine::ui::Localization::Get("ERROR_01"), 1, &me->gameObject(),
                                         "InitTitle");
      return;
    }
    // The number and token must be stored before the panel opens, because TokenLogin reads them
    // from the secret store once a world is started.
    auto& secrets = engine::SecretStore::Current();
    secrets.Set(kMemberNoKey, std::to_string(result.memberno));
    secrets.Set(kMemberTokenKey, result.token);
    auto& settings = engine::StoredSettings::Current();
    settings.SetInt(MemberHandler::kLoginTypeKey, MemberHandler::kLoginTypeGuest);
    settings.Save();
    engine::log::Trace("login", "signed in as member " + std::to_string(result.memberno));
    me->ShowServerPanel();
  });
}

void MemberSceneHandler::ShowServerPanel() {
  SetStatus("");
  MemberServerPanel* panel = i_serverPanel.Get();
  if (!panel) return;
  panel->gameObject().SetActive(true);
  panel->Refresh();
  if (tavrik::AutoAnswer::enabled) StartRoutine(AutoStart());
}

engine::Routine MemberSceneHandler::AutoAccept(engine::Ref<ConsentPage> page) {
  co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  // The page may have been closed during the delay, so it is looked up again only now.
  if (ConsentPage* p = page.Get()) p->OnClickAccept();
}

engine::Routine MemberSceneHandler::AutoStart() {
  co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  if (MemberServerPanel* panel = i_serverPanel.Get()) panel->StartButton_Clicked();
}

bool MemberSceneHandler::IsServerSelectOpen() const {
  const MemberServerPanel* p = i_serverPanel.Get();
  return p && p->m_bIsSelectPopupOpen;
}

void MemberSceneHandler::CloseServerSelect() {
  if (MemberServerPanel* p = i_serverPanel.Get()) p->CloseButton_Clicked();
}

void MemberSceneHandler::StartGame(int worldKey) {
  // Ignores further presses while a start is running. GameStartProcess clears the flag at both of
  // its exits, and a new exit has to do the same, or the start button stays dead.
  if (m_isProcessing) return;
  m_isProcessing = true;
  StartRoutine(GameStartProcess(worldKey));
}

engine::Routine MemberSceneHandler::GameStartProcess(int worldKey) {
  co_await engine::NextFrame();
  const bool loaded = CGameManager::Instance().ReloadData();
  engine::log::Trace("login", loaded ? "tables loaded" : "tables failed to load");
  if (!loaded) {
    co_await engine::NextFrame();
    ErrorPopupUI::Instance().Show("", engine::ui::Localization::Get("ERROR_DATA_FILE"), 1, &gameObject(), "InitTitle");
    m_isProcessing = false;
    co_return;
  }
  MemberHandler& member = MemberHandler::Instance();
  if (const ServerInfo* world = member.FindServer(worldKey)) {
    // The world is copied, so a later change of the server list does not alter the one in use. It
    // has to be set before TokenLogin, since the queue sends to this world and queues nothing when
    // none is chosen.
    CWWWConnect::m_currentServer = *world;
    member.mServerID = world->nKey;
  }
  member.TokenLogin();
  // Cleared once the request is handed to the queue; the answer arrives later at MemberHandler,
  // not here.
  m_isProcessing = false;
}

// Called by name from the error popups, which is why it is registered in Bind.
void MemberSceneHandler::InitTitle() { CWWWConnect::Instance().LogOut(); }
