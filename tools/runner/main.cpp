// tiko: runs the app on the desktop. See the README for options and trace events.
#include "tools/runner/CommandLine.h"

int main(int argc, char** argv) { return runner::runCommandLine(std::vector<std::string>(argv + 1, argv + argc)); }
