# A position with nine queens a side, set up rank by rank in setup mode: the board, the
# "info" report, the legal moves and perft 3 agree with an independent model of the rules; a
# depth-3 search answers; after "undo" the board and perft 3 are those of the start again.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
< clear
= 'wt> setup> '
< rank 8 7k
= 'wt> setup> '
< rank 6 qqqqqqqq
= 'wt> setup> '
< rank 5 q7
= 'wt> setup> '
< rank 4 7Q
= 'wt> setup> '
< rank 3 QQQQQQQQ
= 'wt> setup> '
< rank 1 K7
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
>   8 |   |   |   |   |   |   |   | K*|
>     +---+---+---+---+---+---+---+---+
>   7 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   6 | Q*| Q*| Q*| Q*| Q*| Q*| Q*| Q*|
>     +---+---+---+---+---+---+---+---+
>   5 | Q*|   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   | Q |
>     +---+---+---+---+---+---+---+---+
>   3 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   1 | K |   |   |   |   |   |   |   |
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
> 1. Qaa2
> 2. Qaa4
> 3. Qxa5
> 4. Qbb1
> 5. Qbd1
> 6. Qba2
> 7. Qbb2
> 8. Qbc2
> 9. Qba4
> 10. Qbb4
> 11. Qbc4
> 12. Qbb5
> 13. Qbd5
> 14. Qbxb6
> 15. Qbxe6
> 16. Qcb2
> 17. Qcd4
> 18. Qce5
> 19. Qcxf6+
> 20. Qdb1
> 21. Qdd1
> 22. Qdf1
> 23. Qdc2
> 24. Qdd2
> 25. Qde2
> 26. Qdc4
> 27. Qdd4
> 28. Qde4
> 29. Qdb5
> 30. Qdd5
> 31. Qdf5
> 32. Qxa6
> 33. Qdxd6
> 34. Qdxg6
> 35. Qc1
> 36. Qee1
> 37. Qeg1
> 38. Qed2
> 39. Qee2
> 40. Qef2
> 41. Qed4
> 42. Qee4
> 43. Qef4
> 44. Qc5
> 45. Qee5
> 46. Qeg5
> 47. Qexb6
> 48. Qexe6
> 49. Qexh6+
> 50. Qfd1
> 51. Qff1
> 52. Qfh1
> 53. Qfe2
> 54. Qff2
> 55. Qfg2
> 56. Qfe4
> 57. Qff4
> 58. Qfg4
> 59. Qfd5
> 60. Qff5
> 61. Qfh5
> 62. Qxc6
> 63. Qfxf6+
> 64. Qge1
> 65. Qgg1
> 66. Qgf2
> 67. Qgg2
> 68. Qgh2
> 69. Qgf4
> 70. Qgg4
> 71. Qge5
> 72. Qgg5
> 73. Qgxd6
> 74. Qgxg6
> 75. Qhf1
> 76. Qhh1
> 77. Qhg2
> 78. Qhh2
> 79. Qh3g4
> 80. Qhf5
> 81. Qhxe6
> 82. Qha4
> 83. Qhb4
> 84. Qhc4
> 85. Qhd4
> 86. Qhe4
> 87. Qhf4
> 88. Q4g4
> 89. Qhg5
> 90. Qhh5
> 91. Qhxf6+
> 92. Qhxh6+
> 93. Kb1
> 94. Ka2
> 95. Kb2
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 742040, \d+ ms, (\d+ knods/s)?
= 'wt> '
< sd 3
> DRASK> search depth 3
= 'wt> '
< go
...= 'bl> '
< undo
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   |   |   |   | K*|
>     +---+---+---+---+---+---+---+---+
>   7 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   6 | Q*| Q*| Q*| Q*| Q*| Q*| Q*| Q*|
>     +---+---+---+---+---+---+---+---+
>   5 | Q*|   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   | Q |
>     +---+---+---+---+---+---+---+---+
>   3 | Q | Q | Q | Q | Q | Q | Q | Q |
>     +---+---+---+---+---+---+---+---+
>   2 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   1 | K |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'wt> '
< perft 3
>     starting perft 3...
~ nodes        = 742040, \d+ ms, (\d+ knods/s)?
= 'wt> '
< quit
eof
