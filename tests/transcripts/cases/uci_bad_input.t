# Bad input in UCI mode: each gets a clear "info string" where one helps, the position
# stays as it was (or keeps the moves before a bad one), and later commands work.
...= "wt> "
< uci
...= "uciok\n"
# "go" before any position searches the start position, and says so.
< go depth 1
> info string go: no position was given: searching the start position
...~ bestmove d2d4
# Empty lines, blanks, tabs: nothing; words may be separated by any run of them.
<
<< "   \t  \n"
<< " \t isready \t \n"
> readyok
# An unknown command is named; as UCI asks, a command after unknown words still runs.
< flip
> info string unknown command: flip
< joho isready
> info string unknown command: joho
> readyok
# Console and xboard words are not commands here.
< xboard
> info string unknown command: xboard
< sd 3
> info string unknown command: sd
# A malformed start position is refused as a whole.
< position startpos moves e2e4
< position
> info string position refused (startpos or fen expected): the position is unchanged
< position fen
> info string position refused (the FEN has no placement): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq
> info string position refused (the FEN has no en-passant field): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP/RNBQKBNR w KQkq - 0 1
> info string position refused (a rank of the placement does not hold 8 squares): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1
> info string position refused (the placement has fewer than 8 ranks): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1
> info string position refused (the placement has more than 8 ranks): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1
> info string position refused (the placement holds a character that is no piece and no count): the position is unchanged
< position fen rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1
> info string position refused (each side needs exactly one king): the position is unchanged
< position fen rnbqkbnP/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNR w KQ - 0 1
> info string position refused (a pawn stands on the first or last rank): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR white KQkq - 0 1
> info string position refused (the side to move is not w or b): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1
> info string position refused (the castling field is not '-' or some of KQkq): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1
> info string position refused (the en-passant square is not '-' or a square the last move passed over): the position is unchanged
< position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - zero 1
> info string position refused (the half-move count is not a number): the position is unchanged
< position fen 4k3/8/8/8/8/8/8/4K2r b - - 0 1
> info string position refused (the side that is not to move is in check): the position is unchanged
< position sideways
> info string position refused (startpos or fen expected): the position is unchanged
# Still 1. e4: Black answers.
< go depth 1
...~ bestmove (d7d5|e7e5|c7c5|b8c6|g8f6).*
# A bad move keeps the moves before it.
< position startpos moves e2e4 e7e5 e4e5 g1f3
> info string position: move 3 of the list, 'e4e5': not a legal move here; it and the moves after it are ignored
< go depth 1
...~ bestmove .*
< position startpos moves e2e4 e7e5 Nf3
> info string position: move 3 of the list, 'Nf3': not a move in long algebraic notation; it and the moves after it are ignored
< position startpos e2e4
> info string position: 'e2e4' where 'moves' or the end was expected: the rest is ignored
# The same of "go": a word it does not know, a figure without its number.
< position startpos moves e2e4 e7e5
< go depth 1 fast
> info string go: unknown word 'fast' ignored
...~ bestmove .*
< go nodes 2000 depth deep
> info string go: 'depth' without a number ignored
...~ bestmove .*
# A line longer than 8192 characters is refused whole (no move of it is played), and
# the reading goes on with the next line.
<< "position startpos moves" + " g1f3 g8f6 f3g1 f6g8" * 420 + " e2e4\n"
> info string line longer than 8192 characters ignored
# A line that fits holds more moves than the game record: the record's bound cuts the list.
<< "position startpos moves" + " g1f3 g8f6 f3g1 f6g8" * 400 + "\n"
> info string position: move 961 of the list, 'g1f3': the game record is full; it and the moves after it are ignored
< go depth 1
...~ bestmove .*
< isready
> readyok
< quit
eof
