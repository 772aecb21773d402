// The mailbox's list answer. A 500-mail answer (every tab's kinds, an ad mail, values and hero
// texts) read into rows, placed into the three tabs and sorted, against a plain parse of the
// same text and a sort of the rows' text keys in the same run (goal: within a 60 Hz frame,
// 16.7 ms, and at most 3x the plain parse and sort). The counters print both times in
// milliseconds, their ratio and the mails placed per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/commands/MailCommands.h"
#include "social/mail/MailRules.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string Answer() {
  const char* kinds[] = {"COIN", "GEM", "P13", "BATTLE", "FRIEND", "FMSG", "GACHA", "LOTTO", "INVITE", "STAMINA"};
  std::string out = "{\"result\":1,\"message_list\":[";
  for (int i = 0; i < 500; ++i) {
    const std::string kind = kinds[i % 10];
    const std::string info = i == 7 ? "ZEDIZUZ2" : kind == "BATTLE" || kind == "FRIEND" ? "429_1200_3_1_1_2" : "";
    out += (i ? "," : "") + std::string("{\"MESSAGE_ID\":") + std::to_string(5000000 + i * 37 % 500) +
           ",\"MESSAGE_TYPE\":1,\"REWARD_KEY\":\"" + kind + "\",\"TITLE\":\"Mail number " + std::to_string(i) +
           "\",\"REWARD_VALUE\":\"" + (kind == "BATTLE" ? "77|G_30" : std::to_string(i % 300)) +
           "\",\"OUTDATE\":86400,\"FRIEND_ID\":1201,\"FRIEND_NAME\":\"Oren\",\"LEVEL\":20,\"INFORMATION\":\"" + info +
           "\",\"STATUS\":" + std::to_string(i % 3 == 0 ? 3 : 0) + "}";
  }
  return out + "]}";
}

void BM_FiveHundredMails(benchmark::State& state) {
  const std::string answer = Answer();
  double placeMs = 0, plainMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    auto rows = net::mail::ReadList(answer);
    social::mail::MailLists lists = social::mail::PlaceMails(*rows, true);
    benchmark::DoNotOptimize(lists);
    auto t1 = std::chrono::steady_clock::now();
    const nlohmann::json j = nlohmann::json::parse(answer);
    std::vector<std::string> keys;
    for (const auto& r : j["message_list"])
      keys.push_back(std::to_string(r["STATUS"].get<int>()) + "_" +
                     std::to_string(9999999999LL - r["MESSAGE_ID"].get<long long>()));
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys);
    auto t2 = std::chrono::steady_clock::now();
    placeMs += Milliseconds(t1 - t0);
    plainMs += Milliseconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["place_ms"] = placeMs / n;
  state.counters["plain_ms"] = plainMs / n;
  state.counters["ratio"] = plainMs > 0 ? placeMs / plainMs : 0;
  state.counters["mails_per_s"] = placeMs > 0 ? 500.0 * n / (placeMs / 1000.0) : 0;
}
BENCHMARK(BM_FiveHundredMails)->Unit(benchmark::kMillisecond);

}  // namespace
