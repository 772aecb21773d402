#include "State.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace sandbox {
namespace {

bool ReadJson(const fs::path& path, json* out, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back("cannot read " + path.string());
    return false;
  }
  std::stringstream s;
  s << in.rdbuf();
  try {
    *out = json::parse(s.str());
    return true;
  } catch (const json::exception& e) {
    errors.push_back(path.string() + ": " + e.what());
    return false;
  }
}

}  // namespace

std::string RandomToken() {
  static const char* kHex = "0123456789abcdef";
  std::random_device rd;
  std::string out;
  for (int i = 0; i < 32; ++i) out += kHex[rd() & 15];
  return out;
}

void State::Load(const fs::path& dataDir, std::vector<std::string>& errors) {
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dataDir / "accounts", ec)) {
    if (f.path().extension() != ".json") continue;
    json doc;
    if (!ReadJson(f.path(), &doc, errors)) continue;
    if (f.path().stem() == "guest") {
      guestTemplate = doc.value("user_data", json::object());
      continue;
    }
    try {
      Account a;
      a.memberno = doc.at("memberno").get<std::int64_t>();
      a.deviceId = doc.value("device_id", "");
      a.loginToken = doc.at("login_token").get<std::string>();
      a.userData = doc.value("user_data", json::object());
      if (a.memberno >= nextMemberno) nextMemberno = a.memberno + 1;
      accounts[a.memberno] = std::move(a);
    } catch (const json::exception& e) {
      errors.push_back(f.path().string() + ": " + e.what());
    }
  }
  json c;
  if (fs::exists(dataDir / "coupons.json") && ReadJson(dataDir / "coupons.json", &c, errors)) {
    c.erase("_comment");
    coupons = c;
  }
  for (const auto& f : fs::directory_iterator(dataDir / "world", ec)) {
    if (f.path().extension() != ".json") continue;
    json doc;
    if (ReadJson(f.path(), &doc, errors)) cannedAnswers[f.path().stem().string()] = doc;
  }
}

}  // namespace sandbox
