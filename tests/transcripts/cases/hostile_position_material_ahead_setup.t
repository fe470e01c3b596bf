# A position with material far beyond a game's, the side to move ahead, set up rank by rank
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
< white
= 'wt> setup> '
< exit
= 'wt> '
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
= 'wt> '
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
= 'wt> '
< moves
>
> moves from this position:
> 1. Qaxa5+
> 2. Qaxb5
> 3. Qbxa5+
> 4. Qbxb5
> 5. Qbxc5
> 6. Qcxb5
> 7. Qcxc5
> 8. Qcxd5
> 9. Qdxc5
> 10. Qdxd5
> 11. Qdxe5+
> 12. Qexd5
> 13. Qexe5+
> 14. Qexf5
> 15. Qfxe5+
> 16. Qfxf5
> 17. Qfxg5
> 18. Qgxf5
> 19. Qgxg5
> 20. Qgxh5
> 21. Qhxg5
> 22. Qhxh5
> 23. Kg1
> 24. Kg2
> 25. Kh2
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 7412, \d+ ms, (\d+ knods/s)?
= 'wt> '
< sd 3
> DRASK> search depth 3
= 'wt> '
< go
...= 'bl> '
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
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 7412, \d+ ms, (\d+ knods/s)?
= 'wt> '
< quit
eof
