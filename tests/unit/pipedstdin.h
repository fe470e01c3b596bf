#pragma once
// Standard input from a pipe, for the tests of what the program reads.
#include <cstddef>
#include <string>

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
