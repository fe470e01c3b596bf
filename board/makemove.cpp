/*
 * Wraps the inline make and unmake bodies as ordinary functions.
 */
#include "board/makemove.h"

#include "board/makemoveinline.h"

void makeMove(Move move) { makeMoveInline(move); }

void unmakeMove(Move move) { unmakeMoveInline(move); }
