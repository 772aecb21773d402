// The infinity gacha's tile: its time text and look while open and before it opens, and its
// tap through the input path: open, to the summon screen; not yet open, a toast and no call.
#include <gtest/gtest.h>

#include "TileFixture.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CTimerManager.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gacha/summon/GachaInfinityScript.h"

namespace tiletest {
namespace {

using engine::ui::Format;
using engine::ui::Localization;

std::string Trim(std::string s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST_F(TileTest, InfinityTileOpenCallsTheSummonScreenAndClosedSaysWhenItComes) {
  const struct {
    int status;
    const char* timeKey;
    float shade;
    bool calls;
  } cases[] = {
      {0, "GACHA_REMAIN_TIME", 1.0f, true},
      {1, "INFINITE_REMIND_TIME", 0.5f, false},
  };
  for (const auto& c : cases) {
    receiver_->calls.clear();
    auto* tile = gacha::GachaInfinityScript::Create(*list_);
    tile->gameObject().SetName("!!!_999991");
    tile->SetInfo(999991, 7200, c.status, &receiver_->gameObject());
    EXPECT_EQ(tile->i_labelTime->text(),
              Format(Localization::Get(c.timeKey), Trim(CTimerManager::GetVeryShortTimeString(7200))));
    EXPECT_FLOAT_EQ(tile->i_texture->color().r, c.shade);
    client_.Frames(2);
    ASSERT_TRUE(client_.Tap(tile->gameObject()));
    if (c.calls) {
      EXPECT_EQ(receiver_->calls, std::vector<std::string>{"OnClickMainButton !!!_999991"});
    } else {
      EXPECT_TRUE(receiver_->calls.empty());
      ASSERT_TRUE(ToastUI::IsVisible());
      EXPECT_EQ(ToastUI::Instance().descLabel()->text(),
                Format(Localization::Get("INFINITE_GACHA_COMING"), Localization::Get("INFINITE_GACHA_999991")));
    }
    tile->gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace tiletest
