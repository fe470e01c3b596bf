#pragma once
// The two arguments an installed program answers at once, as users and packaging tools
// expect: "--help" (the usage text) and "--version" (name, version and licence).

// Writes the text for the first "--help" or "--version" among the arguments and returns
// true (the program then exits with status 0); false, writing nothing, when neither is there.
bool infoArgumentAnswered(int argc, char* argv[]);
