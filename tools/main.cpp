// tessar-pack: packs the sandbox's readable data sources into ciphered tables, bundles and
// lists. Usage: tessar-pack --data <sandbox/data> --out <folder>
#include <cstdio>
#include <cstring>
#include <string>

#include "pack/Packer.h"

int main(int argc, char** argv) {
  std::string data;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      data = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: tessar-pack --data <sources> --out <folder>\n");
      return 2;
    }
  }
  if (data.empty() || out.empty()) {
    std::fprintf(stderr, "usage: tessar-pack --data <sources> --out <folder>\n");
    return 2;
  }
  auto summary = tessar::pack::PackAll(data, out);
  if (!summary) {
    std::fprintf(stderr, "tessar-pack: %s\n", summary.error().c_str());
    return 1;
  }
  std::printf("tessar-pack: %zu files written to %s\n", summary->written.size(), out.c_str());
  return 0;
}
