// The sandbox's HTTP server: cpp-httplib's, with connections that cannot hold it up. Each
// request must arrive whole within a time bound (its line and headers also within a size
// bound), its body of any transfer encoding (chunked uploads too) within the body limit. A
// connection's request is read as it arrives by one waiter thread that holds every connection
// (epoll), and goes to a worker of the pool only once it is all there, so a slow, half-sent or
// silent client holds no worker however many there are, and every other request is answered
// at once. The pool grows with the requests in hand.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace sandbox {

class GuardedHttpServer : public httplib::Server {
 public:
  struct Limits {
    std::size_t headerBytes = 64 * 1024;  // request line and headers
    std::size_t bodyBytes = 1 << 20;      // what follows the headers (chunk framing counts)
    double requestSeconds = 5;            // from the request's first byte to its last
    std::size_t minWorkers = 8;           // workers started with the server
    std::size_t maxWorkers = 256;         // beyond this, whole requests wait for a free worker
  };

  explicit GuardedHttpServer(Limits limits);

  // After binding: lets the kernel hold many connections not yet accepted (the library listens
  // with a queue of 5, so a burst of connections waits a second for each one it drops).
  void WidenListenQueue();

  // Whether the request in hand on this thread was refused for a body over the limit (its
  // answer is 413); for the error handler.
  static bool BodyLimitHit();

 private:
  bool process_and_close_socket(socket_t sock) override;
  // Hands the connection to the pool's waiter until its next request (of which `bytes` were
  // read already) is whole; it then serves that one and up to `count` - 1 more. False when
  // there is no waiter.
  bool Park(socket_t sock, std::size_t count, std::string bytes);
  // Answers the whole request in `bytes` on this worker and parks the connection again.
  void ServeOne(socket_t sock, std::size_t count, std::string bytes, std::chrono::steady_clock::time_point deadline);
  // With no waiter: serves up to `count` requests of the connection on this worker, reading
  // each as it comes, then closes it.
  bool Serve(socket_t sock, std::size_t count);

  Limits limits_;
  httplib::TaskQueue* pool_ = nullptr;  // the pool of the running listen, made by new_task_queue
};

}  // namespace sandbox
