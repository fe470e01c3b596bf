// "--help" and "--version": written before anything else, in place of the banner.
#include "frontend/usage.h"

#include <cstdio>
#include <cstring>

#include "frontend/version.h"

namespace {

// The program's name as it was started, without its directory ('/' or, under Windows, '\\').
const char* baseName(const char* path) {
    // A program can be started with an empty argv[0]; the fixed name keeps the usage lines from
    // showing a blank there.
    if (path == nullptr || path[0] == '\0') return "drask";
    const char* name = path;
    // The name moves past each separator in turn, so the last one decides: "/usr/games/drask" ends
    // at "drask". A path that ends in a separator leaves an empty name, which the return below
    // replaces.
    for (const char* c = path; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\') name = c + 1;
    return name[0] != '\0' ? name : "drask";
}

// After the two synopsis lines, which name the program as it was started.
constexpr const char* USAGE_LINES[] = {
    "A chess engine for interfaces that speak the xboard (WinBoard) protocol 2",
    "or UCI, with a console of its own. It starts at the console; the line",
    "\"xboard\" or \"uci\" from an interface switches it to that protocol.",
    "",
    "  i=FILE     read the settings from FILE instead of DRASKx.ini in the",
    "             current directory",
    "  bench      search fixed positions to fixed depths, write the node total",
    "             and exit",
    "  --help     write this text and exit",
    "  --version  write the name, version and licence and exit",
    "",
    "Other arguments are ignored. \"help\" at the console lists its commands;",
    "the manual page drask(6) and the README tell the rest.",
};

// The name is the result of baseName, so it is never null or empty here. Each text line goes
// through "%s", so a percent sign in the table would be printed as it stands.
void printUsage(const char* name) {
    std::printf("Usage: %s [i=FILE] [bench]\n", name);
    std::printf("       %s --help | --version\n", name);
    for (const char* line : USAGE_LINES) std::printf("%s\n", line);
}

void printVersion() {
    std::printf("%s %s\n", PROGRAM_NAME, PROGRAM_VERSION);
    std::printf("Copyright (C) 2026 the %s developers\n", PROGRAM_NAME);
    std::printf("License GPL-3.0-or-later: GNU GPL version 3 or later\n");
    std::printf("<https://www.gnu.org/licenses/gpl-3.0.html>\n");
    std::printf("This is free software: you are free to change and redistribute it.\n");
    std::printf("There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace

bool infoArgumentAnswered(int argc, char* argv[]) {
    // The scan starts after the program's name and stops at the first match: "--version --help"
    // writes the version alone. Only the exact words count, so "--help=x" is passed over.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            printUsage(baseName(argv[0]));
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            printVersion();
            return true;
        }
    }
    return false;
}
