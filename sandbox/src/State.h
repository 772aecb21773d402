// The sandbox's in-memory world: accounts seeded from sandbox/data/accounts/ (member number,
// token, "user_data" values), guests made at sign-in, coupons, and the chat rooms. Guarded by
// one mutex: the HTTP server answers on several threads. Internal to the sandbox: included
// by its source files only (it carries the full JSON header).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct Account {
  std::int64_t memberno = 0;
  std::string deviceId;
  std::string loginToken;
  std::string processToken;
  nlohmann::json userData = nlohmann::json::object();
  std::set<std::string> usedCoupons;
  // False for a guest made at sign-in until it names itself with the join command; the
  // token login of an unnamed account answers that the world does not know it yet.
  bool named = true;
};

struct ChatMessage {
  std::int64_t index = 0;
  std::string message;
  std::int64_t timestamp = 0;
};

struct State {
  std::mutex mutex;
  std::map<std::int64_t, Account> accounts;
  nlohmann::json guestTemplate = nlohmann::json::object();
  nlohmann::json coupons = nlohmann::json::object();
  std::map<std::string, nlohmann::json> cannedAnswers;  // command path -> answer
  std::map<std::string, std::vector<ChatMessage>> chatRooms;
  std::int64_t nextMemberno = 2001;
  // World notices posted by players, oldest first ("notice.set.message.php"), for the poll.
  std::vector<nlohmann::json> postedNotices;

  // Reads the seed data; problems are reported in `errors` and the rest still loads.
  void Load(const std::filesystem::path& dataDir, std::vector<std::string>& errors);
};

std::string RandomToken();

}  // namespace sandbox
