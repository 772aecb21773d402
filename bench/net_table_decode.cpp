// Table decode throughput: Base64 + AES-256-ECB + MD5 check + JSON "data" + split into rows,
// over every sample table of sandbox/data/tables (sealed in memory with the sandbox's key),
// beside plain OpenSSL AES-256-ECB decipherment of the same cipher bytes in the same run: the
// physical limit of this path. Both report bytes/s of cipher text. A second pair runs on one
// large table made of the sample rows repeated (about 8 MB), the size of the big game tables.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"

namespace fs = std::filesystem;

namespace {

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
  std::size_t cipherBytes = 0;
  std::size_t base64Bytes = 0;
};

void Add(Sample& s, const std::string& body) {
  s.assets.push_back(engine::crypto::SealTableEnvelope(body, s.key).value());
  s.ciphers.push_back(engine::crypto::Base64Decode(s.assets.back()).value());
  s.cipherBytes += s.ciphers.back().size();
  s.base64Bytes += s.assets.back().size();
}

fs::path DataDir() { return fs::path(__FILE__).parent_path().parent_path() / "sandbox" / "data"; }

std::string Key() {
  return nlohmann::json::parse(ReadAll(DataDir() / "settings.json"))["mainKey"].get<std::string>();
}

const Sample& WholeSampleSet() {
  static const Sample sample = [] {
    Sample s;
    s.key = Key();
    for (const auto& f : fs::directory_iterator(DataDir() / "tables")) Add(s, ReadAll(f.path()));
    return s;
  }();
  return sample;
}

const Sample& LargeTable() {
  static const Sample sample = [] {
    Sample s;
    s.key = Key();
    std::string rows;
    for (const auto& f : fs::directory_iterator(DataDir() / "tables")) rows += ReadAll(f.path());
    std::string body;
    while (body.size() < 8u << 20) body += rows;
    Add(s, body);
    return s;
  }();
  return sample;
}

void Decode(benchmark::State& state, const Sample& s) {
  std::size_t rowCount = 0;
  for (auto _ : state) {
    for (const auto& asset : s.assets) {
      engine::crypto::TableRows rows;
      const auto r = engine::crypto::DecodeTable(asset, s.key, &rows);
      if (!r.ok()) state.SkipWithError(r.message.c_str());
      rowCount = rows.size();
      benchmark::DoNotOptimize(rows);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.cipherBytes));
  state.counters["tables"] = static_cast<double>(s.assets.size());
  state.counters["cipher_bytes"] = static_cast<double>(s.cipherBytes);
  state.counters["last_rows"] = static_cast<double>(rowCount);
}

void AesOnly(benchmark::State& state, const Sample& s) {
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

void BM_TableDecode_SampleSet(benchmark::State& state) { Decode(state, WholeSampleSet()); }
void BM_OpenSslAes256Ecb_SampleSet(benchmark::State& state) { AesOnly(state, WholeSampleSet()); }
void BM_TableDecode_Large(benchmark::State& state) { Decode(state, LargeTable()); }
void BM_OpenSslAes256Ecb_Large(benchmark::State& state) { AesOnly(state, LargeTable()); }

BENCHMARK(BM_TableDecode_SampleSet);
BENCHMARK(BM_OpenSslAes256Ecb_SampleSet);
BENCHMARK(BM_TableDecode_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSslAes256Ecb_Large)->Unit(benchmark::kMillisecond);

}  // namespace
