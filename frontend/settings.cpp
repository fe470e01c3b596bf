/*
 * Brings the program to its start state through other modules' initializers, setting up the new
 * game last.
 */
#include "frontend/settings.h"

#include "board/board.h"
#include "board/tables.h"
#include "eval/pstables.h"
#include "frontend/console.h"
#include "frontend/consolesearch.h"
#include "frontend/linereader.h"
#include "frontend/uciinput.h"
#include "frontend/xboard.h"
#include "search/searchparams.h"

void initSettings() {
    setXboardMode(0);
    showProgress = 1;
    initXboard();
    initLineReader();
    // initLineReader resets only commandInput, so the UCI input needs its own reset.
    resetLineInput(uciInput);
    initSearchParams();
}

void initEngine() {
    buildTables();
    initPieceSquareTables();
    initSettings();
    newGame();
}
