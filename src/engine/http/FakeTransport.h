// A transport for tests: answers requests from a table of canned answers keyed by method and
// address (without query), at the next Poll. Unmatched requests fail as refused; a held
// address never answers (for time-out paths). Every request is recorded.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/http/Transport.h"

namespace engine::http {

class FakeTransport final : public Transport {
 public:
  // Answers requests to this address (query ignored) with the response, every time.
  void Answer(Method method, const std::string& url, Response response);
  // Convenience: a 200 answer with this body.
  void AnswerOk(Method method, const std::string& url, std::string body);
  // Requests to this address never finish (until cancelled).
  void Hold(Method method, const std::string& url);
  void Forget(Method method, const std::string& url);

  const std::vector<Request>& requests() const { return requests_; }

  void Start(RequestId id, Request request, DoneCallback done, ProgressCallback progress) override;
  void Poll() override;
  void Cancel(RequestId id) override;
  std::size_t ActiveCount() const override { return pending_.size() + held_.size(); }
  void Wait(int) override {}

 private:
  struct Pending {
    RequestId id;
    Response response;
    DoneCallback done;
    ProgressCallback progress;
  };
  using Key = std::pair<Method, std::string>;
  std::map<Key, Response> answers_;
  std::map<Key, bool> holds_;
  std::deque<Pending> pending_;
  std::map<RequestId, Pending> held_;
  std::vector<Request> requests_;
};

}  // namespace engine::http
