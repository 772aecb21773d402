// The reader's popup hooks on the real common layers: the restriction replaces an open error
// popup and its OK logs out; notices wait behind an open popup and show one after another.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerFixture.h"
#include "data/player/CUserData.h"
#include "gameui/popups/UserDataPopups.h"

namespace {

class RequestStub : public engine::Component {
  ENGINE_COMPONENT(RequestStub, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RequestStub>& b) { b.Method("LogOut", &RequestStub::LogOut); }
  int logouts = 0;
  void LogOut() { ++logouts; }
};

using UserDataPopupsTest = layertest::LayerTest;

TEST_F(UserDataPopupsTest, RestrictionIsForcedAndNoticesAreQueued) {
  CUserData& user = CUserData::Instance();
  RequestStub* request = engine::GameObject::Create("CWWWConnect")->AddComponent<RequestStub>();
  InstallUserDataPopups(user.m_services, [request] { return &request->gameObject(); });
  user.m_services.localize = [](const std::string& key) { return key == "USER_BAN_INFO_3" ? "Banned until {0}" : key; };

  ErrorPopupUI& error = ErrorPopupUI::Instance();
  error.Show("", "network failure", 1);
  const auto root = nlohmann::json::parse(
      R"({"result":1,"user_data":{"notiList":["first notice"],"RETRICTION_TYPE":3,"RETRICTION_EXPIRE_TIME":0}})");
  ASSERT_TRUE(user.ApplyAnswer(root));
  EXPECT_NE(error.descLabel()->text().find("Banned until"), std::string::npos);
  EXPECT_EQ(NoticeQueue::Pending(), 1u);  // waits behind the open popup
  ASSERT_TRUE(user.ApplyAnswer(nlohmann::json::parse(R"({"result":1,"user_data":{"notiList":["second"]}})")));
  EXPECT_EQ(NoticeQueue::Pending(), 2u);

  error.OnPressOk();
  EXPECT_EQ(request->logouts, 1);
  Frames(2);
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(error.descLabel()->text(), "first notice");
  EXPECT_EQ(NoticeQueue::Pending(), 1u);
  error.OnPressOk();
  Frames(2);
  EXPECT_EQ(error.descLabel()->text(), "second");
  EXPECT_EQ(NoticeQueue::Pending(), 0u);
  EXPECT_EQ(request->logouts, 1);
  error.OnPressOk();
  ErrorPopupUI::Kill();
}

}  // namespace
