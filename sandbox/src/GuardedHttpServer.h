// The sandbox's HTTP server: cpp-httplib's, with connections that cannot hold it up. Each
// request must arrive whole within a time bound (its line and headers also within a size
// bound), its body of any transfer encoding (chunked uploads too) within the body limit, and
// connections are served by a pool that grows with them, so slow or half-sent requests
// occupy only their own worker while every other connection is answered at once. A
// connection that has sent nothing (yet, or since its last answer) holds no worker: it waits
// with the others in one waiter thread until its bytes arrive or its idle time is over.
#pragma once

#include <httplib.h>

#include <cstddef>

namespace sandbox {

class GuardedHttpServer : public httplib::Server {
 public:
  struct Limits {
    std::size_t headerBytes = 64 * 1024;  // request line and headers
    std::size_t bodyBytes = 1 << 20;      // what follows the headers (chunk framing counts)
    double requestSeconds = 5;            // from the request's first byte to its last
    std::size_t minWorkers = 8;           // workers started with the server
    std::size_t maxWorkers = 256;         // beyond this, connections wait for a free worker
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
  // Serves up to `count` requests of the connection, then closes it; a connection with
  // nothing to read is parked in the pool's waiter and served again from there.
  bool Serve(socket_t sock, std::size_t count);

  Limits limits_;
  httplib::TaskQueue* pool_ = nullptr;  // the pool of the running listen, made by new_task_queue
};

}  // namespace sandbox
