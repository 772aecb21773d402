/*
 * Carries HTTP requests over one libcurl multi handle, with one easy handle and one Transfer
 * record per request. Start sets up the handle and files the record under its request id; from
 * then on libcurl's callbacks write the body and progress counts into that record. Poll drives the
 * transfers, turns finished ones into Responses and calls the done callbacks at its end. Start
 * failures wait in a list for the next Poll, which keeps callbacks out of Start.
 */
#include "engine/http/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/application/Log.h"

namespace engine::http {

// libcurl holds raw pointers to this record and its members, so it must stay at one address until
// its easy handle is removed. The easy handle is not freed by the record: whoever drops a Transfer
// has to clean it up first.
struct CurlTransport::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  Request request;
  std::string postBody;  // must outlive the transfer
  std::string body;
  DoneCallback done;
  ProgressCallback progress;
  struct Progress {
    std::uint64_t received = 0;
    std::uint64_t total = 0;
    bool changed = false;
  } seen;
  // Set by WriteBody so that Poll can tell an oversized answer from other write errors.
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CurlTransport::Transfer*>(user);
  const std::size_t n = size * count;
  // Tested before appending, so the body never grows past the limit. With a limit of 10 and 8
  // bytes held, a chunk of 2 is taken and a chunk of 3 ends the transfer.
  if (t->body.size() + n > t->request.maxBodyBytes) {
    t->tooLarge = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

// Only notes the numbers; Poll reports them later. The changed flag saves a report when libcurl
// calls again with the same counts, and returning 0 lets the transfer go on.
int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* seen = static_cast<CurlTransport::Transfer::Progress*>(user);
  const auto now = static_cast<std::uint64_t>(dlnow < 0 ? 0 : dlnow);
  const auto total = static_cast<std::uint64_t>(dltotal < 0 ? 0 : dltotal);
  if (seen->received != now || seen->total != total) {
    seen->received = now;
    seen->total = total;
    seen->changed = true;
  }
  return 0;
}

// Only a failed connection counts as Refused; a host name that cannot be resolved, for one, falls
// to Other.
ErrorKind Classify(CURLcode code) {
  switch (code) {
    case CURLE_OK: return ErrorKind::None;
    case CURLE_OPERATION_TIMEDOUT: return ErrorKind::Timeout;
    case CURLE_COULDNT_CONNECT: return ErrorKind::Refused;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED: return ErrorKind::Tls;
    default: return ErrorKind::Other;
  }
}

}  // namespace

CurlTransport::CurlTransport() {
  // The global set-up of libcurl runs once per process, however many transports are created.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  // Easy handles have to leave the multi handle and be freed before the multi handle itself is
  // cleaned up. Requests still running end here without a callback.
  for (auto& [id, t] : transfers_) {
    curl_multi_remove_handle(Multi(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

void CurlTransport::Start(RequestId id, Request request, DoneCallback done, ProgressCallback progress) {
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->request = std::move(request);
  t->done = std::move(done);
  t->progress = std::move(progress);
  t->easy = curl_easy_init();
  // Frees the easy handle and queues an error answer; the Transfer itself goes when Start returns.
  auto fail = [&](std::string text) {
    Response r;
    r.error = ErrorKind::Other;
    r.errorText = std::move(text);
    if (t->easy) curl_easy_cleanup(t->easy);
    failedAtStart_.emplace_back(std::move(t->done), std::move(r));
  };
  if (!t->easy || !multi_) return fail("HTTP transfer could not be created");

  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
  // Poll gets from a finished easy handle back to its Transfer through this pointer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Only web addresses, also after redirects; certificates and host names are checked.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  // A sixth redirect fails the transfer, which Classify reports as Other.
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t->seen);
  if (t->request.timeoutSeconds > 0) {
    // libcurl reads 0 as no limit, so a tiny time-out is raised to 1 ms: 0.0004 s becomes 0.4, is
    // cut to 0 and is set as 1.
    const long ms = static_cast<long>(t->request.timeoutSeconds * 1000.0);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms < 1 ? 1L : ms);
  }
  if (t->request.method == Method::PostForm) {
    t->postBody = EncodeForm(t->request.form);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The explicit size lets the body hold zero bytes. libcurl does not copy data given by
    // POSTFIELDS, so postBody must not change from here on.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.data());
  }
  if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) return fail("HTTP transfer could not be started");
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl above
  // stay good.
  transfers_.emplace(id, std::move(t));
}

void CurlTransport::Poll() {
  std::vector<std::pair<DoneCallback, Response>> finished;
  // Taken out by swap, so a start that fails inside a callback below goes to the next Poll and not
  // into the list being walked.
  finished.swap(failedAtStart_);
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
      auto it = raw ? transfers_.find(raw->id) : transfers_.end();
      if (it == transfers_.end()) continue;
      Transfer& t = *it->second;
      Response r;
      // Copied now because the message is no longer valid once its handle is removed from the
      // multi handle.
      const CURLcode code = msg->data.result;
      long status = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
      r.status = status;
      r.body = std::move(t.body);
      r.error = Classify(code);
      // Comes before the general error branch: the stopped write also sets an error code, whose
      // text would hide the real cause. The partial body is dropped.
      if (t.tooLarge) {
        r.error = ErrorKind::Other;
        r.errorText = "answer is larger than " + std::to_string(t.request.maxBodyBytes) + " bytes";
        r.body.clear();
      } else if (code != CURLE_OK) {
        // libcurl may leave the buffer empty, in which case the general text for the code is used.
        r.errorText = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
      } else if (status >= 400) {
        r.error = ErrorKind::HttpStatus;
        r.errorText = "HTTP status " + std::to_string(status);
      }
      if (t.seen.changed && t.progress) t.progress(t.seen.received, t.seen.total);
      curl_multi_remove_handle(Multi(multi_), t.easy);
      curl_easy_cleanup(t.easy);
      finished.emplace_back(std::move(t.done), std::move(r));
      transfers_.erase(it);
    }
    // Progress of the transfers still running (reported outside libcurl's own callbacks, so a
    // progress handler may start or cancel requests).
    std::vector<std::pair<ProgressCallback, std::pair<std::uint64_t, std::uint64_t>>> progress;
    // Copies callbacks and counts first, since a handler that starts or cancels a request changes
    // the map walked here.
    for (auto& [id, t] : transfers_) {
      if (t->seen.changed) {
        t->seen.changed = false;
        if (t->progress) progress.push_back({t->progress, {t->seen.received, t->seen.total}});
      }
    }
    for (auto& [fn, p] : progress) fn(p.first, p.second);
  }
  // Runs last, when the finished transfers are out of the map and their handles freed, so a
  // handler can start new requests.
  for (auto& [done, response] : finished) {
    if (done) done(response);
  }
}

void CurlTransport::Cancel(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(Multi(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  transfers_.erase(it);
}

// Returns early on network activity and moves no data itself; Poll has to follow. With no
// transfers it returns at once.
void CurlTransport::Wait(int milliseconds) {
  if (!multi_ || transfers_.empty()) return;
  int fds = 0;
  curl_multi_poll(Multi(multi_), nullptr, 0, milliseconds, &fds);
}

}  // namespace engine::http
