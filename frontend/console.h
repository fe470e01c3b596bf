#pragma once

// The command interpreter: console mode, and xboard mode after "xboard".
void commandLoop();
void showInfo();

// Reads one line into commandBuffer (newline and terminator stored, longer lines cut
// at the buffer); false at the end of input with nothing read.
bool readCommandLine();
// Copies the first blank-delimited word of text into word (at most size - 1 characters);
// returns false when there is none.
bool firstWord(const char* text, char* word, int size);
// Runs one console-mode line; false when it ends the loop.
bool consoleCommand(const char* word);
