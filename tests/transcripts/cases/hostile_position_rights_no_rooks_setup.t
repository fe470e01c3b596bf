# A position with castling rights but no rooks, set up rank by rank in setup mode: the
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
< rank 8 4k3
= 'wt> setup> '
< rank 1 4K3
= 'wt> setup> '
< castle KQkq
= 'wt> setup> '
< white
= 'wt> setup> '
< exit
= 'wt> '
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   | K*|   |   |   |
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
>   1 |   |   |   |   | K |   |   |   |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'wt> '
< info
>
> ============ info start ==============
~ size of board, in bytes   = \d+
> Material value            = 0
> White castling rights     = 3
> Black castling rights     = 3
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
> 1. Kd1
> 2. Kf1
> 3. Kd2
> 4. Ke2
> 5. Kf2
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 170, \d+ ms, (\d+ knods/s)?
= 'wt> '
< sd 3
> DRASK> search depth 3
= 'wt> '
< go
> 1/2-1/2 {material}
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   | K*|   |   |   |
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
>   1 |   |   |   |   | K |   |   |   |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'wt> '
< undo
> already at start of game
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 170, \d+ ms, (\d+ knods/s)?
= 'wt> '
< quit
eof
