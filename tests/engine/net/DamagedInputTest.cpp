// Decoders fed with damaged and random bytes: every case ends in a value or an error, never a
// crash or a read out of bounds (run under the sanitizer build to see the latter).
#include <gtest/gtest.h>

#include <random>

#include "engine/assets/Bundle.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"

using namespace engine;

namespace {

const std::string kKey = "0123456789abcdef0123456789ABCDEF";

TEST(DamagedInput, EveryTruncationAndByteFlipOfABundleIsRefused) {
  assets::BundleWriter w;
  ASSERT_TRUE(w.Add("a", assets::AssetKind::Text, "first").ok());
  ASSERT_TRUE(w.Add("b", assets::AssetKind::Figure, "{}").ok());
  const std::string good = w.Finish();
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(assets::Bundle::Parse(good.substr(0, n)).ok()) << n;
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::string bad = good;
    bad[i] ^= 0x01;
    EXPECT_FALSE(assets::Bundle::Parse(bad).ok()) << i;
  }
}

TEST(DamagedInput, RandomBytesNeverDecode) {
  std::mt19937 rng(20261226);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 96);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  for (int round = 0; round < 2000; ++round) {
    std::string raw(static_cast<std::size_t>(length(rng)), '\0');
    for (char& c : raw) c = static_cast<char>(byte(rng));
    std::string b64(static_cast<std::size_t>(length(rng)) / 4 * 4, '\0');
    for (char& c : b64) c = alphabet[static_cast<std::size_t>(byte(rng)) % alphabet.size()];

    (void)crypto::Base64Decode(raw);
    (void)crypto::Base64Decode(b64);
    (void)crypto::FormUnescape(raw);
    crypto::TableRows rows;
    EXPECT_FALSE(crypto::DecodeTable(b64, kKey, &rows).ok());
    EXPECT_FALSE(crypto::DecodeTable(crypto::Base64Encode(raw), kKey, &rows).ok());
    std::string bundle = "TSRB" + raw;
    EXPECT_FALSE(assets::Bundle::Parse(bundle).ok());
  }
}

}  // namespace
