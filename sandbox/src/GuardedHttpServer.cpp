#include "GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace sandbox {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kSliceMs = 50;  // waits are cut in slices so a stopping server is noticed

thread_local bool t_bodyLimitHit = false;

SteadyClock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
  return v;
}

// How far one request has come, read as its bytes arrive: whether its line, its headers and
// its body (of a given length, or chunked up to the last chunk's trailers) are all there. Each
// call goes on from where the last one stopped, so a request trickled a byte at a time costs
// no more to follow than one sent whole.
class RequestScan {
 public:
  enum class Verdict {
    More,    // not whole yet
    Whole,   // all there
    AsItIs,  // past a limit, or framed so that it cannot be followed: a worker reads it and answers
  };

  // `bytes` is what arrived. Once the headers are in, an "Expect: 100-continue" line is taken
  // out of them and `toldToGoOn` set: the client waits for leave to send its body.
  Verdict Step(std::string& bytes, const GuardedHttpServer::Limits& limits, bool& toldToGoOn) {
    if (headerEnd_ == std::string::npos) {
      // The headers end with an empty line: a line feed, then a carriage return and a line feed.
      const std::size_t blank = bytes.find("\n\r\n", searched_ < 2 ? 0 : searched_ - 2);
      if (blank == std::string::npos) {
        searched_ = bytes.size();
        return bytes.size() > limits.headerBytes ? Verdict::AsItIs : Verdict::More;
      }
      headerEnd_ = blank + 3;
      if (headerEnd_ > limits.headerBytes || !ReadHeaders(bytes, toldToGoOn)) return Verdict::AsItIs;
      // A body longer than the limit is refused as soon as its length is known.
      if (!chunked_ && length_ && *length_ > limits.bodyBytes) return Verdict::AsItIs;
      next_ = headerEnd_;
    }
    if (bytes.size() - headerEnd_ > limits.bodyBytes) return Verdict::AsItIs;
    // A body with neither a length nor chunks runs to the end of the connection (WholeAtEnd).
    if (!chunked_ && !length_ && untilClosed_) return Verdict::More;
    if (!chunked_) return bytes.size() - headerEnd_ >= length_.value_or(0) ? Verdict::Whole : Verdict::More;
    for (;;) {
      const std::size_t lineEnd = bytes.find("\r\n", next_);
      if (lineEnd == std::string::npos) return Verdict::More;
      if (lastChunk_) {
        // The trailer lines, up to an empty one.
        if (lineEnd == next_) return Verdict::Whole;
        next_ = lineEnd + 2;
        continue;
      }
      std::size_t size = 0, k = next_;
      for (; k < lineEnd && std::isxdigit(static_cast<unsigned char>(bytes[k])) && size <= limits.bodyBytes; ++k) {
        const int c = std::tolower(static_cast<unsigned char>(bytes[k]));
        size = size * 16 + static_cast<std::size_t>(c <= '9' ? c - '0' : c - 'a' + 10);
      }
      if (k == next_ || size > limits.bodyBytes) return Verdict::AsItIs;
      if (size == 0) {
        lastChunk_ = true;
        next_ = lineEnd + 2;
        continue;
      }
      // A chunk is taken once it is all there with its line end; till then its size line is
      // read again at the next call.
      const std::size_t chunkEnd = lineEnd + 2 + size + 2;
      if (chunkEnd - headerEnd_ > limits.bodyBytes) return Verdict::AsItIs;
      if (bytes.size() < chunkEnd) return Verdict::More;
      next_ = chunkEnd;
    }
  }

  // Whether the connection's end makes the request whole: its headers are in and its body runs
  // to the end (a request with a body, and neither a length nor chunks).
  bool WholeAtEnd() const { return headerEnd_ != std::string::npos && !chunked_ && !length_ && untilClosed_; }

