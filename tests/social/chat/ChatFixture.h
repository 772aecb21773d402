// The lobby with the chat installed, the player holding a representative hero and a guild;
// with the server, the sandbox answers the chat (member 1001, its chat server beside it).
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/crypto/Crypto.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Finder.h"
#include "lobby/LobbyFixture.h"
#include "shop/gem/GemShopUI.h"
#include "social/SocialSetup.h"
#include "social/chat/ChatContent.h"
#include "social/chat/ChatUI.h"
#include "stage/StageSetup.h"
#include "support/SampleTexts.h"

namespace chattest {

using social::ChatUI;
using Room = social::ChatUI::Room;

// The constructor only seeds the player's data; a test enters the lobby itself through Lobby(), so
// it can still change the guild, rank or user id first. Whether world_ is set decides how Frames
// and Until advance time.
class ChatTest : public lobbytest::LobbyTest {
 protected:
  explicit ChatTest(bool withServer = false)
      : LobbyTest(withServer, [] {
          stage::InstallMainScreen();
          social::InstallSocial();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    // A player with no stored channel gets one from this locale; EN_US gives 1001, which the
    // channel tests expect.
    engine::StoredSettings::Current().SetString("ZL_Locale", "EN_US");
    UserInfo& u = CUserData::Instance().userInfoData;
    MyHeroInfo hero;
    hero.nId = 501;
    hero.nHeroId = 429;
    hero.nExp = 3000;
    hero.nFusionCount = 2;
    hero.nSkinCount = 1;
    hero.nType = 1;
    // The map key and nRepresentativeHeroId must stay the same number, as the id is what points to
    // this hero.
    u.heroList.Set(501, hero);
    u.nRepresentativeHeroId = 501;
    u.nWorldId = 1;
  }
  // Merging guild answers stores this index in the settings, so it is removed to keep one test's
  // last index out of the next.
  ~ChatTest() override { engine::StoredSettings::Current().DeleteKey("guild_chat_index"); }

  // The lobby settled, the start-up VIP event closed when it came.
  void Lobby() {
    Enter();
    Frames(30);
    if (shop::GemShopUI::HasInstance() && shop::GemShopUI::IsVisible()) {
      shop::GemShopUI::Instance().OnPressCancel();
      Frames(20);
    }
  }
  // With a server the condition is never true, so the run lasts its whole limit: 30 frames become
  // 0.5 s.
  void Frames(int n) {
    if (world_)
      world_->RunUntil(
          client_.engine(), [] { return false; }, n / 60.0);
    else client_.Steps(n, 1.0 / 60.0);
  }
  // The limit is in seconds; without a server it becomes a frame count, 10.0 giving 600.
  bool Until(const std::function<bool()>& done, double limit = 10.0) {
    if (world_) return world_->RunUntil(client_.engine(), done, limit);
    return client_.FramesUntil(done, static_cast<int>(limit * 60));
  }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  static std::string B64(const std::string& s) { return engine::crypto::Base64Encode(s); }
  // One answer element; `line` as composed.
  static std::string Element(int index, const std::string& line, long long ts = 1767000000) {
    nlohmann::json e = {{"index", index}, {"message", line}, {"timestamp", ts}};
    return e.dump();
  }
  // Elements are joined unescaped, so each must already be JSON, as Element returns; an empty list
  // gives an empty messages array.
  static std::string Answer(const std::vector<std::string>& elements) {
    std::string out = "{\"result\":1,\"messages\":[";
    for (std::size_t i = 0; i < elements.size(); ++i) out += (i ? "," : "") + elements[i];
    return out + "]}";
  }
  // Builds the seven-field form: "hi" gives aGk=#Rook#77#100#1_0_1_0#429#-1. Base64 keeps a # in
  // the text from splitting it, but the name goes in raw, so a # there would shift the later
  // fields.
  static std::string Line(const std::string& text, const std::string& name = "Rook", long long id = 77,
                          const std::string& role = "-1") {
    return B64(text) + "#" + name + "#" + std::to_string(id) + "#100#1_0_1_0#429#" + role;
  }
  static social::ChatContent* Content(engine::GameObject* o) { return o->GetComponent<social::ChatContent>(); }
};

}  // namespace chattest
