#pragma once
// Reading the arguments of a command line. readCommandLine and firstWord are declared
// in frontend/console.h.

// The blank-delimited word that starts text (leading blanks skipped) into word, cut to
// size - 1 characters; returns the text after the whole word, or nullptr when there is
// no word.
const char* nextWord(const char* text, char* word, int size);

// A decimal integer as "%d" reads it (blanks, a sign, digits); values beyond the int
// range saturate at INT_MIN / INT_MAX. False, leaving value alone, when there is none.
bool readNumber(const char* text, int* value);

// The line matched against "<word> %d": the line must begin with word itself.
bool readArgumentNumber(const char* line, const char* word, int* value);
