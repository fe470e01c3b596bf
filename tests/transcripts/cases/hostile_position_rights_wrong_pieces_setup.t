# A position with castling rights with a knight where a rook should stand, set up rank by
# rank in setup mode: the board, the "info" report, the legal moves and perft 3 agree with
# an independent model of the rules; a depth-3 search answers; after "undo" the board and
# perft 3 are those of the start again.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
< clear
= 'wt> setup> '
< rank 8 4k2n
= 'wt> setup> '
< rank 1 R3K2N
= 'wt> setup> '
< castle KQkq
= 'wt> setup> '
< black
= 'bl> setup> '
< exit
= 'bl> '
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   | K*|   |   | N*|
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
>   1 | R |   |   |   | K |   |   | N |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'bl> '
< info
>
> ============ info start ==============
~ size of board, in bytes   = \d+
> Material value            = 470
> White castling rights     = 3
> Black castling rights     = 3
> En-passant square         = 0
> Fifty move count          = 0
> bitCnt of white pawns     = 0
>
> bitmap of blackKnights | board.whitePawns:
>
> as binary integer:
> 1...............................................................
>   firstOne = 63, lastOne = 63, bitCnt = 1
>
>
>  8 .......1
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
= 'bl> '
< moves
>
> moves from this position:
> 1. Ng6
> 2. Nf7
> 3. Kd7
> 4. Ke7
> 5. Kf7
> 6. Kd8
> 7. Kf8
= 'bl> '
< perft 3
>     starting perft 3...
~ nodes        = 1056, \d+ ms, (\d+ knods/s)?
= 'bl> '
< sd 3
> DRASK> search depth 3
= 'bl> '
< go
...= 'wt> '
< undo
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   | K*|   |   | N*|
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
>   1 | R |   |   |   | K |   |   | N |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'bl> '
< perft 3
>     starting perft 3...
~ nodes        = 1056, \d+ ms, (\d+ knods/s)?
= 'bl> '
< quit
eof
