// tessar-sandbox as a program keeping its world: killed outright in the middle of a burst of
// commands, its store opens with every answered command in it; and its clock can be moved.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "Server.h"
#include "engine/application/Log.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SandboxProcess.h"

namespace fs = std::filesystem;
using nlohmann::json;
using sandbox_test::LoopbackClient;
using sandbox_test::SandboxProcess;

namespace {

// Whole seconds since the epoch, with the fraction dropped, so it can lag the true time by almost
// a second; the comparisons below allow a slack of 2.
std::int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// What one sender was told about one guest. A record is kept once the sign-in was answered, even
// if the naming was not, because the two promises are checked separately after the restart.
struct Answered {
  std::string device;
  std::int64_t memberno = 0;
  std::string token;
  bool joined = false;  // the naming command was answered too
};

TEST(SandboxProgramStore, KilledDuringABurstKeepsEveryAnsweredCommand) {
  // The process id keeps runs at the same time apart, and the removal clears a leftover folder, so
  // the store starts with no accounts.
  const fs::path dir = fs::temp_directory_path() / ("tessar-killed-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::mutex mutex;
  std::vector<Answered> answered;
  {
    SandboxProcess program(TESSAR_SANDBOX_PROGRAM, {"--port", "0", "--data-dir", dir.string()});
    ASSERT_FALSE(program.address().empty());
    // Four senders sign guests in and name them, as fast as the server answers, until it is
    // gone; the server is killed once 200 guests are named (or every sender has stopped).
    std::condition_variable progressed;
    // Both counters and the answered list are guarded by the mutex; the senders change them and
    // the wait below reads them.
    int joins = 0;
    int stopped = 0;
    std::vector<std::thread> senders;
    for (int s = 0; s < 4; ++s) {
      // The sender number is captured by value because the loop goes on changing it. The rest is
      // captured by reference, so the threads must be joined before this block ends.
      senders.emplace_back([&, s] {
        LoopbackClient client(program.address(), 2);
        for (int i = 0; i < 400; ++i) {
          Answered a;
          // Sender 2's sixth guest is "burst-2-5": unique, so no two sign-ins share an account. It
          // also serves as the nickname, which lets the later check compare NAME with it.
          a.device = "burst-" + std::to_string(s) + "-" + std::to_string(i);
          std::tie(a.memberno, a.token) = client.SignIn(a.device);
          if (a.memberno == 0) break;  // the server is gone
          const json join = client.World("profile.join.php",
                                         "nickname=" + a.device + LoopbackClient::Account(a.memberno, a.token));
          a.joined = join.value("result", 0) == 1;
          std::lock_guard lock(mutex);
          answered.push_back(a);
          if (!a.joined) break;
          ++joins;
          progressed.notify_all();
        }
        // Reached after a break as well as after all 400 guests, so the waiting thread wakes even
        // if the server dies before 200 joins.
        std::lock_guard lock(mutex);
        ++stopped;
        progressed.notify_all();
      });
    }
    {
      std::unique_lock lock(mutex);
      progressed.wait(lock, [&] { return joins >= 200 || stopped == 4; });
    }
    // The senders are still at work here, so the kill lands among commands in flight. They are
    // joined only afterwards: their next failed request ends them, while joining first would let
    // them run through all 1600 guests.
    const int status = program.Stop(SIGKILL);
    // SIGKILL cannot be caught, so no shutdown code gets to save anything. The check also rules
    // out a program that had already exited by itself.
    EXPECT_TRUE(WIFSIGNALED(status));
    for (auto& t : senders) t.join();
  }
  ASSERT_GE(answered.size(), 20u);  // enough answered commands to check, even on a busy machine

  std::string log;
  // Log lines are gathered only while the server starts, which is when it opens the killed
  // program's folder.
  const auto previous = engine::log::SetSink([&](engine::log::Level, std::string_view line) {
    log += std::string(line) + "\n";
  });
  sandbox::ServerOptions options;
  options.storeDir = dir;
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  engine::log::SetSink(previous);
  EXPECT_EQ(log.find("set aside"), std::string::npos) << log;
  LoopbackClient client(server.BaseAddress());
  for (const Answered& a : answered) {
    // Signing in again with the same device must give back the same number and token.
    EXPECT_EQ(client.SignIn(a.device), std::make_pair(a.memberno, a.token)) << a.device;
    // Without an answer to the naming command it may or may not have been stored, so neither
    // outcome is an error.
    if (!a.joined) continue;
    const json login = client.World("profile.pocket.php", LoopbackClient::Account(a.memberno, a.token));
    EXPECT_EQ(login["user_data"].value("NAME", ""), a.device) << login.dump();
  }
  server.Stop();
  fs::remove_all(dir);
}

TEST(SandboxClock, CommandsReadOneClockThatTestsMove) {
  sandbox::ServerOptions options;
  options.clockOffsetSeconds = 3600;
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const std::string account = "&memberno=1001&login_token=sandbox-token-1001";
  auto serverNow = [&] { return client.World("profile.get.time.php", account)["now"].get<std::int64_t>(); };
  // The offset holds to the second; a little slack for the seconds the test itself takes.
  EXPECT_NEAR(serverNow() - SystemNow(), 3600, 2);
  // Moving the clock adds to the offset already set: 3600 + 172800 = 176400 seconds ahead.
  server.AdvanceClock(2 * 86400);
  EXPECT_NEAR(serverNow() - SystemNow(), 3600 + 2 * 86400, 2);
  EXPECT_NEAR(client.World("profile.pocket.php", account)["user_data"]["NOW"].get<std::int64_t>(), server.Now(), 2);
  // Setting the offset replaces it: the 176400 is dropped and the clock stands two hours behind.
  // The chat timestamp then shows that chat reads the same clock as the world commands.
  server.SetClockOffset(-7200);
  const json posted = client.Post("/chat/set.chatting.php", {{"world", "1"},
                                                             {"chat_type", "ch"},
                                                             {"ch_no", "1"},
                                                             {"message", engine::crypto::Base64Encode("x")},
                                                             {"index", "0"}});
  EXPECT_NEAR(posted["messages"].back()["timestamp"].get<std::int64_t>(), SystemNow() - 7200, 2);
}

TEST(SandboxClock, TheProgramTakesAClockOffset) {
  {
    SandboxProcess program(TESSAR_SANDBOX_PROGRAM, {"--port", "0", "--clock-offset", "-86400"});
    ASSERT_FALSE(program.address().empty());
    LoopbackClient client(program.address());
    const json now = client.World("profile.get.time.php", "memberno=1001&login_token=sandbox-token-1001");
    EXPECT_NEAR(now["now"].get<std::int64_t>() - SystemNow(), -86400, 2);
    const int status = program.Stop(SIGTERM);
    // A normal exit with code 0 means the program handled SIGTERM itself instead of being ended by
    // it.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (const char* bad : {"soon", "1.5", ""}) {
    SandboxProcess program(TESSAR_SANDBOX_PROGRAM, {"--clock-offset", bad});
    EXPECT_TRUE(program.address().empty());
    // Signal 0 delivers nothing, so this only waits, and the status is the program's own exit
    // code. The empty address comes quickly, because the pipe closes when the program exits.
    const int status = program.Stop(0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << bad;
  }
}

// --device-time T starts the clock at T, as the client's own option does, and it runs on.
TEST(SandboxClock, TheProgramTakesADeviceTime) {
  {
    SandboxProcess program(TESSAR_SANDBOX_PROGRAM, {"--port", "0", "--device-time", "1800000000"});
    ASSERT_FALSE(program.address().empty());
    LoopbackClient client(program.address());
    const json now = client.World("profile.get.time.php", "memberno=1001&login_token=sandbox-token-1001");
    // Compared with the given time itself, not with this machine's clock, since the option sets an
    // absolute start.
    EXPECT_NEAR(now["now"].get<std::int64_t>(), 1800000000, 2);
    const int status = program.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // A word, a negative time, and a valid time combined with an offset, which are two ways to set
  // one clock.
  const std::vector<std::vector<std::string>> bad = {
      {"--device-time", "noon"}, {"--device-time", "-5"}, {"--device-time", "1800000000", "--clock-offset", "60"}};
  for (const auto& args : bad) {
    SandboxProcess program(TESSAR_SANDBOX_PROGRAM, args);
    EXPECT_TRUE(program.address().empty());
    const int status = program.Stop(0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args[1];
  }
}

}  // namespace
