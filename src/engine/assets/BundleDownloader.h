// Fetches asset bundles for the bundle manager: through the versioned cache (a bundle cached
// at the listed version loads from the device; any other is downloaded, checked against its
// CRC-32 and its own container check, then stored) or plainly, bypassing the cache.
// Results arrive through a callback; a cached bundle is delivered at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/http/HttpClient.h"

namespace engine::assets {

class BundleDownloader {
 public:
  using Done = std::function<void(Result<Bundle>)>;

  BundleDownloader(http::HttpClient& client, BundleCache& cache) : client_(client), cache_(cache) {}

  // url may carry a query (it does not take part in the cache key). crc 0: no check.
  void DownloadCached(const std::string& url, int version, std::uint32_t crc, Done done, double timeoutSeconds = 0);
  void DownloadPlain(const std::string& url, Done done, double timeoutSeconds = 0);

  // Progress of the download in flight, 0 to 1.
  float Progress() const { return current_ ? client_.Progress(current_) : 0.0f; }

 private:
  http::HttpClient& client_;
  BundleCache& cache_;
  http::RequestId current_ = 0;
};

}  // namespace engine::assets
