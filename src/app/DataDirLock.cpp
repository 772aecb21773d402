#include "app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace app {

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;  // Unusable
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::Busy : State::Unusable;
  ::close(fd_);
  fd_ = -1;
}

DataDirLock::~DataDirLock() {
  // Closing the file drops the lock; the file stays for the next run.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
