// The main screen's lobby touch event: taps on the walking heroes count towards a touch
// reward, asked of the server at most once per 30 minutes (the minute mark is kept on the
// device under "MainTouchEvent") and at most while the server's count is 4 or less.

#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/main/MainMissionDetail.h"
#include "lobby/main/MainNPCHeroScript.h"
#include "lobby/main/MainPanel.h"
#include "net/CWWWConnect.h"
#include "net/commands/DailyCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr const char* kTouchKey = "MainTouchEvent";
}

std::int64_t MainPanel::TouchMinutes(DateTime localServerTime) {
  const DateTime origin = DateTime::FromCivil(2015, 1, 1);
  return static_cast<std::int64_t>(localServerTime.SecondsSince(origin)) / 60;
}

void MainPanel::OnClickTessar(GameObject* figure) {
  if (++m_nTessarTouchCount > 14) ProcessTouchEvent();
  // One action at a time: taps during a group action only count.
  if (m_nNPCAction) return;
  m_nNPCAction = true;
  if (m_nNPCType <= 6) {
    // The line acts together, or as a ripple along it.
    const int action = static_cast<int>(CUtils::RandomBelow(8));
    const bool together = engine::Random::Range(0.0f, 1.0f) > 0.5f;
    for (std::size_t i = 0; i < i_npcs.size(); ++i)
      if (i_npcs[i] && i_npcs[i]->gameObject().activeSelf())
        i_npcs[i]->ShowAction(action, together ? 0.0f : 0.4f * static_cast<float>(i));
    StartRoutine(EndNPCActionLater(2.5f));
    return;
  }
  if (auto* npc = figure ? figure->GetComponent<MainNPCHeroScript>() : nullptr)
    npc->ShowAction(static_cast<int>(CUtils::RandomBelow(8)), 0.0f);
  m_nNPCAction = false;
}

Routine MainPanel::EndNPCActionLater(float seconds) {
  co_await WaitSeconds(seconds);
  m_nNPCAction = false;
}

void MainPanel::ProcessTouchEvent() {
  m_nTessarTouchCount = static_cast<int>(CUtils::RandomBelow(10));
  PopupUI& popup = PopupUI::Instance();
  if (m_nTessarEventCount > 4) {
    popup.Show("", Localization::Get("LOBBY_TESSAR_TOUCH_3"), 1, &gameObject());
    return;
  }
  StoredSettings& settings = StoredSettings::Current();
  const std::int64_t m = TouchMinutes(CUtils::GetLocalServerTime());
  const std::int64_t last = CUtils::ParseInt(settings.GetString(kTouchKey, "0"));
  if (m - last >= kTouchSpacingMinutes) {
    settings.SetString(kTouchKey, std::to_string(m));
    CWWWConnect::Instance().Connect(net::daily::TouchText(), &gameObject(), "CompleteTouchEvent", "");
    return;
  }
  popup.Show("", Localization::Get("LOBBY_TESSAR_TOUCH_2"), 1, &gameObject());
}

void MainPanel::CompleteTouchEvent(const std::string& answer) {
  // An unreadable answer still shows the touch popup: the reward was the server's to give.
  if (const auto touch = net::daily::ReadTouch(answer)) {
    if (touch->eventData) m_nTessarEventCount = *touch->eventData;
    if (touch->gemReward) CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_GEM, "EASTER_EGG_GEM");
  } else {
    log::Warning("lobby", "the touch answer is unreadable: " + touch.error());
  }
  PopupUI::Instance().Show("", Localization::Get("LOBBY_TESSAR_TOUCH_1"), 1, &gameObject(), "CheckTouchEvent");
}

void MainPanel::CheckTouchEvent() {
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
  if (CUtils::CheckQuest(static_cast<int>(QuestType::NPC_TOUCH), 1))
    if (auto& save = lobby::MissionLinks::Current().saveQuest) save(&gameObject(), "", "");
}

void MainPanel::FailTouchEvent() {
  PopupUI::Instance().Show("", Localization::Get("LOBBY_TESSAR_TOUCH_3"), 1, &gameObject());
}
