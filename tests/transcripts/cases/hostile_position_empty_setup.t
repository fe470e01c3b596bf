# A position with an empty board: no move at all, set up rank by rank in setup mode: the
# board, the "info" report, the legal moves and perft 3 agree with an independent model of
# the rules; a depth-3 search answers; after "undo" the board and perft 3 are those of the
# start again.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
< clear
= 'wt> setup> '
< castle -
= 'wt> setup> '
< white
= 'wt> setup> '
< exit
= 'wt> '
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   7 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   1 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'wt> '
< info
>
> ============ info start ==============
~ size of board, in bytes   = \d+
> Material value            = 0
> White castling rights     = 0
> Black castling rights     = 0
> En-passant square         = 0
> Fifty move count          = 0
> bitCnt of white pawns     = 0
>
> bitmap of blackKnights | board.whitePawns:
>
> as binary integer:
> ................................................................
>   firstOne = 63, lastOne = 0, bitCnt = 0
>
>
>  8 ........
>  7 ........
>  6 ........
>  5 ........
>  4 ........
>  3 ........
>  2 ........
>  1 ........
>
>    abcdefgh
>
> ============ info end ================
>
= 'wt> '
< moves
>
> moves from this position:
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 0, \d+ ms, (\d+ knods/s)?
= 'wt> '
< sd 3
> DRASK> search depth 3
= 'wt> '
< go
> 1/2-1/2 {stalemate}
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   7 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   1 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'wt> '
< undo
> already at start of game
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 0, \d+ ms, (\d+ knods/s)?
= 'wt> '
< quit
eof
