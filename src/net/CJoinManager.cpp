/*
 * Builds the naming page in code and carries one name from the text field to the world server. OK
 * trims and checks the name, then queues the join command on CWWWConnect, whose answer comes back
 * by method name to SuccessJoin or FailJoin. m_isSending spans that round trip and blocks a second
 * send until either answer method clears it. Local and server refusals both go through Refuse,
 * which leaves the page open for another try.
 */
#include "net/CJoinManager.h"

#include "core/base/AutoAnswer.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/routines/Routine.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/NetHooks.h"
#include "net/account/NameRules.h"
#include "net/commands/AccountCommands.h"

using namespace engine;
using namespace engine::ui;

void CJoinManager::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), 0.0f);
  GameObject* root = &cam->gameObject();
  layerui::MakeSprite("Background", root, {0, 0, 0}, 720, 1280, "join_bg", Color::FromBytes(0x18, 0x1b, 0x2b), 0)
      ->SetType(SpriteType::Simple);

  i_objJoinPanel = &layerui::MakeSprite("JoinPanel", root, {0, 0, 0}, 620, 460, "popup_frame",
                                        Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                        ->gameObject();
  layerui::MakeLabel("Title", i_objJoinPanel, {0, 180, 0}, 560, 60, 36, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("JOIN_TITLE"));
  layerui::MakeLabel("Desc", i_objJoinPanel, {0, 100, 0}, 560, 80, 26, 12)->SetText(Localization::Get("JOIN_DESC"));

  Sprite* field = layerui::MakeSprite("NameField", i_objJoinPanel, {0, -10, 0}, 480, 80, "input_field",
                                      Color::FromBytes(0x10, 0x12, 0x1c), 11);
  i_labelName = layerui::MakeLabel("Name", &field->gameObject(), {0, 0, 0}, 460, 64, 32, 12);
  i_inputName = field->gameObject().AddComponent<TextInput>();
  i_inputName->defaultText = Localization::Get("JOIN_NAME_HINT");
  i_inputName->characterLimit = 24;  // typing room; the rules decide what is sent
  i_inputName->SetLabel(i_labelName);
  // Submitting the field takes the same path as the OK button, but by method name, so OnClickJoin
  // has to stay registered in Bind.
  i_inputName->onSubmit.push_back(Callback::ByName(&gameObject(), "OnClickJoin"));
  // Characters the world's language does not take are dropped as they are typed.
  i_inputName->onChange.push_back(Callback::Of([this] {
    // The language is read at each change, so the filter follows whichever server is current at
    // that moment.
    i_inputName->SetValue(account::FilterTyped(i_inputName->value(), CWWWConnect::m_currentServer.strLanguage));
  }));

  layerui::MakeButton("Ok", i_objJoinPanel, {0, -160, 0}, 260, 84, Localization::Get("BASIC_OK"),
                      [this] { OnClickJoin(); });
  i_objJoinPanel->SetActive(false);
}

void CJoinManager::Start() {
  const auto& hasTutorialOverlay = NetHooks::Current().hasTutorialOverlay;
  // An unset hook counts as no overlay and the page opens at once. When an overlay is reported,
  // the page stays hidden until ShowJoinPanel is called.
  if (!hasTutorialOverlay || !hasTutorialOverlay()) ShowJoinPanel();
}

bool CJoinManager::IsPanelShown() const { return i_objJoinPanel && i_objJoinPanel->activeSelf(); }

void CJoinManager::ShowJoinPanel() {
  i_objJoinPanel->SetActive(true);
  i_inputName->SetValue("");
  i_inputName->SetSelected(true);
  m_strLastError.clear();
  if (tavrik::AutoAnswer::enabled) StartRoutine(CO_AutoName());
}

engine::Routine CJoinManager::CO_AutoName() {
  co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  // A name of the member number is free on its world and passes every language's rules.
  i_inputName->SetValue("Guest" + std::to_string(CUserData::Instance().userInfoData.nUserId));
  engine::log::Trace("join", "name entered");
  // Takes the normal OK path, so the generated name is still checked and a refusal still shows its
  // toast.
  OnClickJoin();
}

std::string CJoinManager::JoinCommand(const std::string& name) { return net::account::JoinText(name); }

void CJoinManager::Refuse(const std::string& key) {
  m_strLastError = key;
  ToastUI::Instance().Show(Localization::Get(key));
}

void CJoinManager::OnClickJoin() {
  // The method can be called by name as well as by the button, so a hidden page has to ignore it
  // too.
  if (m_isSending || !IsPanelShown()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string name = account::TrimName(i_inputName->value());
  const std::string broken = account::CheckName(name, CWWWConnect::m_currentServer.strLanguage);
  if (!broken.empty()) {
    Refuse(broken);
    return;
  }
  if (!CWWWConnect::m_currentServer.IsSet()) {  // the queue would take nothing: no answer would come
    Refuse("ERROR_NOT_READY");
    return;
  }
  m_strLastError.clear();
  // Set only after both checks have passed, because only an answer clears it. Set any earlier, a
  // refused name would leave the OK button dead.
  m_isSending = true;
  CWWWConnect::Instance().Connect(JoinCommand(name), &gameObject(), "SuccessJoin", "FailJoin");
}

void CJoinManager::SuccessJoin(const std::string&) {
  m_isSending = false;
  i_objJoinPanel->SetActive(false);
  // The hook, when set, replaces the default token login; the two never both run.
  if (const auto& tokenLogin = NetHooks::Current().tokenLogin) tokenLogin();
  else MemberHandler::Instance().TokenLogin();
}

void CJoinManager::FailJoin(const std::string& strAnswer) {
  m_isSending = false;
  const std::string reason = CWWWConnect::ReasonOf(strAnswer);
  // ReasonOf gives an empty text when the answer is not a JSON object or has no text reason, and
  // the unknown-error key stands in for it.
  Refuse(reason.empty() ? "SERVERERROR_UNKNOWN" : reason);
}

void RegisterJoinScene(SceneManager& scenes) {
  scenes.Register(CJoinManager::kSceneName, [] {
    GameObject* manager = GameObject::Create(CJoinManager::kObjectName);
    manager->AddComponent<CJoinManager>();
  });
}
