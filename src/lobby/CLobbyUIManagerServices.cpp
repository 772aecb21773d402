// The lobby manager's smaller services: the red-dot alarm refresh, the bottom menu buttons,
// the results of opened reward boxes, the guest prompt and the logout entries.
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/LoadingUI.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "lobby/AlarmAnswer.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/services/CSDKManager.h"

using namespace engine;

// The alarm answer shared by the lobby manager and the header: mail, missions, the guild quest
// and the reward-event list go into the player model.
void ApplyAlarmAnswer(const net::lobby::AlarmAnswer& answer, CLobbyUIManager* manager) {
  // The counts and the reward-event list are written here, but no widget is redrawn; a caller that
  // wants the new marks on screen sends its refresh messages after this returns.
  CUserData& user = CUserData::Instance();
  // A key the answer leaves out leaves its count as it was.
  if (answer.newMessage) user.SetNewMessageCount(*answer.newMessage);
  if (answer.subMission) user.SetMissionClearCount(*answer.subMission, false);
  if (answer.dailyMission) user.SetDailyMissionCount(answer.dailyMission->first, answer.dailyMission->second);
  // The quest counts as new only when it is not 0 and differs from the number stored under
  // "GUILD_QUEST". With 5 stored, an answer of 7 is new, while 5 or 0 is not; with nothing stored
  // the comparison is against 0.
  if (answer.guildQuest) {
    const int quest = *answer.guildQuest;
    const bool isNew = quest != 0 && quest != StoredSettings::Current().GetInt("GUILD_QUEST", 0);
    user.SetGuildQuestInfo(isNew, quest);
  }
  // Without a manager the event list is skipped, while the counts above are still applied.
  if (answer.mainEvent && manager) manager->ShowCheckMainEvent(*answer.mainEvent);
}

// Only sends the request. The answer comes back by method name to CompleteRefreshPanel, so the
// counts are still the old ones when this returns.
void CLobbyUIManager::RefreshPanel() {
  CWWWConnect::Instance().Connect(net::lobby::AlarmText(), &gameObject(), "CompleteRefreshPanel", "");
}

void CLobbyUIManager::CompleteRefreshPanel(const std::string& answer) {
  const auto alarm = net::lobby::ReadAlarm(answer);
  // An unreadable answer leaves the player model and the marks on screen as they were.
  if (!alarm) {
    log::Warning("lobby", "the alarm answer is unreadable: " + alarm.error());
    return;
  }
  // The model must be filled before the messages below go out, since they ask the open panel and
  // the header to redraw from it.
  ApplyAlarmAnswer(*alarm, this);
  if (m_nCurrentMenu != LobbyMenu::NONE)
    if (GameObject* p = Panel(m_nCurrentMenu)) p->SendMessage("OnRefresh");
  if (i_objPlayerStatPanel) i_objPlayerStatPanel->SendMessage("SetMainButtonAlert", {}, true);
}

// Replaces the whole list: an empty one clears the earlier events, whereas an answer without the
// key never gets here and keeps them.
void CLobbyUIManager::ShowCheckMainEvent(const std::vector<int>& eventIds) {
  CUserData::Instance().userInfoData.rewardEventList = eventIds;
}

// The menu travels as its number, because the message goes by name to whatever component on the
// MAIN panel handles it. Nothing happens while MAIN is not loaded.
void CLobbyUIManager::LobbyMenuSpin(LobbyMenu menu) {
  if (GameObject* main = Panel(LobbyMenu::MAIN)) main->SendMessage("ShowModeSpin", static_cast<int>(menu));
}

