// The lobby with the sub-quest popup page installed, the sandbox's sub-quest table and English
// texts loaded, and helpers to open a chain and read what the popup shows. With the server, the
// sandbox plays the world and the player is signed in as one of its sample accounts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/TableLoaders.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "events/EventsSetup.h"
#include "events/quests/SMissionDetail.h"
#include "lobby/LobbyFixture.h"
#include "support/SampleTexts.h"
#include "support/SourceTree.h"

namespace subquesttest {

class SubQuestTest : public lobbytest::LobbyTest {
 protected:
  explicit SubQuestTest(bool withServer = false) : LobbyTest(withServer, [] { events::InstallSubQuests(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CGameData& data = CGameManager::Instance().GameData();
    data.dicSubQuestData.Clear();
    EXPECT_TRUE(tables::SubQuestDataLoad(data, SampleTable("subQuestData.tsv")));
    // The answers' quest lists name main quests too.
    data.dicMainQuestData.Clear();
    EXPECT_TRUE(tables::MainQuestDataLoad(data, SampleTable("mainQuestData.tsv")));
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
  }

  static std::string SampleTable(const std::string& name) {
    return testsupport::SourceText("sandbox/data/tables/" + name);
  }
  // Signs in as a sandbox sample account (with the server).
  void SignInAs(std::int64_t member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
  }
  static void Hold(const std::string& id, int data, QuestStatus status) {
    UserQuest q;
    const auto* row = CGameManager::Instance().GameData().dicSubQuestData.Find(id);
    q.questInfo = row ? *row : std::make_shared<QuestInfo>(CUtils::GetQuestInfo(id));
    q.nData = data;
    q.nStatus = status;
    CUserData::Instance().userInfoData.questList.push_back(q);
  }
  static std::vector<std::string> QuestIds() {
    std::vector<std::string> out;
    for (const UserQuest& q : CUserData::Instance().userInfoData.questList)
      out.push_back(q.questInfo ? q.questInfo->strId : std::string());
    return out;
  }
  static const UserQuest* Quest(const std::string& id) {
    for (const UserQuest& q : CUserData::Instance().userInfoData.questList)
      if (q.questInfo && q.questInfo->strId == id) return &q;
    return nullptr;
  }

  // Opens chain 1, 2 or 3 as the main screen's buttons do and lets the opening zoom end; the
  // page, or null when the popup closed itself.
  events::SMissionDetail* Open(int chain) {
    PopupUI& popup = PopupUI::Instance();
    if (chain == 2) popup.ShowSMissionPopup2(nullptr, "", "");
    else if (chain == 3) popup.ShowSMissionPopup3(nullptr, "", "");
    else popup.ShowSMissionPopup(nullptr, "", "");
    Seconds(0.4);
    return Page();
  }
  static events::SMissionDetail* Page() {
    auto* page = engine::GameObject::FindObjectOfType<events::SMissionDetail>();
    return page && PopupUI::IsVisible() && page->gameObject().activeInHierarchy() ? page : nullptr;
  }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  // Presses the popup's action button through the input driver.
  bool TapAction(events::SMissionDetail& page) { return client_.Tap(page.okButton()->gameObject()); }
};

}  // namespace subquesttest
