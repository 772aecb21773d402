// The client's hold on its data folder: a lock file in the folder (an advisory lock the
// system drops when the process ends), so a second client on the same folder refuses to start
// instead of signing in with a throw-away account over the first one's stored token. main()
// takes it before the engine opens the folder's stores.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class DataDirLock {
 public:
  enum class State {
    Held,      // this process holds the folder
    Busy,      // another process holds it
    Unusable,  // no lock file can be made there (the stores fall back to memory anyway)
  };

  // Makes the folder when missing and takes its lock without waiting.
  explicit DataDirLock(const std::filesystem::path& dataDir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  State state() const { return state_; }
  // The lock file's path.
  const std::filesystem::path& file() const { return file_; }

  static constexpr const char* kFileName = "tessar.lock";

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  State state_ = State::Unusable;
};

}  // namespace app