void CLobbyUIManager::OnClickMenuButton(GameObject* button) {
  if (CUserData::Instance().userInfoData.isTutorial) {
    // The main tutorial keeps the bottom menu closed; the refused press is said, not dropped.
    log::Info("lobby", "menu " + (button ? button->name() : std::string("?")) + " waits until the tutorial ends");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Tested after the click sound, so a press during a panel slide is heard but starts no second
  // switch.
  if (m_isPanelSwitch || !button) return;
  struct Entry {
    int number;
    LobbyMenu menu;
    int level;
  };
  // Maps the number in a button object's name to its menu and the player level it needs, 0 meaning
  // no level check. A button named "12" opens RANKING if CheckUserLevel(10) passes. A number
  // without a row, such as 5, runs through the loop and opens nothing.
  static constexpr Entry kButtons[] = {
      {1, LobbyMenu::MAIN, 0},        {2, LobbyMenu::TEAM, 0},      {3, LobbyMenu::SHOP, 0},
      {4, LobbyMenu::MISSION, 0},     {6, LobbyMenu::OPTION, 0},    {7, LobbyMenu::FRIEND, 0},
      {8, LobbyMenu::MESSAGE, 0},     {9, LobbyMenu::TRAINING, 3},  {10, LobbyMenu::COLLECTION, 0},
      {11, LobbyMenu::GUILD, 0},      {12, LobbyMenu::RANKING, 10}, {13, LobbyMenu::GACHA, 0},
      {14, LobbyMenu::LOST_STAGE, 0},
  };
  const int number = CUtils::ParseInt(button->name());
  for (const Entry& e : kButtons) {
    if (e.number != number) continue;
    if (e.level > 0 && !CUtils::CheckUserLevel(e.level, true)) return;
    ShowPanel(e.menu);
    return;
  }
}

void CLobbyUIManager::GoToMessage() { ShowPanel(LobbyMenu::MESSAGE); }
void CLobbyUIManager::GoToTempleGacha() { ShowPanel(LobbyMenu::MESSAGE); }

// Accounts that are not guests see nothing. For a guest, the popup is given this object and the
// name "TavrikLogin", so that method must stay reachable by name.
void CLobbyUIManager::CheckAccountGuest() {
  if (!MemberHandler::Instance().IsGuest()) return;
  PopupUI::Instance().Show("", ui::Localization::Get("POPUP_VUX_CONNECT"), 2, &gameObject(), "TavrikLogin");
}

// Opens the account link popup and does no login itself; the empty names mean this object asks for
// no call back from it.
void CLobbyUIManager::TavrikLogin() { PopupUI::Instance().ShowAccountLink(&gameObject(), "", "", {}); }

void CLobbyUIManager::InitScene() { CWWWConnect::Instance().LogOut(); }

// Takes the loading cover down first, then ends the session through the same call as InitScene.
void CLobbyUIManager::LogoutComplete() {
  LoadingUI::Instance().Hide();
  CWWWConnect::Instance().LogOut();
}

// --- Reward-box results ---

void CLobbyUIManager::ShowBoxDraw(const net::box::BoxDraw& draw) {
  using net::box::DrawKind;
  // Each branch ends in RefreshPlayerStatPanel, so the header is updated for every kind listed,
  // even when no popup opens. A new kind needs its own case that does the same.
  switch (draw.kind) {
    case DrawKind::HEROES: return ShowGachaResult(draw.heroes);
    case DrawKind::OPTION_CARDS: return ShowOptionResult(draw.cards);
    case DrawKind::J_PIECE:
    case DrawKind::R_PIECE:
    case DrawKind::E_PIECE: return ShowPieceResult(draw.piece, net::box::PieceTypeOf(draw.kind));
    case DrawKind::NONE: return RefreshPlayerStatPanel();
  }
}

std::function<void(const net::box::BoxDraw&)> CLobbyUIManager::BoxDrawOpener(CLobbyUIManager* manager) {
  // The result is then an empty function, which a caller must test before calling: invoking an
  // empty std::function throws.
  if (!manager) return nullptr;
  // The box's page may close after the lobby scene is gone, so the opener keeps a Ref to the
  // object instead of the manager's pointer, and looks the component up again when it runs.
  engine::Ref<GameObject> lobby(&manager->gameObject());
  return [lobby](const net::box::BoxDraw& draw) {
    if (GameObject* o = lobby.Get())
      if (auto* m = o->GetComponent<CLobbyUIManager>()) m->ShowBoxDraw(draw);
  };
}

void CLobbyUIManager::ShowGachaResult(const std::vector<int>& heroes) {
  // The heroes drawn that the account owns.
  std::vector<int> ids;
  // Order and repeats are kept: heroes 5, 9, 5 with only 5 owned give 5, 5. If none is owned the
  // popup stays closed.
  for (int id : heroes)
    if (CUserData::Instance().userInfoData.heroList.Contains(id)) ids.push_back(id);
  if (!ids.empty()) LobbyHooks::Current().neighbours.GachaPopupUI().ShowGachaResult(ids);
  RefreshPlayerStatPanel();
}

void CLobbyUIManager::ShowOptionResult(const std::vector<std::string>& cards) {
  std::vector<int> ids;
  for (const std::string& code : cards) {
    // A code with nothing after its letter names no card.
    if (code.size() < 2) continue;
    // The letter in front is dropped and the rest is the card's id: "A12" gives the text "12" for
    // the event and the number 12 for the popup. The event is sent once per card, repeats
    // included, before the popup opens.
    const std::string idText = code.substr(1);
    ids.push_back(CUtils::ParseInt(idText));
    CSDKManager::Instance().SetTJItemOptionCardEvent(idText, "MESSAGE_OPTION_CARD_GACHA");
  }
  if (!ids.empty()) LobbyHooks::Current().neighbours.GachaPopupUI().ShowOptionCardGachaResult(ids);
  RefreshPlayerStatPanel();
}

// The piece is optional, so its presence is tested before its key is read. The type is the number
// PieceTypeOf gave for the draw's kind, cast back to the popup's own enum.
void CLobbyUIManager::ShowPieceResult(const std::optional<net::box::Piece>& piece, int type) {
  // A key with nothing after its letter names no piece: the entry is skipped.
  if (piece && piece->key.size() >= 2)
    LobbyHooks::Current().neighbours.GachaPopupUI().ShowJGachaResult(CUtils::ParseInt(piece->key.substr(1)),
                                                                     piece->count,
                                                                     static_cast<lobby::JGachaType>(type));
  RefreshPlayerStatPanel();
}
