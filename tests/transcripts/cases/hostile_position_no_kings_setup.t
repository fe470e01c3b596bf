# A position with no king on either side, castling rights without kings, set up rank by rank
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
< rank 8 rnbq1bnr
= 'wt> setup> '
< rank 7 pppppppp
= 'wt> setup> '
< rank 2 PPPPPPPP
= 'wt> setup> '
< rank 1 RNBQ1BNR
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
>   8 | R*| N*| B*| Q*|   | B*| N*| R*|
>     +---+---+---+---+---+---+---+---+
>   7 | P*| P*| P*| P*| P*| P*| P*| P*|
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 | P | P | P | P | P | P | P | P |
>     +---+---+---+---+---+---+---+---+
>   1 | R | N | B | Q |   | B | N | R |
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
> bitCnt of white pawns     = 8
>
> bitmap of blackKnights | board.whitePawns:
>
> as binary integer:
> .1....1.........................................11111111........
>   firstOne = 8, lastOne = 62, bitCnt = 10
>
>
>  8 .1....1.
>  7 ........
>  6 ........
>  5 ........
>  4 ........
>  3 ........
>  2 11111111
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
> 1. a3
> 2. a4
> 3. b3
> 4. b4
> 5. c3
> 6. c4
> 7. d3
> 8. d4
> 9. e3
> 10. e4
> 11. f3
> 12. f4
> 13. g3
> 14. g4
> 15. h3
> 16. h4
> 17. Na3
> 18. Nc3
> 19. Nf3
> 20. Nh3
> 21. Qe1
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 10103, \d+ ms, (\d+ knods/s)?
= 'wt> '
< sd 3
> DRASK> search depth 3
= 'wt> '
< go
...= 'bl> '
< undo
>
>     +---+---+---+---+---+---+---+---+
>   8 | R*| N*| B*| Q*|   | B*| N*| R*|
>     +---+---+---+---+---+---+---+---+
>   7 | P*| P*| P*| P*| P*| P*| P*| P*|
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 | P | P | P | P | P | P | P | P |
>     +---+---+---+---+---+---+---+---+
>   1 | R | N | B | Q |   | B | N | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 10103, \d+ ms, (\d+ knods/s)?
= 'wt> '
< quit
eof
