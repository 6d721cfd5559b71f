// The program reports nothing.
#include "app/start_up_report.h"

void ReportProgramStep(const std::string&) {}
