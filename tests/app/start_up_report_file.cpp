// The end-to-end test build of the utility: each step of the start and the
// end is appended as a line to the file named by TILE_CLEARER_TEST_REPORT
// (nothing when it is not set). Opened and closed per line, so every line
// is on disk before the next step, and before the process ends.
#include <cstdio>
#include <cstdlib>

#include "app/start_up_report.h"

void ReportProgramStep(const std::string& step) {
  const char* path = std::getenv("TILE_CLEARER_TEST_REPORT");
  if (path == nullptr || *path == '\0') return;
  if (FILE* file = std::fopen(path, "ab")) {
    std::fprintf(file, "%s\n", step.c_str());
    std::fclose(file);
  }
}
