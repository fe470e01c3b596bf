#pragma once
// Shared parts of the fuzz targets: a private working directory with a few fixture files,
// standard output silenced, the engine's globals put back before every input, and the
// check that every target runs on the position an input leaves behind.
#include <cstddef>
#include <cstdint>

// Once per process: tables, working directory, silenced output. Safe to call every time.
void fuzzStart();

// Before each input: the start-up settings and the initial position, the working
// directory holding only its fixtures, standard input at an empty file.
void fuzzReset();

// Standard input now reads exactly these bytes, then ends.
void stdinFromBytes(const uint8_t* data, size_t size);

// Standard input now reads these bytes from a pipe whose writer has already closed it
// (at most PIPE_CAPACITY bytes, which the pipe holds without a reader).
constexpr size_t PIPE_CAPACITY = 60000;
void stdinFromPipe(const uint8_t* data, size_t size);

// A file in the working directory holding exactly these bytes.
void writeFile(const char* name, const uint8_t* data, size_t size);

// Fixture names, present in the working directory for every input.
constexpr const char* FIXTURE_POSITIONS = "a.fen";   // three tagged records
constexpr const char* FIXTURE_INI = "DRASKx.ini";    // depth 2, time 1

// Reports a fault on standard error and aborts, so libFuzzer keeps the input.
[[noreturn]] void fuzzFault(const char* where, const char* what);

// The board's invariants (as the unit tests check them) and the bounds of the game record,
// the line buffer and the search limits; aborts on the first fault.
void expectSoundState(const char* where);

// After an input: the invariants, then every generated move made and taken back, a
// depth-2 perft and a depth-3 search (ended by a one-second clock when it takes longer),
// each of which must leave the position as it was.
// The search runs with the start-up null-move and stop settings unless keepSearchSettings
// is set (the ini target searches with what the file gave it).
void checkAndExercise(const char* where, bool keepSearchSettings = false);
