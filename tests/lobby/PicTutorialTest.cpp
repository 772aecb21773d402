// The picture tutorials: pages, titles, the localised picture with its plain fallback, the
// buttons that always end in the OK method, and the help button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "lobby/tutorial/PicTutorialDetail.h"
#include "support/HeadlessClient.h"
#include "support/TestTempPath.h"

using engine::GameObject;

namespace {

class OkRecorder : public engine::Component {
  ENGINE_COMPONENT(OkRecorder, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OkRecorder>& b) { b.Method("Done", &OkRecorder::Done); }
  void Done() { ++count; }
  int count = 0;
};

// Built-in assets holding the plain picture of page 201 only.
std::filesystem::path PictureAssets() {
  const auto dir = testsupport::TestTempPath("tessar-pic-tutorial-assets");
  std::filesystem::create_directories(dir / "TEXTURE");
  std::ofstream(dir / "TEXTURE" / "tuto_pic_201.png") << "not a real picture";
  return dir;
}

class PicTutorialTest : public ::testing::Test {
 protected:
  PicTutorialTest()
      : assets_((setenv("TESSAR_ASSETS_DIR", PictureAssets().c_str(), 1), 0)),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .silentClips = true}) {
    engine::ui::Localization::LoadCsv("EN_US",
                                      "KEY,EN_US\nTUTORIAL_PIC_201,First\nTUTORIAL_PIC_202,Second\n"
                                      "TUTORIAL_PIC_203,Third\nTUTORIAL_PIC_TITLE_2,Battles\nTUTORIAL_PIC_501,Only\n"
                                      "TUTORIAL_PIC_TITLE_5,Costs\nBUTTON_OK,OK\nBUTTON_NEXT,Next\nBUTTON_PREV,Back\n"
                                      "ERROR_NOT_READY,Not ready\n");
    engine::ui::Localization::SetLocale("EN_US");
    PicTutorialDetail::RegisterPopupMenu();
    receiver_ = GameObject::Create("Receiver")->AddComponent<OkRecorder>();
  }
  ~PicTutorialTest() override { unsetenv("TESSAR_ASSETS_DIR"); }
  PicTutorialDetail* Page() { return GameObject::FindObjectOfType<PicTutorialDetail>(); }

  int assets_;
  testsupport::HeadlessClient client_;
  OkRecorder* receiver_ = nullptr;
};

TEST_F(PicTutorialTest, PagesShareTheirRunsTitleAndEveryWayOutRunsTheOkMethod) {
  engine::StoredSettings::Current().SetString("ZL_Locale", "JA_JP ");
  PopupUI::Instance().ShowPicTutorialPopup(201, &receiver_->gameObject(), "Done");
  PicTutorialDetail* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->titleLabel()->text(), "Battles");
  EXPECT_EQ(page->descLabel()->text(), "First");
  EXPECT_FALSE(page->prevButton()->isEnabled());
  EXPECT_EQ(page->nextLabel()->text(), "Next");
  // No Japanese picture: the plain one, with the picture layout.
  EXPECT_EQ(page->picture()->textureName(), "tuto_pic_201");
  EXPECT_FALSE(page->background()->activeSelf());
  EXPECT_EQ(page->descLabel()->transform().localPosition().y, -73);
  EXPECT_EQ(page->descLabel()->height(), 230);
  page->OnClickNextButton();
  EXPECT_EQ(page->page(), 202);
  EXPECT_EQ(page->titleLabel()->text(), "Battles");
  EXPECT_TRUE(page->prevButton()->isEnabled());
  // No picture at all: the text-only layout.
  EXPECT_EQ(page->picture()->textureName(), "");
  EXPECT_TRUE(page->background()->activeSelf());
  EXPECT_EQ(page->descLabel()->transform().localPosition().y, 340);
  EXPECT_EQ(page->descLabel()->height(), 615);
  page->OnClickNextButton();
  EXPECT_EQ(page->nextLabel()->text(), "OK");
  page->OnClickNextButton();  // the last page's OK
  EXPECT_EQ(receiver_->count, 1);
  EXPECT_FALSE(PopupUI::IsVisible());
  // A one-page tutorial: previous off, "OK"; its close runs OK too.
  PopupUI::Instance().ShowPicTutorialPopup(501, &receiver_->gameObject(), "Done");
  EXPECT_FALSE(Page()->prevButton()->isEnabled());
  EXPECT_EQ(Page()->nextLabel()->text(), "OK");
  EXPECT_EQ(Page()->titleLabel()->text(), "Costs");
  Page()->OnClickClose();
  EXPECT_EQ(receiver_->count, 2);
  // A page without its text leaves the page as it was.
  PopupUI::Instance().ShowPicTutorialPopup(501, &receiver_->gameObject(), "Done");
  Page()->ShowPicTutorial(777);
  EXPECT_EQ(Page()->descLabel()->text(), "Only");
}

TEST_F(PicTutorialTest, AHelpButtonWithoutItsPageHides) {
  GameObject* button = GameObject::Create("Help");
  button->SetActive(false);
  auto* help = button->AddComponent<HelpButtonPicTutorial>();
  help->nTutorialId = 301;
  button->SetActive(true);
  EXPECT_FALSE(button->activeSelf());
  help->OnClick();
  EXPECT_TRUE(ToastUI::IsVisible());
  EXPECT_FALSE(PopupUI::IsVisible());
  help->nTutorialId = 201;
  button->SetActive(true);
  EXPECT_TRUE(button->activeSelf());
  help->OnClick();
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(Page()->page(), 201);
}

}  // namespace

TEST_F(PicTutorialTest, TitleAndCloseLieInsideThePageBelowThePlayerHeader) {
  // The lobby's player header covers the screen's top 160 units over every popup.
  constexpr float kHeaderBottom = 1280.0f / 2 - 160.0f;
  for (const int n : {201, 202}) {  // with its picture and text only
    PopupUI::Instance().ShowPicTutorialPopup(n, &receiver_->gameObject(), "Done");
    client_.Frames(2);
    PicTutorialDetail* page = Page();
    ASSERT_NE(page, nullptr);
    const engine::render::Rect frame = page->background()->GetComponent<engine::ui::Sprite>()->WorldRect();
    GameObject* close = GameObject::Find("Close");
    ASSERT_NE(close, nullptr);
    for (const engine::ui::Widget* w :
         {static_cast<engine::ui::Widget*>(page->titleLabel()), close->GetComponent<engine::ui::Widget>()}) {
      ASSERT_NE(w, nullptr);
      const engine::render::Rect r = w->WorldRect();
      SCOPED_TRACE(testing::Message() << "page " << n << " " << w->gameObject().name());
      EXPECT_LE(r.top(), kHeaderBottom);
      EXPECT_GE(r.x, frame.x);
      EXPECT_LE(r.right(), frame.right());
      EXPECT_LE(r.top(), frame.top());
    }
    // The X is where a finger finds it, and closes the page with the OK method.
    const int before = receiver_->count;
    ASSERT_TRUE(client_.Tap(*close));
    EXPECT_EQ(receiver_->count, before + 1);
    EXPECT_FALSE(PopupUI::IsVisible());
  }
}
