/*
 * Gives the tests a ready engine, positions set from FEN text, and shortcuts to move generation,
 * search state and command input. Nearly everything works on the global board: setFen fills it,
 * boardProblems compares its redundant parts with each other, and findMove and legalMoves generate
 * moves for whatever position it holds. Both overwrite the move stack from ply 0, so they do not
 * belong in the middle of a search. prepareSearch resets the search's counters and tables but
 * leaves the position alone, so it can follow setFen.
 */
#include "testsupport.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <sstream>
#include "board/hashkeys.h"
#include "board/makemove.h"
#include "board/notation.h"
#include "board/tables.h"
#include "eval/pstables.h"
#include "frontend/linereader.h"
#include "frontend/settings.h"
#include "movegen/attacks.h"
#include "movegen/movegen.h"
#include "search/search.h"

void initEngineOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    initEngine();
}

void setFen(const std::string& fen) {
    initEngineOnce();
    std::istringstream in(fen);
    // Reading past the end of the text leaves these values as they are, so a FEN may stop after
    // any field: the placement alone means White to move, no castling and no en passant. The move
    // number is not read.
    std::string placement, side = "w", castling = "-", ep = "-";
    int fifty = 0;
    in >> placement >> side >> castling >> ep >> fifty;
    int32_t squares[64] = {};
    // FEN lists the board from a8, rank by rank downwards, so the walk starts at the top rank and
    // a slash goes one rank down.
    int rank = 7, file = 0;
    for (char c : placement) {
        if (c == '/') { rank--; file = 0; continue; }
        if (c >= '1' && c <= '8') { file += c - '0'; continue; }
        // A letter's place plus 1 is its piece code: P is 1, Q is 7, p is 9 and q is 15. The
        // blanks hold the places of the codes 4, 8 and 12, which no piece has.
        static const char* letters = "PKN BRQ pkn brq";
        const char* hit = std::strchr(letters, c);
        if (hit && c != ' ' && file < 8 && rank >= 0) squares[8 * rank + file] = static_cast<int32_t>(hit - letters + 1);
        file++;
    }
    int cw = 0, cb = 0;
    for (char c : castling) {
        if (c == 'K') cw |= CASTLE_OO;
        if (c == 'Q') cw |= CASTLE_OOO;
        if (c == 'k') cb |= CASTLE_OO;
        if (c == 'q') cb |= CASTLE_OOO;
    }
    // 0 means no en passant square, which is unambiguous because a1 can never be one. "e3" gives 4
    // + 16 = 20, while "-" fails the length test.
    int epSquare = 0;
    if (ep.size() == 2 && ep[0] >= 'a' && ep[0] <= 'h' && ep[1] >= '1' && ep[1] <= '8')
        epSquare = (ep[0] - 'a') + 8 * (ep[1] - '1');
    setFromSquares(squares, side == "b" ? SIDE_BLACK : SIDE_WHITE, fifty, cw, cb, epSquare);
}

