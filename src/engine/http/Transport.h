// What carries requests for HttpClient: the libcurl transport for real traffic, or the fake
// transport of tests that answers from a table. A transport never blocks in Start or Poll;
// Poll delivers finished requests through their callbacks on the calling (main) thread.
#pragma once

#include "engine/http/HttpTypes.h"

namespace engine::http {

class Transport {
 public:
  virtual ~Transport() = default;
  // Starts a request; the callbacks run later from Poll, never from inside Start.
  virtual void Start(RequestId id, Request request, DoneCallback done, ProgressCallback progress) = 0;
  // Moves running requests along without waiting and delivers the finished ones.
  virtual void Poll() = 0;
  // Drops a request; its callbacks are not called.
  virtual void Cancel(RequestId id) = 0;
  virtual std::size_t ActiveCount() const = 0;
  // Waits up to this many milliseconds for network activity (tools and tests only; the frame
  // loop never calls it).
  virtual void Wait(int milliseconds) = 0;
};

}  // namespace engine::http
