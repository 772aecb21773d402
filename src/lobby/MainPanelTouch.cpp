// The main screen's lobby touch event: taps on the walking heroes count towards a touch
// reward, asked of the server at most once per 30 minutes (the minute mark is kept on the
// device under "MainTouchEvent") and at most while the server's count is 4 or less.
#include <nlohmann/json.hpp>

#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/MainMissionDetail.h"
#include "lobby/MainPanel.h"
#include "net/CWWWConnect.h"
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

void MainPanel::OnClickTessar(GameObject*) {
  if (++m_nTessarTouchCount > 14) ProcessTouchEvent();
  // The heroes' own actions belong to the walking figures.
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
    CWWWConnect::Instance().Connect("profile.set.touch.php?", &gameObject(), "CompleteTouchEvent", "");
    return;
  }
  popup.Show("", Localization::Get("LOBBY_TESSAR_TOUCH_2"), 1, &gameObject());
}

void MainPanel::CompleteTouchEvent(const std::string& answer) {
  const nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
  if (j.is_object()) {
    if (const auto it = j.find("event_data"); it != j.end() && it->is_number_integer()) m_nTessarEventCount = *it;
    if (const auto it = j.find("event_reward"); it != j.end() && it->is_string() && *it == "GEM")
      CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_GEM, "EASTER_EGG_GEM");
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