std::string boardProblems() {
    std::ostringstream problems;
    // Indexed by piece code, with null at the codes no piece has; the loops below test for it
    // before they follow a pointer.
    const BitMap* sets[16] = {nullptr, &board.whitePawns, &board.whiteKing, &board.whiteKnights, nullptr,
                              &board.whiteBishops, &board.whiteRooks, &board.whiteQueens, nullptr,
                              &board.blackPawns, &board.blackKing, &board.blackKnights, nullptr,
                              &board.blackBishops, &board.blackRooks, &board.blackQueens};
    BitMap seen = 0, white = 0, black = 0;
    for (int code = 1; code < 16; code++) {
        if (!sets[code]) continue;
        // Tested before the set is added to seen, or each set would overlap with itself.
        if (seen & *sets[code]) problems << "square in two sets (code " << code << "); ";
        seen |= *sets[code];
        (code & 8 ? black : white) |= *sets[code];
    }
    for (int s = 0; s < 64; s++) {
        const int code = board.square[s];
        // Skips the rest for a bad code, which would otherwise index outside the array or follow a
        // null pointer.
        if (code < 0 || code > 15 || (code && !sets[code])) { problems << "bad code on " << s << "; "; continue; }
        // An occupied square must be in the set of its own code, an empty one in no set at all.
        const bool inSet = code ? (*sets[code] & squareBit[s]) != 0 : (seen & squareBit[s]) == 0;
        if (!inSet) problems << "square " << s << " disagrees with the sets; ";
    }
    if (white != board.whitePieces) problems << "whitePieces; ";
    if (black != board.blackPieces) problems << "blackPieces; ";
    if ((white | black) != board.occupiedSquares) problems << "occupiedSquares; ";
    // Material is counted afresh from the sets and compared with the running totals. Kings are
    // left out, and the balance is White's sum minus Black's.
    const int wp = PAWN_VALUE * bitCnt(board.whitePawns), bp = PAWN_VALUE * bitCnt(board.blackPawns);
    const int wpc = KNIGHT_VALUE * bitCnt(board.whiteKnights) + BISHOP_VALUE * bitCnt(board.whiteBishops) +
                    ROOK_VALUE * bitCnt(board.whiteRooks) + QUEEN_VALUE * bitCnt(board.whiteQueens);
    const int bpc = KNIGHT_VALUE * bitCnt(board.blackKnights) + BISHOP_VALUE * bitCnt(board.blackBishops) +
                    ROOK_VALUE * bitCnt(board.blackRooks) + QUEEN_VALUE * bitCnt(board.blackQueens);
    if (wp != board.whitePawnMaterial || bp != board.blackPawnMaterial || wpc != board.whitePieceMaterial ||
        bpc != board.blackPieceMaterial || board.material != wp + wpc - bp - bpc)
        problems << "material; ";
    for (int code = 0; code < 16; code++)
        if (board.pieceCount[code] != (sets[code] ? bitCnt(*sets[code]) : 0)) problems << "count of code " << code << "; ";
    // The stored key must equal one computed from scratch, which shows up a move that updated it
    // wrongly.
    if (board.hashKey != computeHashKey()) problems << "hash key; ";
    if (board.sideToMove > 1) problems << "side to move; ";
    if (board.epSquare < 0 || board.epSquare > 63) problems << "epSquare; ";
    if (!(0 <= board.gamePlies && board.gamePlies <= board.linePlies && board.linePlies < GAME_LINE_SIZE))
        problems << "game record counts; ";
    return problems.str();
}

Move findMove(const std::string& coordinates) {
    board.plyStart[0] = 0;
    board.plyStart[1] = generateMoves(0);
    Move m;
    // Text that matches no move gives an empty Move, the same result as an illegal one.
    if (!parseMoveText(coordinates.c_str(), &m)) return Move{};
    // Generated moves may leave the own king in check, so the move is tried out. It is taken back
    // before returning in either case, leaving the position as it was.
    makeMove(m);
    const bool illegal = leftInCheck();
    unmakeMove(m);
    return illegal ? Move{} : m;
}

std::vector<Move> legalMoves() {
    board.plyStart[0] = 0;
    // The list starts at 0, so the end index returned is also the number of moves.
    const int count = generateMoves(0);
    std::vector<Move> legal;
    for (int i = 0; i < count; i++)
        if (isLegalMove(board.moveStack[i])) legal.push_back(board.moveStack[i]);
    return legal;
}

std::string coordinateText(Move move) {
    char text[8] = {};
    moveToCoordinates(move, text);
    return text;
}

void prepareSearch() {
    board.bestLineLength = 0;
    for (Move& m : board.bestLine) m.clearMove();
    std::memset(board.historyWhite, 0, sizeof board.historyWhite);
    std::memset(board.historyBlack, 0, sizeof board.historyBlack);
    board.pollCountdown = POLL_INTERVAL;
    board.nodeCount = 0;
    board.stopSearch = 0;
    // Clears the move list starts and line lengths of every ply, so nothing from an earlier search
    // is taken for current.
    for (int p = 0; p < MAX_PLY; p++) board.plyStart[p] = board.pvLength[p] = 0;
    board.pvFollow = 0;
    board.nullAllowed = 1;
}

bool setCommandLine(const char* line, char* word) {
    // The line is stored with a newline, as if typed at the console, but the length below does not
    // count it. The caller's word must have room for WORD_SIZE bytes.
    std::snprintf(commandBuffer, sizeof commandBuffer, "%s\n", line);
    commandInput.length = static_cast<int>(std::strlen(line));
    return firstWord(commandBuffer, word, WORD_SIZE);
}
