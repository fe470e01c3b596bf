// The xboard protocol: its command table and the steps of each pass go here. Until
// then xboard mode knows no command and the engine never moves on its own.
#include "frontend/xboard.h"

#include <cstdio>
#include <cstring>

void xboardPass() {}

bool xboardCommand(const char* word, bool* skipPass) {
    *skipPass = false;
    if (std::strcmp(word, "quit") == 0) return false;
    std::printf("Error: unknown command: %s\n", word);
    return true;
}
