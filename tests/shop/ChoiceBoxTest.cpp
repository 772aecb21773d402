// The question before a choice Tessar box opens: the keys held, OK opening the box through the
// receiver by tap, and without a key the shop button instead, which closes the popup and shows
// the lobby's shop panel.
#include <algorithm>

#include "shop/ShopPopupFixture.h"

#include "engine/messages/ClassInfo.h"

namespace shoptest {
namespace {

using engine::ui::Localization;

// A receiver that counts the box openings it is sent.
class BoxReceiver : public engine::Component {
  ENGINE_COMPONENT(BoxReceiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<BoxReceiver>& b) { b.Method("BoxOpen", &BoxReceiver::BoxOpen); }
  void BoxOpen() { ++opened; }
  int opened = 0;
};

class ChoiceBoxTest : public ShopPopupTest {
 protected:
  BoxReceiver& Receiver() {
    auto* o = engine::GameObject::Create("BoxTile");
    return *o->AddComponent<BoxReceiver>();
  }
};

TEST_F(ChoiceBoxTest, ThreeKeysShowTheirCountAndOkOpensTheBoxThroughTheReceiver) {
  Lobby();
  CUserData::Instance().userInfoData.itemList.Set("P34", 3);
  BoxReceiver& r = Receiver();
  PopupUI::Instance().ShowChoiceTessarBoxPopup(&r.gameObject(), "BoxOpen");
  Frames(5);
  ASSERT_TRUE(PopupUI::IsVisible());
  const auto texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "x3"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), Localization::Get("CHOICE_TESSAR_BOX_MOVE_SHOP")), texts.end());
  ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
  Frames(5);
  EXPECT_EQ(r.opened, 1);
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(ChoiceBoxTest, WithoutAKeyTheShopButtonClosesThePopupAndShowsTheShopPanel) {
  CLobbyUIManager& lobby = Lobby();
  CUserData::Instance().userInfoData.itemList.Set("P34", 0);
  BoxReceiver& r = Receiver();
  PopupUI::Instance().ShowChoiceTessarBoxPopup(&r.gameObject(), "BoxOpen");
  Frames(5);
  const auto texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "x0"), texts.end());
  EXPECT_FALSE(client_.Tap(Localization::Get("BASIC_OK"), 0)) << "no OK without a key";
  ASSERT_TRUE(client_.Tap(Localization::Get("CHOICE_TESSAR_BOX_MOVE_SHOP"), 0));
  EXPECT_TRUE(Until([&] { return lobby.CurrentManu() == LobbyMenu::SHOP && !lobby.IsPanelSwitch(); }));
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(r.opened, 0);
}

}  // namespace
}  // namespace shoptest
