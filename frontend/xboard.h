#pragma once

// The steps before each read in xboard mode: the engine's move, analysis, pondering.
void xboardPass();
// Runs one protocol line (the word is its first word); false on "quit".
// skipPass is set for "time"/"otim", after which the next line is read at once.
bool xboardCommand(const char* word, bool* skipPass);
