// The overlay frame's member rows: a member that stays on while hidden and keeps its panels on
// opening (the chat), the benefits-board rule of the back key with the board open or not
// (and after Exit), a back key the tutorial does not stop, and the opening's sub-panels and zoom
// only where the row has them.
#include <gtest/gtest.h>

#include "core/base/CoreHooks.h"
#include "core/ui/BonusBenefitOpenState.h"
#include "core/ui/LayerFixture.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/OverlayPopupFrame.h"

namespace {

// A member named by its row: one sub-panel, a zoom, a back button to the board.
template <int N>
class RowOverlay : public OverlayPopupFrame<RowOverlay<N>> {
  using Frame = OverlayPopupFrame<RowOverlay<N>>;

 public:
  static const engine::ClassInfo& StaticClass() {
    static const engine::ClassInfo info = engine::ClassInfo::Make<RowOverlay>(N == 0   ? "RowChat"
                                                                              : N == 1 ? "RowStamp"
                                                                                       : "RowMento",
                                                                              &Frame::StaticClass());
    return info;
  }
  const engine::ClassInfo& GetClass() const override { return StaticClass(); }
  static constexpr const char* kLayout = N == 0 ? "UI/RowChat" : N == 1 ? "UI/RowStamp" : "UI/RowMento";
  static constexpr const char* kMember = N == 0 ? "ChatUI" : N == 1 ? "StampPopupUI" : "MentoUI";

  bool Open() { return this->OpenFrame(); }
  void Hide() { this->HideFrame(); }
  void OnPressCancel() {
    ++closes;
    Hide();
  }
  void OnClickBackButton() {
    ++boardReturns;
    Hide();
  }

  engine::GameObject* sub = nullptr;
  int closes = 0, boardReturns = 0;

 protected:
  void Awake() override {
    engine::ui::UICamera* cam = layerui::MakeCamera(&this->gameObject(), 3.0f);
    engine::GameObject* z = engine::GameObject::Create("Zoom", &cam->gameObject());
    auto* zoom = z->AddComponent<engine::ui::TweenScale>();
    zoom->duration = 0.15f;
    sub = engine::GameObject::Create("Sub", z);
    this->SetFrameParts(zoom, {sub});
  }
  void Update() override { this->UpdateFrame(); }
  friend class ModalLayer<RowOverlay>;
};

using ChatRow = RowOverlay<0>;
using StampRow = RowOverlay<1>;
using MentoRow = RowOverlay<2>;

class OverlayRowsTest : public layertest::LayerTest {
 protected:
  ~OverlayRowsTest() override {
    CoreHooks::Current() = {};
    tavrik::BonusBenefitOpenState::Exit();
  }
};

TEST_F(OverlayRowsTest, TheChatRowStaysOnWhileHiddenAndKeepsItsPanels) {
  ChatRow& chat = ChatRow::Instance();
  chat.sub->SetActive(true);
  ASSERT_TRUE(chat.Open());
  EXPECT_TRUE(chat.sub->activeSelf());  // no panels hidden, no zoom
  chat.Hide();
  Frames(1);
  EXPECT_FALSE(ChatRow::IsVisible());
  EXPECT_TRUE(chat.gameObject().activeSelf());
  // A stamp overlay hides its panel on opening and switches its own object off with Hide.
  StampRow& stamp = StampRow::Instance();
  stamp.sub->SetActive(true);
  ASSERT_TRUE(stamp.Open());
  EXPECT_FALSE(stamp.sub->activeSelf());
  stamp.Hide();
  EXPECT_FALSE(stamp.gameObject().activeSelf());
}

TEST_F(OverlayRowsTest, WithTheBoardOpenTheBackKeyReturnsToItAtOnce) {
  struct Case {
    tavrik::PopupOpenStates state;
    bool exitFirst;
    int boardReturns;
    int closes;
  } cases[] = {{tavrik::PopupOpenStates::OPENED, false, 1, 0},
               {tavrik::PopupOpenStates::NONE, false, 0, 1},
               {tavrik::PopupOpenStates::OPENED, true, 0, 1}};
  for (const Case& k : cases) {
    StampRow& stamp = StampRow::Instance();
    stamp.boardReturns = stamp.closes = 0;
    tavrik::BonusBenefitOpenState::State(k.state);
    if (k.exitFirst) tavrik::BonusBenefitOpenState::Exit();
    ASSERT_TRUE(stamp.Open());
    Frames(2);
    driver().BackKey();
    Frames(1);
    EXPECT_EQ(stamp.boardReturns, k.boardReturns) << static_cast<int>(k.state) << k.exitFirst;
    Frames(12);
    EXPECT_EQ(stamp.closes, k.closes) << static_cast<int>(k.state) << k.exitFirst;
    EXPECT_FALSE(StampRow::IsVisible());
  }
  // The hook reads the same state.
  CoreHooks::Current().benefitBoard.state = [] { return tavrik::BonusBenefitOpenState::StateNumber(); };
  tavrik::BonusBenefitOpenState::State(tavrik::PopupOpenStates::OPENED);
  EXPECT_TRUE(OverlayPolicies::BoardOpen());
  tavrik::BonusBenefitOpenState::Exit();
  EXPECT_FALSE(OverlayPolicies::BoardOpen());
}

TEST_F(OverlayRowsTest, TheTutorialStopsTheBackKeyExceptWhereTheRowSaysNot) {
  CoreHooks::Current().isTutorial = [] { return true; };
  ChatRow& chat = ChatRow::Instance();
  MentoRow& mento = MentoRow::Instance();
  ASSERT_TRUE(chat.Open());
  Frames(2);
  driver().BackKey();
  Frames(12);
  EXPECT_EQ(chat.closes, 0);
  chat.Hide();
  ASSERT_TRUE(mento.Open());
  Frames(2);
  driver().BackKey();
  Frames(12);
  EXPECT_EQ(mento.closes, 1);
}

}  // namespace
