#pragma once
// The command interpreter: console mode, and xboard mode after "xboard".

// Set by "xboard": the protocol table runs every line for the rest of the run.
extern int xboardMode;
// Sets the mode flag, and the search hooks of that mode.
void setXboardMode(int on);

void commandLoop();
// Runs one console-mode line; false when it ends the loop.
bool consoleCommand(const char* word);
void showInfo();
