#include "GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace sandbox {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kSliceMs = 50;  // waits are cut in slices so a stopping server is noticed

thread_local bool t_bodyLimitHit = false;

// Workers for connections: starts with a few and adds one whenever every worker is busy, up
// to a cap; they end when the server stops.
class GrowingPool : public httplib::TaskQueue {
 public:
  GrowingPool(std::size_t minWorkers, std::size_t maxWorkers) : max_(std::max<std::size_t>(1, maxWorkers)) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < std::min(minWorkers, max_); ++i) Spawn();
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

  // Parks a connection that has sent nothing yet: one waiter thread watches every parked
  // socket, so an idle or silent client holds no worker. When bytes arrive, `resume` runs on a
  // worker; when `until` passes first (or the server stops), the socket is closed. False when
  // no waiter can be had (the caller then waits on its own worker).
  bool Park(socket_t sock, SteadyClock::time_point until, std::function<void()> resume) {
    std::lock_guard lock(waitMutex_);
    if (waitStopped_) return false;
    if (!waiter_.joinable()) {
      wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
      if (wake_ < 0) return false;
      try {
        waiter_ = std::thread([this] { Wait(); });
      } catch (const std::system_error&) {
        ::close(wake_);
        wake_ = -1;
        return false;
      }
    }
    parked_.push_back({sock, until, std::move(resume)});
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
    return true;
  }

 private:
  struct Parked {
    socket_t sock;
    SteadyClock::time_point until;
    std::function<void()> resume;
  };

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
    for (const Parked& p : parked_) Close(p.sock);
    parked_.clear();
    if (wake_ >= 0) ::close(wake_);
    wake_ = -1;
  }

  static void Close(socket_t sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
  }

  // The waiter: polls the parked sockets and its wake-up, hands readable ones to the workers
  // and closes those whose idle time is over.
  void Wait() {
    std::vector<pollfd> fds;
    for (;;) {
      std::vector<Parked> ready;
      {
        std::lock_guard lock(waitMutex_);
        if (waitStopped_) return;
        const auto now = SteadyClock::now();
        std::vector<Parked> keep;
        keep.reserve(parked_.size());
        for (std::size_t i = 0; i < parked_.size(); ++i) {
          Parked& p = parked_[i];
          const bool readable = i + 1 < fds.size() && fds[i + 1].fd == p.sock && fds[i + 1].revents != 0;
          if (readable) ready.push_back(std::move(p));
          else if (now >= p.until) Close(p.sock);
          else keep.push_back(std::move(p));
        }
        parked_ = std::move(keep);
        fds.assign(1, pollfd{wake_, POLLIN, 0});
        for (const Parked& p : parked_) fds.push_back(pollfd{p.sock, POLLIN, 0});
      }
      for (Parked& p : ready) enqueue(std::move(p.resume));
      const int rc = ::poll(fds.data(), fds.size(), kSliceMs);
      if (rc > 0 && fds[0].revents != 0) {
        std::uint64_t count = 0;
        // Sockets parked meanwhile are not in this poll: the next round takes them in.
        [[maybe_unused]] const ssize_t n = ::read(wake_, &count, sizeof count);
      }
      if (rc < 0) {
        if (errno != EINTR) std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
        for (auto& f : fds) f.revents = 0;
      }
    }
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

  const std::size_t max_;
  std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;  // workers waiting for a job
  bool shutdown_ = false;

  std::mutex waitMutex_;        // guards what follows
  std::vector<Parked> parked_;  // connections waiting for their next request's first byte
  std::thread waiter_;          // started with the first parked connection
  int wake_ = -1;               // eventfd that breaks the waiter's poll when one is parked
  bool waitStopped_ = false;
};

// One connection's socket, read through a buffer with a byte budget and a deadline for the
// request in hand.
class GuardedStream : public httplib::Stream {
 public:
  GuardedStream(socket_t sock, const std::atomic<socket_t>& listener, double readSeconds, double writeSeconds)
      : sock_(sock), listener_(listener), readSeconds_(readSeconds), writeSeconds_(writeSeconds) {}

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
  bool buffered() const { return start_ < end_; }

  bool is_readable() const override { return start_ < end_ || Wait(POLLIN, readSeconds_, true); }
  bool is_writable() const override { return Wait(POLLOUT, writeSeconds_, false); }

  ssize_t read(char* ptr, size_t size) override {
    if (size == 0) return 0;
    if (budget_ == 0) {
      spoiled_ = true;
      if (inBody_) t_bodyLimitHit = true;
      return -1;
    }
    if (start_ == end_) {
      if (!Wait(POLLIN, readSeconds_, true)) {
        spoiled_ = true;
        return -1;
      }
      const ssize_t n = ::recv(sock_, buffer_, sizeof buffer_, 0);
      if (n <= 0) return n;
      start_ = 0;
      end_ = static_cast<std::size_t>(n);
    }
    const std::size_t n = std::min({size, end_ - start_, budget_});
    std::memcpy(ptr, buffer_ + start_, n);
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
    auto until = SteadyClock::now() +
                 std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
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
  char buffer_[4096];
  std::size_t start_ = 0, end_ = 0;  // unread bytes of buffer_
  std::size_t budget_ = 0;
  SteadyClock::time_point deadline_ = SteadyClock::time_point::max();
  bool inBody_ = false;
  bool spoiled_ = false;
};

}  // namespace

GuardedHttpServer::GuardedHttpServer(Limits limits) : limits_(limits) {
  new_task_queue = [this] {
    auto* pool = new GrowingPool(limits_.minWorkers, limits_.maxWorkers);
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
  return Serve(sock, std::max<std::size_t>(1, keep_alive_max_count_));
}

bool GuardedHttpServer::Serve(socket_t sock, std::size_t count) {
  GuardedStream stream(sock, svr_sock_, static_cast<double>(read_timeout_sec_) + read_timeout_usec_ / 1e6,
                       static_cast<double>(write_timeout_sec_) + write_timeout_usec_ / 1e6);
  const auto request = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(limits_.requestSeconds));
  bool ok = false;
  for (; count > 0; --count) {
    // Between requests a connection may idle for the keep-alive time; the next request's
    // clock starts when its first byte is there. A connection with nothing to read waits in
    // the pool's waiter, not on this worker, and comes back here when bytes arrive.
    pollfd p{sock, POLLIN, 0};
    const auto idleUntil = SteadyClock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    bool ready = stream.buffered() || ::poll(&p, 1, 0) > 0;
    if (!ready && svr_sock_ != INVALID_SOCKET && pool_ &&
        static_cast<GrowingPool*>(pool_)->Park(sock, idleUntil, [this, sock, count] { Serve(sock, count); }))
      return true;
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
