#pragma once
// Test support: positions from FEN text, a check of every board invariant, the state a
// search sets before an iteration, and standard input from a pipe.
#include <cstddef>
#include <string>
#include "board/board.h"

// Builds the tables once (safe to call from every test).
void initEngineOnce();
// Sets the board from the first four or six fields of a FEN record.
void setFen(const std::string& fen);
// Empty when every invariant holds, otherwise what is wrong.
std::string boardProblems();
inline bool boardIsConsistent() { return boardProblems().empty(); }
// The first legal move whose coordinate text (e2e4, e7e8q) matches, or the empty move.
Move findMove(const std::string& coordinates);
// The coordinate text of a move (e2e4, e7e8Q).
std::string coordinateText(Move move);
// The state the driver sets before an iteration, for calling the searches directly.
void prepareSearch();

// While it lives, standard input is the read end of a pipe that the test writes into,
// read as the program reads it: unbuffered, so that the count of waiting bytes covers
// everything not yet read. The previous standard input comes back afterwards.
struct PipedStdin {
    PipedStdin();
    ~PipedStdin();
    PipedStdin(const PipedStdin&) = delete;
    PipedStdin& operator=(const PipedStdin&) = delete;

    // Bytes for the program to read.
    void send(const std::string& bytes);
    // Closes the write end: once the bytes are read, the input has ended.
    void endInput();
    // A fresh pipe under standard input, after the end of the last one was seen.
    void renew();
    // Bytes sent and not yet read.
    static int waiting();
    // Takes n bytes off the pipe behind the stream's back.
    static void drain(size_t n);

    int savedStdin = -1;
    int writeEnd = -1;
};
