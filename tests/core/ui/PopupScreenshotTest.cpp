// The common popup over a toast, rendered headless: the popup's frame sits in the middle above
// the shaded screen, the toast below it still shows, and the picture is written as a PNG
// (POPUP_SCREENSHOT names the file, which stays; otherwise it goes into the test's temporary
// folder and goes when the test passes).
#include "LayerFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/TestTempPath.h"

namespace layertest {
namespace {

TEST_F(LayerTest, PopupOverToastScreenshot) {
  // A plain lobby-like screen under the layers.
  auto* bg = engine::GameObject::Create("Background", &screen_->gameObject())->AddComponent<engine::ui::Sprite>();
  bg->SetSize(720, 1280);
  bg->SetSpriteName("lobby_bg");
  bg->SetColor(engine::Color::FromBytes(0x3c, 0x6e, 0x50));
  auto* header = engine::GameObject::Create("Header", &screen_->gameObject())->AddComponent<engine::ui::Label>();
  header->gameObject().transform().SetLocalPosition({0, 560, 0});
  header->SetSize(680, 80);
  header->SetFontSize(48);
  header->SetText("Lobby");
  header->SetDepth(2);

  ToastUI::Instance().Show("Not enough gems", 10.0f);
  PopupUI::Instance().Show("Buy stamina", "Refill 60 stamina for [ffd040]50 gems[-]?", 2);
  Frames(20);  // the opening zooms have finished

  ASSERT_GT(PopupUI::RootCamera()->depth(), ToastUI::RootCamera()->depth());
  EXPECT_FALSE(ToastUI::IsCollisionEnabled());  // the popup covers the toast too
  const engine::render::Image img = display().Capture();
  ASSERT_EQ(img.width, 720);
  // The popup frame fills the middle of the screen in one colour around its texts.
  const engine::Color frame = img.At(90, 700);
  EXPECT_GT(img.CountNear(70, 440, 650, 840, frame, 0.03f), 580 * 400 / 2);
  // The screen below is shaded by the popup: darker than its sprite's own colour.
  const engine::Color drawn = bg->DrawColor(), shaded = img.At(20, 300);
  EXPECT_LT(shaded.r + shaded.g + shaded.b, 0.6f * (drawn.r + drawn.g + drawn.b));
  // The toast's band still shows below the popup, in its own colour, apart from the screen.
  const engine::Color band = img.At(70, 1100), beside = img.At(20, 1100);
  EXPECT_GT(img.CountNear(60, 920, 660, 1120, band, 0.03f), 600 * 200 * 3 / 4);
  EXPECT_GT(std::abs(band.r - beside.r) + std::abs(band.g - beside.g) + std::abs(band.b - beside.b), 0.03f);
  // Text is drawn: the popup's white description and its gold marked words.
  EXPECT_GT(img.CountNear(120, 590, 600, 630, engine::Color::White(), 0.1f), 300);
  EXPECT_GT(img.CountNear(120, 590, 600, 630, engine::Color::FromBytes(0xff, 0xd0, 0x40), 0.15f), 150);

  const char* env = std::getenv("POPUP_SCREENSHOT");
  const std::string path = env ? env : (std::filesystem::path(::testing::TempDir()) / "popup_over_toast.png").string();
  if (!env) testsupport::RemoveWhenTestEnds(path);
  EXPECT_TRUE(display().SaveScreenshot(path));
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace layertest
