# A position with pawns on the first and last ranks, Black to move, set up rank by rank in
# setup mode: the board, the "info" report, the legal moves and perft 3 agree with an
# independent model of the rules; a depth-3 search answers; after "undo" the board and perft
# 3 are those of the start again.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
< clear
= 'wt> setup> '
< rank 8 pppPkPpp
= 'wt> setup> '
< rank 1 PPpPKpPP
= 'wt> setup> '
< castle -
= 'wt> setup> '
< black
= 'bl> setup> '
< exit
= 'bl> '
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 | P*| P*| P*| P | K*| P | P*| P*|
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
>   1 | P | P | P*| P | K | P*| P | P |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'bl> '
< info
>
> ============ info start ==============
~ size of board, in bytes   = \d+
> Material value            = 0
> White castling rights     = 0
> Black castling rights     = 0
> En-passant square         = 0
> Fifty move count          = 0
> bitCnt of white pawns     = 7
>
> bitmap of blackKnights | board.whitePawns:
>
> as binary integer:
> ..1.1...................................................11..1.11
>   firstOne = 0, lastOne = 61, bitCnt = 7
>
>
>  8 ...1.1..
>  7 ........
>  6 ........
>  5 ........
>  4 ........
>  3 ........
>  2 ........
>  1 11.1..11
>
>    abcdefgh
>
> ============ info end ================
>
= 'bl> '
< moves
>
> moves from this position:
> 1. a7
> 2. b7
> 3. c7
> 4. g7
> 5. h7
> 6. Kd7
> 7. Ke7
> 8. Kf7
> 9. Kxd8
> 10. Kxf8
= 'bl> '
< perft 3
>     starting perft 3...
~ nodes        = 990, \d+ ms, (\d+ knods/s)?
= 'bl> '
< sd 3
> DRASK> search depth 3
= 'bl> '
< go
...= 'wt> '
< undo
>
>     +---+---+---+---+---+---+---+---+
>   8 | P*| P*| P*| P | K*| P | P*| P*|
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
>   1 | P | P | P*| P | K | P*| P | P |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'bl> '
< perft 3
>     starting perft 3...
~ nodes        = 990, \d+ ms, (\d+ knods/s)?
= 'bl> '
< quit
eof
