/*
 * Keeps the list of areas that the other test files fill through Register, and runs their rows
 * against the sandbox. Registration happens before main; the test then calls each area's row
 * function, starts a new server for each row, sends the set-up commands and the row's own command,
 * and hands the answer to the row's reader.
 */
#include "CommandMeet.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

namespace command_meet {

std::vector<std::pair<std::string, Table (*)()>>& Areas() {
  // A function-local static is built on first use, so registering works whatever order the test
  // files' static objects are initialised in.
  static std::vector<std::pair<std::string, Table (*)()>> areas;
  return areas;
}

Register::Register(const char* area, Table (*rows)()) { Areas().emplace_back(area, rows); }

namespace {

// Splits "path?query" the way the request queue does.
std::pair<std::string, std::string> PathAndQuery(const std::string& text) {
  const std::size_t q = text.find('?');
  if (q == std::string::npos) return {text, ""};
  std::string query = text.substr(q + 1);
  if (!query.empty() && query.front() == '&') query.erase(0, 1);
  return {text.substr(0, q), query};
}

// The token follows from the account: 1301 signs in with "sandbox-token-1301".
nlohmann::json Send(sandbox_test::LoopbackClient& client, const std::string& text, std::int64_t account) {
  const auto [path, query] = PathAndQuery(text);
  return client.World(path, query + sandbox_test::LoopbackClient::Account(account,
                                                                          "sandbox-token-" + std::to_string(account)));
}

TEST(CommandMeet, EveryBuiltCommandIsAnsweredByTheSandboxAndItsAnswerRead) {
  // Without registered areas the loops below would pass without testing anything.
  ASSERT_FALSE(Areas().empty());
  for (const auto& [area, rows] : Areas()) {
    for (const Row& row : rows()) {
      SCOPED_TRACE(area + ": " + row.name + " (" + row.text + ")");
      sandbox::Server server{sandbox::ServerOptions{}};
      ASSERT_GT(server.Start(0), 0) << server.error();
      sandbox_test::LoopbackClient client(server.BaseAddress());
      for (const std::string& first : row.before) {
        const nlohmann::json a = Send(client, first, row.account);
        // The default -9 makes an answer without a result fail the comparison.
        ASSERT_EQ(a.value("result", -9), 1) << "set-up command " << first << ": " << a.dump();
      }
      const nlohmann::json answer = Send(client, row.text, row.account);
      // Must come before value(), which throws on JSON that is not an object.
      ASSERT_TRUE(answer.is_object());
      EXPECT_FALSE(answer.value("reason", std::string()).starts_with("unknown command")) << answer.dump();
      ASSERT_EQ(answer.value("result", -9), row.result) << answer.dump();
      if (row.read) {
        EXPECT_EQ(row.read(answer.dump()), "") << answer.dump();
      }
    }
  }
}

}  // namespace
}  // namespace command_meet
