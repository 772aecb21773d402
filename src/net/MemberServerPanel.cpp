/*
 * Builds the world choice once in Awake, and Refresh then fills it from MemberHandler's server
 * list. The choice is held only as a world key in m_nSelected, where 0 means no world, and the
 * name and open state are looked up again through FindServer when needed. A row of the list goes
 * through Select before it closes the popup, and the start button stores the key before handing it
 * to onStart.
 */
#include "net/MemberServerPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "net/MemberHandler.h"

using engine::Color;

void MemberServerPanel::Awake() {
  engine::GameObject* root = &gameObject();
  layerui::MakeSprite("ServerPlate", root, {0, 0, 0}, 520, 80, "server_plate", Color::FromBytes(0x22, 0x2a, 0x44), 10);
  i_labelServer = layerui::MakeLabel("ServerName", root, {-60, 0, 0}, 360, 60, 30, 11);
  layerui::MakeButton(
      "ChangeButton", root, {190, 0, 0}, 120, 64, "▼", [this] { OpenSelectPopup(); }, nullptr, 12);
  layerui::MakeButton(
      "StartButton", root, {0, -130, 0}, 360, 96, "GAME START", [this] { StartButton_Clicked(); }, nullptr, 12);

  engine::GameObject* popup = engine::GameObject::Create("SelectPopup", root);
  // The popup sits 300 above the panel's origin, and the shade's own -300 cancels that (300 - 300
  // = 0), so the shade stays centred on the panel.
  popup->transform().SetLocalPosition({0, 300, 0});
  // The world list lies over a shade that keeps the title behind it from showing through.
  layerui::MakeSprite("Shade", popup, {0, -300, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 0.7f), 29)
      ->SetTouchable(true);
  engine::ui::Sprite* back = layerui::MakeSprite("PopupBack", popup, {0, 0, 0}, 600, 640, "popup_back",
                                                 Color::FromBytes(0x10, 0x12, 0x20), 30);
  back->SetTouchable(true);
  layerui::MakeButton(
      "CloseButton", popup, {250, 280, 0}, 72, 64, "X", [this] { CloseButton_Clicked(); }, nullptr, 33);
  i_objSelectList = engine::GameObject::Create("List", popup);
  popup->SetActive(false);
  i_objSelectPopup = popup;
}

void MemberServerPanel::Refresh() {
  const MemberHandler& member = MemberHandler::Instance();
  const int last = engine::StoredSettings::Current().GetInt(kLastServerKey, 0);
  const ServerInfo* preferred = member.PreferredServer(last);
  // With no preferred world the key becomes 0, which empties the name label and makes
  // StartButton_Clicked refuse.
  m_nSelected = preferred ? preferred->nKey : 0;
  ShowSelected();

  engine::GameObject* list = i_objSelectList.Get();
  if (!list) return;
  // Rows of an earlier Refresh go first. The loop walks a copy of the child list, so destroying a
  // row cannot disturb the iteration.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(list->transform().children()))
    engine::GameObject::Destroy(child);
  float y = 200.0f;
  for (const ServerInfo& server : member.servers()) {
    // The callback captures this copy of the key, so a row holds no reference into the server list
    // once the loop has ended.
    const int key = server.nKey;
    engine::ui::Label* caption = nullptr;
    engine::ui::Button* button = layerui::MakeButton(
        "Server", list, {0, y, 0}, 480, 64, "",
        [this, key] {
          if (Select(key)) CloseButton_Clicked();
        },
        &caption, 34);
    caption->SetPlayerText(server.strName);
    if (!server.IsOpen()) {
      button->SetEnabled(false);
      caption->SetColor(Color::FromBytes(0x80, 0x80, 0x80));
    }
    // Rows are 64 high and 76 apart, which leaves a gap of 12: y runs 200, 124, 48 and so on.
    y -= 76.0f;
  }
}

bool MemberServerPanel::Select(int key) {
  const ServerInfo* server = MemberHandler::Instance().FindServer(key);
  // The open state is checked here as well as on the row's button, so a direct call cannot choose
  // a closed world either.
  if (!server || !server->IsOpen()) return false;
  m_nSelected = key;
  ShowSelected();
  return true;
}

void MemberServerPanel::ShowSelected() {
  engine::ui::Label* label = i_labelServer.Get();
  if (!label) return;
  const ServerInfo* server = MemberHandler::Instance().FindServer(m_nSelected);
  // A world name comes from the server list: shown as plain text, never as colour marks.
  label->SetPlayerText(server ? server->strName : std::string());
}

void MemberServerPanel::OpenSelectPopup() {
  m_bIsSelectPopupOpen = true;
  if (engine::GameObject* p = i_objSelectPopup.Get()) p->SetActive(true);
}

void MemberServerPanel::CloseButton_Clicked() {
  m_bIsSelectPopupOpen = false;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (engine::GameObject* p = i_objSelectPopup.Get()) p->SetActive(false);
}

void MemberServerPanel::StartButton_Clicked() {
  if (m_bIsSelectPopupOpen) return;
  if (!m_nSelected) {
    engine::log::Warning("login", "no open world to start on");
    return;
  }
  // Saved before onStart runs, so the next Refresh can preselect this world even if the start
  // fails later.
  engine::StoredSettings::Current().SetInt(kLastServerKey, m_nSelected);
  engine::StoredSettings::Current().Save();
  if (onStart) onStart(m_nSelected);
}
