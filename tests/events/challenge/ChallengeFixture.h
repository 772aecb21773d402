// The special challenge board's fixture: the lobby scene (with or without the sandbox) with the
// board installed, the sample texts loaded, a player whose level the test sets, and a builder
// of list answers so a test writes only the rows it needs.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/settings/StoredSettings.h"
#include "events/EventsSetup.h"
#include "events/challenge/SpecialChallengeContentsUI.h"
#include "events/challenge/SpecialChallengeQuestItemUI.h"
#include "events/challenge/SpecialChallengeTabUI.h"
#include "events/challenge/SpecialChallengeUI.h"
#include "lobby/LobbyFixture.h"
#include "shop/gem/GemShopSetup.h"
#include "shop/offers/OffersSetup.h"
#include "support/SampleTexts.h"

namespace challengetest {

using tavrik::SpecialChallengeGrades;
using tavrik::SpecialChallengeUI;

// One row of a list answer.
struct Row {
  int group = 1;
  int no = 1;
  std::string id = "B01";
  int type = 2;  // HERO_LEVELUP: "{progress}/{goal}"
  int goal = 5;
  int count = 0;
  int status = 0;
  std::string reward = "G50";
  int purchase = 0;
};

inline std::string Answer(const std::vector<Row>& rows) {
  nlohmann::json list = nlohmann::json::array();
  for (const Row& r : rows)
    list.push_back({{"GROUP", r.group},
                    {"NO", r.no},
                    {"CHALLENGE_ID", r.id},
                    {"CHALLENGE_TYPE", r.type},
                    {"CHALLENGE_GOAL", r.goal},
                    {"CHALLENGE_COUNT", r.count},
                    {"STATUS", r.status},
                    {"REWARD", r.reward},
                    {"IS_PURCHASE", r.purchase}});
  return nlohmann::json{{"result", 1}, {"challenge_list", list}}.dump();
}

// The grade-wide challenge every answer carries unless a test leaves it out.
inline Row Strip(int no = 501, int count = 12, int goal = 20, int status = 0) {
  return {5, no, "S01", 17, goal, count, status, "GACHA_28", 0};
}

class ChallengeTest : public lobbytest::LobbyTest {
 protected:
  // The package rows and the hero preview open the gem shop and the super choice shop through
  // their lobby faces.
  explicit ChallengeTest(bool withServer = false)
      : LobbyTest(withServer, [] {
          events::InstallChallenge();
          shop::InstallGemShopFace();
          shop::InstallOffers();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    SpecialChallengeUI::dataModels.clear();
    SpecialChallengeUI::ChallengeQuestModel.reset();
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nLevel = 29;
    u.eventPurchasedList.clear();
  }
  ~ChallengeTest() override {
    SpecialChallengeUI::dataModels.clear();
    SpecialChallengeUI::ChallengeQuestModel.reset();
  }

  static SpecialChallengeUI& Board() { return SpecialChallengeUI::Instance(); }
  static void Own(const std::string& key) {
    PurchasedPackageInfo p;
    p.strKey = key;
    CUserData::Instance().userInfoData.eventPurchasedList.push_back(p);
  }
  // Hands the board a list answer as its request's success would, and lets it settle.
  void Receive(const std::string& answer) {
    Board().OnRecvList(answer);
    client_.Frames(4);
  }
  static std::vector<std::string> Ids(SpecialChallengeGrades grade) {
    std::vector<std::string> out;
    for (const auto& m : SpecialChallengeUI::Models(grade)) out.push_back(m->questId);
    return out;
  }
  static std::vector<std::string> RowIds() {
    std::vector<std::string> out;
    for (auto* r : Board().contentsUi->questRows()) out.push_back(r->Model()->questId);
    return out;
  }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  static int ShownCount(SpecialChallengeGrades grade) {
    return engine::StoredSettings::Current().GetInt(tavrik::SpecialChallengeExtension::ShowCountKey(grade), 0);
  }
};

}  // namespace challengetest
