// gtest_batch: runs the cases of one GoogleTest executable in a few processes while ctest keeps
// one test per case (cmake/TessarTargets.cmake, tessar_test's BATCHES).
//
//   gtest_batch --shard DIR K BINARY   runs the cases listed in DIR/shard_K.filter in one
//                                      process and keeps their results in DIR/shard_K.json
//   gtest_batch --clean DIR            removes the results of every shard
//   gtest_batch --case DIR BINARY ARGS the verdict of the one case that ARGS name by
//                                      --gtest_filter, read from the shard results; without a
//                                      result (no shard ran, it stopped early, or the binary is
//                                      newer) the case runs alone as BINARY ARGS
//
// A shard always ends with 0: the cases report their own verdicts, and a shard that stopped
// (a crash, a timeout) leaves no results, so each of its cases then runs alone and the one that
// crashes fails under its own name.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs argv[0] with the arguments and waits; returns the wait status.
int RunAndWait(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::cout.flush();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("gtest_batch: fork");
    return -1;
  }
  if (pid == 0) {
    execv(argv[0], argv.data());
    std::perror("gtest_batch: exec");
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// Replaces this process with argv[0] and the arguments.
int RunInstead(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::cout.flush();
  execv(argv[0], argv.data());
  std::perror("gtest_batch: exec");
  return 127;
}

int Shard(const fs::path& dir, const std::string& index, const std::string& binary) {
  const fs::path filter = dir / ("shard_" + index + ".filter");
  const fs::path results = dir / ("shard_" + index + ".json");
  std::error_code ec;
  fs::remove(results, ec);
  std::string cases = ReadText(filter);
  while (!cases.empty() && (cases.back() == '\n' || cases.back() == '\r')) cases.pop_back();
  if (cases.empty()) {
    std::cout << "gtest_batch: shard " << index << " has no cases\n";
    return 0;
  }
  const int status = RunAndWait({binary, "--gtest_filter=" + cases, "--gtest_output=json:" + results.string(),
                                 "--gtest_brief=1"});
  if (!fs::exists(results)) {
    std::cout << "gtest_batch: shard " << index << " stopped (wait status " << status
              << ") before writing its results; its cases run alone\n";
  }
  return 0;
}

int Clean(const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("shard_", 0) == 0 && entry.path().extension() == ".json") fs::remove(entry.path(), ec);
  }
  return 0;
}

// The result object of the named case in one shard's results, if it is there.
std::optional<json> FindCase(const fs::path& results, const std::string& name) {
  json doc = json::parse(ReadText(results), nullptr, false);
  if (!doc.is_object() || !doc.contains("testsuites") || !doc["testsuites"].is_array()) return std::nullopt;
  for (const json& suite : doc["testsuites"]) {
    if (!suite.is_object() || !suite.contains("testsuite") || !suite["testsuite"].is_array()) continue;
    const std::string suiteName = suite.value("name", "");
    if (name.compare(0, suiteName.size() + 1, suiteName + ".") != 0) continue;
    for (const json& test : suite["testsuite"])
      if (test.is_object() && suiteName + "." + test.value("name", "") == name) return test;
  }
  return std::nullopt;
}

int Case(const fs::path& dir, const std::vector<std::string>& command) {
  std::string name;
  for (const auto& a : command)
    if (a.rfind("--gtest_filter=", 0) == 0) name = a.substr(15);
  std::error_code ec;
  const auto built = fs::last_write_time(command[0], ec);
  if (!name.empty() && !ec) {
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().extension() != ".json") continue;
      std::error_code timeEc;
      if (fs::last_write_time(entry.path(), timeEc) < built || timeEc) continue;  // from an older build
      const std::optional<json> test = FindCase(entry.path(), name);
      if (!test || test->value("status", "") != "RUN") continue;
      const std::string shard = entry.path().stem().string();
      if (test->value("result", "") == "SKIPPED") {
        std::cout << "[  SKIPPED ] " << name << " (in " << shard << ")\n";
        return 0;
      }
      if (test->contains("failures") && (*test)["failures"].is_array() && !(*test)["failures"].empty()) {
        for (const json& f : (*test)["failures"]) std::cout << f.value("failure", "") << "\n\n";
        std::cout << "[  FAILED  ] " << name << " (in " << shard << "; alone: " << command[0]
                  << " --gtest_filter=" << name << ")\n";
        return 1;
      }
      std::cout << "[       OK ] " << name << " (" << test->value("time", "") << " in " << shard << ")\n";
      return 0;
    }
  }
  return RunInstead(command);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "--shard") return Shard(args[1], args[2], args[3]);
  if (args.size() == 2 && args[0] == "--clean") return Clean(args[1]);
  if (args.size() >= 3 && args[0] == "--case") return Case(args[1], {args.begin() + 2, args.end()});
  std::cerr << "usage: gtest_batch --shard DIR K BINARY | --clean DIR | --case DIR BINARY ARGS...\n";
  return 2;
}
