# A position with material far beyond a game's, the side to move behind, set up rank by rank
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
< rank 8 QQQQQQQQ
= 'wt> setup> '
< rank 7 QQQQQQQQ
= 'wt> setup> '
< rank 6 QQQQQQQQ
= 'wt> setup> '
< rank 5 pppppppp
= 'wt> setup> '
< rank 1 k6K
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
>   8 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   7 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   6 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   5 | P*| P*| P*| P*| P*| P*| P*| P*|
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   1 | K*|   |   |   |   |   |   | K |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'bl> '
< info
>
> ============ info start ==============
~ size of board, in bytes   = \d+
> Material value            = 21040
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
= 'bl> '
< moves
>
> moves from this position:
> 1. a4
> 2. b4
> 3. c4
> 4. d4
> 5. f4
> 6. g4
> 7. h4
> 8. Kb1
> 9. Ka2
> 10. Kb2
= 'bl> '
< perft 3
>     starting perft 3...
~ nodes        = 2288, \d+ ms, (\d+ knods/s)?
= 'bl> '
< sd 3
> DRASK> search depth 3
= 'bl> '
< go
...= 'wt> '
< undo
>
>     +---+---+---+---+---+---+---+---+
>   8 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   7 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   6 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   5 | P*| P*| P*| P*| P*| P*| P*| P*|
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   1 | K*|   |   |   |   |   |   | K |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'bl> '
< perft 3
>     starting perft 3...
~ nodes        = 2288, \d+ ms, (\d+ knods/s)?
= 'bl> '
< quit
eof
