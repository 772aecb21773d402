// The sample mailboxes name their senders as a live server would: a mail from another sample
// account carries that account's own name and level (and a battle mail's replay its attacker's),
// so a reply, an accepted request or a revenge meets the player the cell showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"

using nlohmann::json;

namespace {

TEST(SampleMailSenders, AMailFromASampleAccountCarriesItsNameAndLevel) {
  std::map<std::int64_t, json> accounts;
  for (const auto& entry : std::filesystem::directory_iterator(sandbox::DefaultDataDir() / "accounts")) {
    if (entry.path().extension() != ".json") continue;
    const json a = json::parse(std::ifstream(entry.path()), nullptr, false);
    if (a.is_object() && a.contains("memberno"))
      accounts[a["memberno"].get<std::int64_t>()] = a.value("user_data", json{});
  }
  ASSERT_TRUE(accounts.contains(1950));
  int checked = 0;
  for (const auto& [id, user] : accounts)
    for (const json& mail : user.value("mailbox", json::array())) {
      const auto from = accounts.find(mail.value("FRIEND_ID", std::int64_t{0}));
      if (from == accounts.end()) continue;
      SCOPED_TRACE(std::to_string(id) + " mail " + std::to_string(mail.value("MESSAGE_ID", 0)));
      ++checked;
      EXPECT_EQ(mail.value("FRIEND_NAME", ""), from->second.value("NAME", ""));
      EXPECT_EQ(mail.value("LEVEL", -1), from->second.value("LEVEL", -2));
      // The replay's attacker header: "id,level,name,mana#...".
      if (const std::string replay = mail.value("REPLAY_DATA", ""); !replay.empty()) {
        const std::string header = replay.substr(0, replay.find('#'));
        EXPECT_EQ(header.substr(0, header.rfind(',')), std::to_string(from->first) + "," +
                                                           std::to_string(from->second.value("LEVEL", 0)) + "," +
                                                           from->second.value("NAME", ""));
      }
    }
  // 1950's guild, request, message and battle mails and 1701's battle mail.
  EXPECT_GE(checked, 7);
}

}  // namespace
