// The real transport: libcurl's multi interface, driven without blocking from Poll.
// Certificate and host checks stay on; only http and https addresses are followed.
#pragma once

#include <map>
#include <memory>

#include "engine/http/Transport.h"

namespace engine::http {

class CurlTransport final : public Transport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(RequestId id, Request request, DoneCallback done, ProgressCallback progress) override;
  void Poll() override;
  void Cancel(RequestId id) override;
  std::size_t ActiveCount() const override { return transfers_.size(); }
  void Wait(int milliseconds) override;

  struct Transfer;  // one request in flight (defined in the source file)

 private:
  void* multi_ = nullptr;  // CURLM*
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<DoneCallback, Response>> failedAtStart_;  // delivered at the next Poll
};

}  // namespace engine::http
