# A position with pawns of both colours on the first and the last rank, set up rank by rank
# in setup mode: the board, the "info" report, the legal moves and perft 3 agree with an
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
< white
= 'wt> setup> '
< exit
= 'wt> '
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
= 'wt> '
< moves
>
> moves from this position:
> 1. a2
> 2. b2
> 3. d2
> 4. g2
> 5. h2
> 6. Kxf1
> 7. Kd2
> 8. Ke2
> 9. Kf2
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 940, \d+ ms, (\d+ knods/s)?
= 'wt> '
< sd 3
> DRASK> search depth 3
= 'wt> '
< go
...= 'bl> '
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
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 940, \d+ ms, (\d+ knods/s)?
= 'wt> '
< quit
eof
