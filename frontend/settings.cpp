#include "frontend/settings.h"

#include <cstring>

// Every value here is in force from program start; initSettings puts them back to
// the same start values when the tables are built.
int xboardMode = 0;
uint8_t engineSide = 0;
int postThinking = 1;
int ponderEnabled = 0;
int infiniteSearch = 0;
int showProgress = 1;

int32_t engineTimeMs = 0, opponentTimeMs = 0, incrementMs = 0;
int32_t levelMoves = 0, levelMinutes = 0, levelSeconds = 0;

char commandBuffer[COMMAND_BUFFER_SIZE];
int commandLength = 0;
int commandPending = 0;
int inputEnded = 0;

double STOP_FRAC = 0.6;
int NULLMOVE_REDUCTION = 4;
int NULLMOVE_LIMIT = 269;

char programPath[PATH_SIZE];
char iniFileName[PATH_SIZE] = "DRASKx.ini";

void initSettings() {
    xboardMode = 0;
    engineSide = 0;
    postThinking = 1;
    ponderEnabled = 0;
    infiniteSearch = 0;
    showProgress = 1;

    engineTimeMs = opponentTimeMs = incrementMs = 0;
    levelMoves = levelMinutes = levelSeconds = 0;

    std::memset(commandBuffer, 0, sizeof commandBuffer);
    commandLength = 0;
    commandPending = 0;
    inputEnded = 0;

    STOP_FRAC = 0.6;
    NULLMOVE_REDUCTION = 4;
    NULLMOVE_LIMIT = 269;
}
