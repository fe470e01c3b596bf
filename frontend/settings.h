#pragma once
// Front-end and search settings shared by the interpreters and the search.
#include <cstdint>

constexpr int ENGINE_NONE = 2;
constexpr int ENGINE_ANALYZE = 3;
constexpr int COMMAND_BUFFER_SIZE = 256;   // a line of 255 characters and its terminator
constexpr int WORD_SIZE = 80;              // command and argument words: 79 characters
constexpr int PATH_SIZE = 80;

extern int xboardMode;
extern uint8_t engineSide;
extern int postThinking;
extern int ponderEnabled;
extern int infiniteSearch;
extern int showProgress;

extern int32_t engineTimeMs, opponentTimeMs, incrementMs;
extern int32_t levelMoves, levelMinutes, levelSeconds;

extern char commandBuffer[COMMAND_BUFFER_SIZE];
extern int commandLength;
extern int commandPending;
// Set while commandBuffer holds the first commandLength characters of a protocol line
// that the input polling of a search began to read and whose newline has not arrived
// yet (never together with commandPending). The line reader then keeps those characters
// and reads the rest of the line after them, clearing the flag. Defined with the polling
// in search/timecontrol.cpp.
extern int commandPartial;
// Set when standard input has ended (also when seen while polling during a search).
extern int inputEnded;

extern double STOP_FRAC;
extern int NULLMOVE_REDUCTION;
extern int NULLMOVE_LIMIT;

extern char programPath[PATH_SIZE];
extern char iniFileName[PATH_SIZE];

// Start-up values of the front-end settings.
void initSettings();
