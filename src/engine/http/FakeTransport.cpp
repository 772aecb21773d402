/*
 * Plays the server from two tables, canned answers and held addresses, keyed by method and
 * stripped address. Start settles a request's fate from the tables and queues it as pending or
 * held; Poll then delivers the pending ones.
 */
#include "engine/http/FakeTransport.h"

namespace engine::http {

// Answer and Hold each remove the other's entry, so the last call for an address wins.
void FakeTransport::Answer(Method method, const std::string& url, Response response) {
  answers_[{method, StripQuery(url)}] = std::move(response);
  holds_.erase({method, StripQuery(url)});
}

void FakeTransport::AnswerOk(Method method, const std::string& url, std::string body) {
  Response r;
  r.status = 200;
  r.body = std::move(body);
  Answer(method, url, std::move(r));
}

void FakeTransport::Hold(Method method, const std::string& url) {
  holds_[{method, StripQuery(url)}] = true;
  answers_.erase({method, StripQuery(url)});
}

void FakeTransport::Forget(Method method, const std::string& url) {
  answers_.erase({method, StripQuery(url)});
  holds_.erase({method, StripQuery(url)});
}

void FakeTransport::Start(RequestId id, Request request, DoneCallback done, ProgressCallback progress) {
  const Key key{request.method, StripQuery(request.url)};
  // Recorded with its full address, query included.
  requests_.push_back(request);
  Pending p{id, {}, std::move(done), std::move(progress)};
  // Looked up at Start: a later Answer does not release a request already held.
  if (holds_.count(key)) {
    held_.emplace(id, std::move(p));
    return;
  }
  auto it = answers_.find(key);
  if (it != answers_.end()) {
    p.response = it->second;
  } else {
    p.response.error = ErrorKind::Refused;
    p.response.errorText = "no fake answer for " + key.second;
  }
  pending_.push_back(std::move(p));
}

void FakeTransport::Poll() {
  std::deque<Pending> due;
  // Swapped out first, so requests started by a callback wait for the next Poll.
  due.swap(pending_);
  for (auto& p : due) {
    if (p.progress && p.response.ok()) p.progress(p.response.body.size(), p.response.body.size());
    if (p.done) p.done(p.response);
  }
}

void FakeTransport::Cancel(RequestId id) {
  held_.erase(id);
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->id == id) {
      pending_.erase(it);
      return;
    }
  }
}

}  // namespace engine::http
