// Table decode throughput against its floor.
//
// BM_TableDecode/<MB> decodes one table whose body is <MB> MiB of the sample rows of
// sandbox/data/tables repeated (sealed in memory with the sandbox's key): Base64, AES-256-ECB,
// MD5 check, JSON "data", rows and cells. In the same run it measures the floor chain on the
// same bytes, each stage from its own library into buffers made beforehand: OpenSSL EVP
// Base64 decode of the asset, EVP AES-256-ECB of the cipher text, EVP MD5 of the checked text
// and a simdjson DOM parse of the JSON text (reading "data"), summed. Every iteration runs the
// decoder and then the floor chain; the reported time is the decoder's. Counters (medians over
// the iterations):
//   MB/s, floor_MB/s  cipher bytes per second of the decoder and of the summed floor
//   ratio             decoder time / floor time
//   ms_per_MB         decoder milliseconds per MiB of body (compare 16 against 1)
//   b64_ms aes_ms md5_ms json_ms   the floor's stages
// BM_TableDecode_SampleSet and BM_OpenSslAes256Ecb_SampleSet run every small sample table.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Sample {
  std::string key;
  std::vector<std::string> assets;   // sealed tables (Base64 text)
  std::vector<std::string> ciphers;  // the same, Base64-decoded
  std::vector<std::string> jsons;    // the checked JSON texts
  std::size_t cipherBytes = 0;
  std::size_t bodyBytes = 0;
};

void Add(Sample& s, const std::string& body) {
  s.assets.push_back(engine::crypto::SealTableEnvelope(body, s.key).value());
  s.ciphers.push_back(engine::crypto::Base64Decode(s.assets.back()).value());
  std::string json;
  (void)engine::crypto::OpenTableEnvelope(s.assets.back(), s.key, &json);
  s.jsons.push_back(std::move(json));
  s.cipherBytes += s.ciphers.back().size();
  s.bodyBytes += body.size();
}

fs::path DataDir() { return fs::path(__FILE__).parent_path().parent_path() / "sandbox" / "data"; }

std::string Key() { return nlohmann::json::parse(ReadAll(DataDir() / "settings.json"))["mainKey"].get<std::string>(); }

const Sample& WholeSampleSet() {
  static const Sample sample = [] {
    Sample s;
    s.key = Key();
    for (const auto& f : fs::directory_iterator(DataDir() / "tables")) Add(s, ReadAll(f.path()));
    return s;
  }();
  return sample;
}

// One table of `mib` MiB of body: the sample tables' rows repeated, cut at a line end.
const Sample& TableOf(std::size_t mib) {
  static std::map<std::size_t, Sample> made;
  auto it = made.find(mib);
  if (it != made.end()) return it->second;
  Sample s;
  s.key = Key();
  std::string rows;
  for (const auto& f : fs::directory_iterator(DataDir() / "tables")) {
    rows += ReadAll(f.path());
    if (!rows.empty() && rows.back() != '\n') rows += '\n';
  }
  const std::size_t want = mib << 20;
  std::string body;
  body.reserve(want + rows.size());
  while (body.size() < want) body += rows;
  body.resize(body.rfind('\n', want) + 1);
  Add(s, body);
  return made.emplace(mib, std::move(s)).first->second;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// The floor chain on one table's bytes, each stage from its library, into buffers made once.
class FloorChain {
 public:
  explicit FloorChain(const Sample& s)
      : asset_(s.assets.front()), cipher_(s.ciphers.front()), key_(s.key), padded_(s.jsons.front()) {
    decoded_.assign(asset_.size() / 4 * 3 + 3, '\0');
    plain_.assign(cipher_.size() + 32, '\0');
    ctx_ = EVP_CIPHER_CTX_new();
    if (parser_.allocate(padded_.size()) != simdjson::SUCCESS) std::abort();
  }
  ~FloorChain() { EVP_CIPHER_CTX_free(ctx_); }
  FloorChain(const FloorChain&) = delete;
  FloorChain& operator=(const FloorChain&) = delete;

  void Base64() {
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded_.data()),
                                  reinterpret_cast<const unsigned char*>(asset_.data()),
                                  static_cast<int>(asset_.size()));
    if (n < 0) std::abort();
    benchmark::ClobberMemory();
  }
  void Aes() {
    int len = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(key_.data());
    EVP_DecryptInit_ex(ctx_, EVP_aes_256_ecb(), nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx_, 0);
    EVP_DecryptUpdate(ctx_, reinterpret_cast<unsigned char*>(plain_.data()), &len,
                      reinterpret_cast<const unsigned char*>(cipher_.data()), static_cast<int>(cipher_.size()));
    EVP_DecryptFinal_ex(ctx_, reinterpret_cast<unsigned char*>(plain_.data()) + len, &len);
    benchmark::ClobberMemory();
  }
  void Md5() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(padded_.data(), padded_.size(), digest, &len, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(digest);
  }
  void Json() {
    simdjson::dom::element root;
    if (parser_.parse(padded_).get(root) != simdjson::SUCCESS) std::abort();
    std::string_view data;
    if (root["data"].get(data) != simdjson::SUCCESS) std::abort();
    benchmark::DoNotOptimize(data);
  }

 private:
  const std::string& asset_;
  const std::string& cipher_;
  const std::string& key_;
  const simdjson::padded_string padded_;
  std::string decoded_, plain_;
  EVP_CIPHER_CTX* ctx_ = nullptr;
  simdjson::dom::parser parser_;
};

