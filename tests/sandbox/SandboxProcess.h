// Test equipment: tessar-sandbox run as a child process, its address read from the first line
// it prints (waiting at most ten seconds), stopped with a signal of the test's choice.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace sandbox_test {

class SandboxProcess {
 public:
  // Starts `program` with `args`; address() is empty when it printed no address.
  SandboxProcess(const std::string& program, std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    for (int waited = 0; pid_ > 0 && waited < 100; ++waited) {
      pollfd p{out[0], POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char c = 0;
      if (::read(out[0], &c, 1) != 1 || c == '\n') break;
      line_ += c;
    }
    ::close(out[0]);
  }
  ~SandboxProcess() { Stop(SIGKILL); }
  SandboxProcess(const SandboxProcess&) = delete;
  SandboxProcess& operator=(const SandboxProcess&) = delete;

  const std::string& address() const { return line_; }
  int port() const {
    const auto colon = line_.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(line_.c_str() + colon + 1);
  }
  // Sends the signal and waits for the process; its wait status (-1 when none ran).
  int Stop(int signal) {
    if (pid_ <= 0) return -1;
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

 private:
  pid_t pid_ = 0;
  std::string line_;
};

}  // namespace sandbox_test
