#pragma once
// Test support: positions from FEN text, a check of every board invariant, the state a
// search sets before an iteration. (Shared with the fuzz targets: no GoogleTest here.)
#include <string>
#include <vector>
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
// The legal moves of the side to move, in the generator's order (generated at ply 0).
std::vector<Move> legalMoves();
// The coordinate text of a move (e2e4, e7e8Q).
std::string coordinateText(Move move);
// The state the driver sets before an iteration, for calling the searches directly.
void prepareSearch();
// Puts a protocol line into commandBuffer as the command loop leaves it, and the line's
// first word into word (WORD_SIZE bytes, frontend/linereader.h); false when it has none.
bool setCommandLine(const char* line, char* word);