 private:
  // The body's framing. False for one that cannot be read (a bad length).
  bool ReadHeaders(std::string& bytes, bool& toldToGoOn) {
    // The methods whose requests carry a body, as the library reads them.
    const std::string_view method(bytes.data(), std::min(bytes.find(' '), bytes.size()));
    untilClosed_ = method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" || method == "PRI";
    std::size_t line = bytes.find('\n') + 1;  // after the request line
    while (line + 2 < headerEnd_) {
      const std::size_t end = bytes.find('\n', line);
      const std::string_view text(bytes.data() + line, end - line);
      const std::size_t colon = text.find(':');
      if (colon != std::string_view::npos) {
        const std::string_view name = Trimmed(text.substr(0, colon));
        const std::string_view value = Trimmed(text.substr(colon + 1));
        if (SameText(name, "Transfer-Encoding") && SameText(value, "chunked")) {
          chunked_ = true;
        } else if (SameText(name, "Content-Length") && !length_) {
          // The first one counts, as for the library.
          if (value.empty() || value.size() > 15 || value.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
          length_ = static_cast<std::size_t>(std::stoull(std::string(value)));
        } else if (SameText(name, "Expect") && SameText(value, "100-continue")) {
          toldToGoOn = true;
          bytes.erase(line, end + 1 - line);
          headerEnd_ -= end + 1 - line;
          continue;
        }
      }
      line = end + 1;
    }
    return true;
  }

  std::size_t searched_ = 0;                   // bytes looked through for the headers' end
  std::size_t headerEnd_ = std::string::npos;  // just past the headers' empty line, once found
  bool chunked_ = false;
  std::optional<std::size_t> length_;  // the body's length (Content-Length), when given
  bool untilClosed_ = false;           // a body with no length nor chunks would run to the end
  std::size_t next_ = 0;               // chunked: where the next size line (or trailer line) starts
  bool lastChunk_ = false;             // chunked: the last chunk is in; its trailers follow
};

// The waiter hands a whole request (or one a worker must see as it is) over with what arrived
// of it and its deadline.
using Resume = std::function<void(std::string bytes, SteadyClock::time_point deadline)>;

// Workers for connections: starts with a few and adds one whenever every worker is busy, up to
// a cap; they end when the server stops. Besides them, one waiter thread holds every
// connection whose next request is not all there yet.
class GrowingPool : public httplib::TaskQueue {
 public:
  GrowingPool(const GuardedHttpServer::Limits& limits)
      : limits_(limits), max_(std::max<std::size_t>(1, limits.maxWorkers)) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < std::min(limits.minWorkers, max_); ++i) Spawn();
  }

  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(fn));
    if (jobs_.size() > idle_ && threads_.size() < max_) Spawn();
    cond_.notify_one();
  }

  void shutdown() override {
    // The waiter first: what it hands over still runs, and finds the server stopping.
    StopWaiter();
    {
      std::lock_guard lock(mutex_);
      shutdown_ = true;
    }
    cond_.notify_all();
    // No worker is added once shut down, so the list is final here.
    for (auto& t : threads_) t.join();
  }

  // Parks a connection until its next request has arrived whole: the waiter reads its bytes as
  // they come (`bytes` is what was read of it already), so a slow or silent client holds no
  // worker. The whole request goes to a worker through `resume`. The connection is closed when
  // nothing arrived by `idleUntil`, when the request is not whole within the request time of
  // its first byte, when the client goes away with half a request, or when the server stops.
  // False when no waiter can be had (the caller then reads on its own worker).
  bool Park(socket_t sock, SteadyClock::time_point idleUntil, std::string bytes, Resume resume) {
    std::lock_guard lock(waitMutex_);
    if (waitStopped_) return false;
    if (!waiter_.joinable()) {
      wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
      poller_ = ::epoll_create1(EPOLL_CLOEXEC);
      epoll_event e{};
      e.events = EPOLLIN;
      e.data.fd = wake_;
      if (wake_ < 0 || poller_ < 0 || ::epoll_ctl(poller_, EPOLL_CTL_ADD, wake_, &e) != 0) {
        CloseWaiterFiles();
        return false;
      }
      try {
        waiter_ = std::thread([this] { Wait(); });
      } catch (const std::system_error&) {
        CloseWaiterFiles();
        return false;
      }
    }
    Parked p;
    p.sock = sock;
    p.until = idleUntil;
    p.bytes = std::move(bytes);
    p.resume = std::move(resume);
    incoming_.push_back(std::move(p));
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
    return true;
  }

 private:
  struct Parked {
    socket_t sock = INVALID_SOCKET;
    SteadyClock::time_point until;  // nothing read: the idle end; else the request's deadline
    bool started = false;           // a byte of the request is in
    std::string bytes;              // what arrived of the request
    RequestScan scan;
    Resume resume;
  };

  void CloseWaiterFiles() {
    if (wake_ >= 0) ::close(wake_);
    if (poller_ >= 0) ::close(poller_);
    wake_ = poller_ = -1;
  }

  void StopWaiter() {
    {
      std::lock_guard lock(waitMutex_);
      waitStopped_ = true;
      if (wake_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
      }
    }
    if (waiter_.joinable()) waiter_.join();
    std::lock_guard lock(waitMutex_);
    for (const Parked& p : incoming_) Close(p.sock);
    incoming_.clear();
    CloseWaiterFiles();
  }

  static void Close(socket_t sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
  }

  // Takes in what arrived on a connection and judges its request; true when it is to be handed
  // over (whole, or for a worker to see as it is), false to wait on (or, with `gone`, to close).
  bool Take(Parked& p, bool& gone) {
    char chunk[16384];
    for (;;) {
      const ssize_t n = ::recv(p.sock, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        if (!p.started) {
          p.started = true;
          p.until = SteadyClock::now() + Seconds(limits_.requestSeconds);
        }
        p.bytes.append(chunk, static_cast<std::size_t>(n));
        if (Judge(p)) return true;
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
      if (n < 0 && errno == EINTR) continue;
      // The client went away (or can no longer be read): a request it sent whole is answered.
      gone = true;
      return false;
    }
  }

  // Whether the request is whole or must go to a worker as it is; tells a client that asked
  // for leave to send its body to go on.
  bool Judge(Parked& p) {
    bool toldToGoOn = false;
    const RequestScan::Verdict v = p.scan.Step(p.bytes, limits_, toldToGoOn);
    if (toldToGoOn && v == RequestScan::Verdict::More) {
      static constexpr char kGoOn[] = "HTTP/1.1 100 Continue\r\n\r\n";
      [[maybe_unused]] const ssize_t n = ::send(p.sock, kGoOn, sizeof kGoOn - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return v != RequestScan::Verdict::More;
  }

  void HandOver(Parked& p) {
    enqueue([resume = std::move(p.resume), bytes = std::move(p.bytes), deadline = p.until]() mutable {
      resume(std::move(bytes), deadline);
    });
  }

  // The waiter: takes in parked connections, reads what arrives on them, hands whole requests
  // to the workers and closes the connections whose time is over.
  void Wait() {
    std::map<socket_t, Parked> parked;
    std::vector<epoll_event> events(256);
    auto lastSweep = SteadyClock::now();
    for (;;) {
      std::vector<Parked> arrived;
      {
        std::lock_guard lock(waitMutex_);
        if (waitStopped_) break;
        arrived.swap(incoming_);
      }
      for (Parked& p : arrived) {
        if (!p.bytes.empty()) {
          // The rest of a connection's last read: the next request, started already.
          p.started = true;
          p.until = SteadyClock::now() + Seconds(limits_.requestSeconds);
          if (Judge(p)) {
            HandOver(p);
            continue;
          }
        }
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.fd = p.sock;
        if (::epoll_ctl(poller_, EPOLL_CTL_ADD, p.sock, &e) != 0) {
          Close(p.sock);
          continue;
        }
        const socket_t sock = p.sock;
        parked.insert_or_assign(sock, std::move(p));
      }
      const int n = ::epoll_wait(poller_, events.data(), static_cast<int>(events.size()), kSliceMs);
      for (int i = 0; i < n; ++i) {
        const int fd = events[static_cast<std::size_t>(i)].data.fd;
        if (fd == wake_) {
          std::uint64_t count = 0;
          [[maybe_unused]] const ssize_t r = ::read(wake_, &count, sizeof count);
          continue;
        }
        const auto it = parked.find(fd);
        if (it == parked.end()) continue;
        bool gone = false;
        const bool ready = Take(it->second, gone);
        if (!ready && !gone) continue;
        ::epoll_ctl(poller_, EPOLL_CTL_DEL, fd, nullptr);
        // A client gone with half a request (or none) has nothing to answer.
        if (ready || it->second.scan.WholeAtEnd()) HandOver(it->second);
        else Close(fd);
        parked.erase(it);
      }
      if (n < 0 && errno != EINTR) std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
      // The connections whose idle time or request time is over, looked at once a slice.
      const auto now = SteadyClock::now();
      if (now - lastSweep < std::chrono::milliseconds(kSliceMs)) continue;
      lastSweep = now;
      for (auto it = parked.begin(); it != parked.end();) {
        if (now < it->second.until) {
          ++it;
          continue;
        }
        ::epoll_ctl(poller_, EPOLL_CTL_DEL, it->first, nullptr);
        Close(it->first);
        it = parked.erase(it);
      }
    }
    for (auto& [sock, p] : parked) Close(sock);
  }

  // Adds a worker; with the mutex held. When no thread can be had, jobs wait for the workers
  // already there.
  void Spawn() {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
    }
  }

  void Work() {
    for (;;) {
      std::function<void()> fn;
      {
        std::unique_lock lock(mutex_);
        ++idle_;
        cond_.wait(lock, [&] { return !jobs_.empty() || shutdown_; });
        --idle_;
        if (jobs_.empty()) return;  // shut down
        fn = std::move(jobs_.front());
        jobs_.pop_front();
      }
      fn();
    }
  }

  const GuardedHttpServer::Limits limits_;
  const std::size_t max_;
  std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;  // workers waiting for a job
  bool shutdown_ = false;

  std::mutex waitMutex_;          // guards what follows
  std::vector<Parked> incoming_;  // parked and not yet taken in by the waiter
  std::thread waiter_;            // started with the first parked connection
  int wake_ = -1;                 // eventfd that breaks the waiter's wait when one is parked
  int poller_ = -1;               // the waiter's epoll
  bool waitStopped_ = false;
};

// One connection's socket, read through a buffer with a byte budget and a deadline for the
// request in hand.
class GuardedStream : public httplib::Stream {
 public:
  GuardedStream(socket_t sock, const std::atomic<socket_t>& listener, double readSeconds, double writeSeconds)
      : sock_(sock), listener_(listener), readSeconds_(readSeconds), writeSeconds_(writeSeconds) {}

  // Bytes read from the socket already (by the waiter), read first.
  void Preload(std::string bytes) {
    buffer_ = std::move(bytes);
    start_ = 0;
  }
  // What was read from the socket and not taken (the start of the next request).
  std::string TakeUnread() {
    std::string rest = buffer_.substr(start_);
    buffer_.clear();
    start_ = 0;
    return rest;
  }
  // A new request: `budget` bytes may be read until `deadline`.
  void StartRequest(std::size_t budget, SteadyClock::time_point deadline) {
    budget_ = budget;
    deadline_ = deadline;
    inBody_ = false;
    spoiled_ = false;
    t_bodyLimitHit = false;
  }
  // The headers are in: what follows has its own budget.
  void StartBody(std::size_t budget) {
    budget_ = budget;
    inBody_ = true;
  }
  // Whether the connection must close: a budget or the deadline was overrun.
  bool spoiled() const { return spoiled_; }
  // Bytes already read from the socket and not yet taken (a pipelined next request).
  bool buffered() const { return start_ < buffer_.size(); }

  bool is_readable() const override { return buffered() || Wait(POLLIN, readSeconds_, true); }
  bool is_writable() const override { return Wait(POLLOUT, writeSeconds_, false); }

  ssize_t read(char* ptr, size_t size) override {
    if (size == 0) return 0;
    if (budget_ == 0) {
      spoiled_ = true;
      if (inBody_) t_bodyLimitHit = true;
      return -1;
    }
    if (!buffered()) {
      if (!Wait(POLLIN, readSeconds_, true)) {
        spoiled_ = true;
        return -1;
      }
      char chunk[4096];
      const ssize_t n = ::recv(sock_, chunk, sizeof chunk, 0);
      if (n <= 0) return n;
      buffer_.assign(chunk, static_cast<std::size_t>(n));
      start_ = 0;
    }
    const std::size_t n = std::min({size, buffer_.size() - start_, budget_});
    std::memcpy(ptr, buffer_.data() + start_, n);
    start_ += n;
    budget_ -= n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!Wait(POLLOUT, writeSeconds_, false)) return -1;
    return ::send(sock_, ptr, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  // Waits for the socket to be ready, at most `seconds` (and, for reads, not past the
  // request's deadline); false when it is not, or when the server stops.
  bool Wait(short events, double seconds, bool reading) const {
    auto until = SteadyClock::now() + Seconds(seconds);
    if (reading) until = std::min(until, deadline_);
    for (;;) {
      if (listener_ == INVALID_SOCKET) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now()).count();
      if (left <= 0) return false;
      pollfd p{sock_, events, 0};
      const int rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, kSliceMs)));
      if (rc > 0) return true;
      if (rc < 0 && errno != EINTR) return false;
    }
  }

  void Address(bool remote, std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = remote ? ::getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len)
                          : ::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
      const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
      ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
      port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
      const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
      ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
      port = ntohs(a->sin6_port);
    }
    ip = text;
  }

  socket_t sock_;
  const std::atomic<socket_t>& listener_;
  double readSeconds_;
  double writeSeconds_;
  std::string buffer_;     // bytes read from the socket
  std::size_t start_ = 0;  // the first of them not yet taken
  std::size_t budget_ = 0;
  SteadyClock::time_point deadline_ = SteadyClock::time_point::max();
  bool inBody_ = false;
  bool spoiled_ = false;
};

}  // namespace

