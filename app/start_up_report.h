#pragma once
// What the end-to-end test build of the program tells its test about the
// start and the end (start-up steps in order, the hot key's identifier, the
// release routine). The program itself links start_up_report_none.cpp and
// reports nothing; the test build links a version that appends each step as
// a line to the file its test names.
#include <string>

void ReportProgramStep(const std::string& step);
