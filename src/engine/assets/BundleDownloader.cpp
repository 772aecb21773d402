/*
 * Turns a URL into a parsed bundle and reports it, or an error text, through the done callback.
 * The cached path tries the stored copy first and falls through to the network when that copy is
 * absent, unreadable or damaged, while the plain path goes straight to the network. Both keep the
 * request's id in current_, which Progress() reads, and reset it to 0 when the response arrives.
 */
#include "engine/assets/BundleDownloader.h"

#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"

namespace engine::assets {

void BundleDownloader::DownloadCached(const std::string& url, int version, std::uint32_t crc, Done done,
                                      double timeoutSeconds) {
  const std::string key = CacheKeyOf(url);
  if (cache_.IsCached(key, version)) {
    auto bytes = cache_.Load(key, version);
    if (bytes) {
      auto bundle = Bundle::Parse(std::move(bytes).value());
      if (bundle) {
        done(std::move(bundle));
        return;
      }
      log::Warning("cached bundle " + key + " is damaged; downloading it again: " + bundle.error());
    } else {
      log::Warning("cached bundle " + key + " cannot be read; downloading it again: " + bytes.error());
    }
  }
  current_ = client_.Get(
      url,
      [this, key, version, crc, done = std::move(done)](const http::Response& r) {
        // Cleared before done runs, so that the id of a download started from inside done is not
        // wiped afterwards.
        current_ = 0;
        if (!r.ok()) {
          done(Error{"bundle download failed (" + std::string(http::ErrorKindName(r.error)) + "): " + r.errorText});
          return;
        }
        const std::uint32_t got = crypto::Crc32(r.body);
        if (crc != 0 && got != crc) {
          done(Error{"bundle download does not match its CRC-32 (expected " + std::to_string(crc) + ", got " +
                     std::to_string(got) + ")"});
          return;
        }
        auto bundle = Bundle::Parse(r.body);
        if (!bundle) {
          done(Error{"downloaded bundle is damaged: " + bundle.error()});
          return;
        }
        // Reached only once the CRC test and the parse have let the body through, so a body that
        // fails either is not stored. A failed store costs a log line and the bundle is still
        // delivered.
        if (auto stored = cache_.Store(key, version, r.body, crc); !stored)
          log::Warning("bundle " + key + " was not cached: " + stored.error());
        done(std::move(bundle));
      },
      timeoutSeconds);
}

void BundleDownloader::DownloadPlain(const std::string& url, Done done, double timeoutSeconds) {
  current_ = client_.Get(
      url,
      [this, done = std::move(done)](const http::Response& r) {
        current_ = 0;
        if (!r.ok()) {
          done(Error{"bundle download failed (" + std::string(http::ErrorKindName(r.error)) + "): " + r.errorText});
          return;
        }
        auto bundle = Bundle::Parse(r.body);
        if (!bundle) {
          done(Error{"downloaded bundle is damaged: " + bundle.error()});
          return;
        }
        done(std::move(bundle));
      },
      timeoutSeconds);
}

}  // namespace engine::assets