GuardedHttpServer::GuardedHttpServer(Limits limits) : limits_(limits) {
  new_task_queue = [this] {
    auto* pool = new GrowingPool(limits_);
    pool_ = pool;
    return pool;
  };
}

bool GuardedHttpServer::BodyLimitHit() { return t_bodyLimitHit; }

void GuardedHttpServer::WidenListenQueue() {
  const socket_t sock = svr_sock_;
  if (sock != INVALID_SOCKET) ::listen(sock, SOMAXCONN);
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  const std::size_t count = std::max<std::size_t>(1, keep_alive_max_count_);
  if (Park(sock, count, {})) return true;
  return Serve(sock, count);
}

bool GuardedHttpServer::Park(socket_t sock, std::size_t count, std::string bytes) {
  if (svr_sock_ == INVALID_SOCKET || !pool_) return false;
  // A fresh connection, or one between requests, may idle for the keep-alive time.
  const auto idleUntil = SteadyClock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
  return static_cast<GrowingPool*>(pool_)->Park(sock, idleUntil, std::move(bytes),
                                                [this, sock, count](std::string whole,
                                                                    SteadyClock::time_point deadline) {
                                                  ServeOne(sock, count, std::move(whole), deadline);
                                                });
}

void GuardedHttpServer::ServeOne(socket_t sock, std::size_t count, std::string bytes,
                                 std::chrono::steady_clock::time_point deadline) {
  GuardedStream stream(sock, svr_sock_, static_cast<double>(read_timeout_sec_) + read_timeout_usec_ / 1e6,
                       static_cast<double>(write_timeout_sec_) + write_timeout_usec_ / 1e6);
  stream.Preload(std::move(bytes));
  stream.StartRequest(limits_.headerBytes, deadline);
  bool closed = false;
  const bool ok = svr_sock_ != INVALID_SOCKET && process_request(stream, count == 1, closed, [&](httplib::Request&) {
                    stream.StartBody(limits_.bodyBytes);
                  });
  // The connection goes back to the waiter for its next request.
  if (ok && !closed && !stream.spoiled() && count > 1 && Park(sock, count - 1, stream.TakeUnread())) return;
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
}