template <class F>
double Seconds(F&& f) {
  const auto a = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - a).count();
}

// Each iteration decodes the table and then runs the floor chain once, so both see the same
// machine; the iteration time is the decoder's alone.
void BM_TableDecode(benchmark::State& state) {
  const std::size_t mib = static_cast<std::size_t>(state.range(0));
  const Sample& s = TableOf(mib);
  FloorChain floor(s);
  std::vector<double> decode, base64, aes, md5, json, total;
  std::size_t rowCount = 0;
  for (auto _ : state) {
    const double d = Seconds([&] {
      engine::crypto::TableRows rows;
      const auto r = engine::crypto::DecodeTable(s.assets.front(), s.key, &rows);
      if (!r.ok()) state.SkipWithError(r.message.c_str());
      rowCount = rows.size();
      benchmark::DoNotOptimize(rows);
    });
    state.SetIterationTime(d);
    decode.push_back(d);
    base64.push_back(Seconds([&] { floor.Base64(); }));
    aes.push_back(Seconds([&] { floor.Aes(); }));
    md5.push_back(Seconds([&] { floor.Md5(); }));
    json.push_back(Seconds([&] { floor.Json(); }));
    total.push_back(base64.back() + aes.back() + md5.back() + json.back());
  }
  const double decodeTime = Median(decode);
  const double floorTime = Median(total);
  const double mb = static_cast<double>(s.cipherBytes) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.cipherBytes));
  state.counters["MB/s"] = mb / decodeTime;
  state.counters["floor_MB/s"] = mb / floorTime;
  state.counters["ratio"] = decodeTime / floorTime;
  state.counters["ms_per_MB"] = decodeTime * 1e3 / (static_cast<double>(s.bodyBytes) / (1 << 20));
  state.counters["b64_ms"] = Median(base64) * 1e3;
  state.counters["aes_ms"] = Median(aes) * 1e3;
  state.counters["md5_ms"] = Median(md5) * 1e3;
  state.counters["json_ms"] = Median(json) * 1e3;
  state.counters["rows"] = static_cast<double>(rowCount);
}

void BM_TableDecode_SampleSet(benchmark::State& state) {
  const Sample& s = WholeSampleSet();
  for (auto _ : state) {
    for (const auto& asset : s.assets) {
      engine::crypto::TableRows rows;
      const auto r = engine::crypto::DecodeTable(asset, s.key, &rows);
      if (!r.ok()) state.SkipWithError(r.message.c_str());
      benchmark::DoNotOptimize(rows);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.cipherBytes));
  state.counters["tables"] = static_cast<double>(s.assets.size());
  state.counters["cipher_bytes"] = static_cast<double>(s.cipherBytes);
}

void BM_OpenSslAes256Ecb_SampleSet(benchmark::State& state) {
  const Sample& s = WholeSampleSet();
  const auto* key = reinterpret_cast<const unsigned char*>(s.key.data());
  std::string out(s.cipherBytes + 32, '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  for (auto _ : state) {
    for (const auto& c : s.ciphers) {
      int len = 0;
      EVP_DecryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key, nullptr);
      EVP_CIPHER_CTX_set_padding(ctx, 0);
      EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                        reinterpret_cast<const unsigned char*>(c.data()), static_cast<int>(c.size()));
      EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + len, &len);
      benchmark::DoNotOptimize(out.data());
    }
  }
  EVP_CIPHER_CTX_free(ctx);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.cipherBytes));
}

BENCHMARK(BM_TableDecode)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1.0);
BENCHMARK(BM_TableDecode_SampleSet);
BENCHMARK(BM_OpenSslAes256Ecb_SampleSet);

}  // namespace