bool GuardedHttpServer::Serve(socket_t sock, std::size_t count) {
  GuardedStream stream(sock, svr_sock_, static_cast<double>(read_timeout_sec_) + read_timeout_usec_ / 1e6,
                       static_cast<double>(write_timeout_sec_) + write_timeout_usec_ / 1e6);
  const auto request = Seconds(limits_.requestSeconds);
  bool ok = false;
  for (; count > 0; --count) {
    // Between requests a connection may idle for the keep-alive time; the next request's
    // clock starts when its first byte is there.
    pollfd p{sock, POLLIN, 0};
    const auto idleUntil = SteadyClock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    bool ready = stream.buffered();
    while (!ready && svr_sock_ != INVALID_SOCKET && SteadyClock::now() < idleUntil) {
      const int rc = ::poll(&p, 1, kSliceMs);
      if (rc < 0 && errno != EINTR) break;
      ready = rc > 0;
    }
    if (!ready || svr_sock_ == INVALID_SOCKET) break;
    stream.StartRequest(limits_.headerBytes, SteadyClock::now() + request);
    bool closed = false;
    ok = process_request(stream, count == 1, closed, [&](httplib::Request&) { stream.StartBody(limits_.bodyBytes); });
    if (!ok || closed || stream.spoiled()) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return ok;
}

}  // namespace sandbox
