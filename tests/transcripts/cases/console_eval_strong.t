# "eval" in the strong configuration (SEARCH strong in the ini file): the strong evaluation
# term by term, each side from its own point of view and White minus Black, middlegame and
# endgame; then the phase, the scale of drawish endings and the score as the classic "eval"
# prints it (from the side to move). The start position scores the tempo alone; a
# recognised draw is said so.
@file DRASKx.ini
SEARCH strong
@end
@file positions.fen
[FEN "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1"]
[FEN "4k3/8/8/8/8/8/8/3NK3 w - - 0 1"]
@end
...= "wt> "
< eval
>           Term |    White    |    Black    |    Total
>                |   MG    EG  |   MG    EG  |   MG    EG
> ---------------+-------------+-------------+------------
>       Material |  3480  3930 |  3480  3930 |     0     0
>  Piece squares |  -210  -144 |  -210  -144 |     0     0
>          Pawns |    32    24 |    32    24 |     0     0
>   Passed pawns |     0     0 |     0     0 |     0     0
>        Knights |     0     0 |     0     0 |     0     0
>        Bishops |    20    40 |    20    40 |     0     0
>          Rooks |     0     0 |     0     0 |     0     0
>         Queens |     0     0 |     0     0 |     0     0
>       Mobility |  -196  -342 |  -196  -342 |     0     0
>    King safety |    27     0 |    27     0 |     0     0
>        Threats |     0     0 |     0     0 |     0     0
>          Tempo |    10    10 |     0     0 |    10    10
> ---------------+-------------+-------------+------------
>          Total |  3163  3518 |  3153  3508 |    10    10
> phase 24/24, endgame scale 64/64, for White 10
> eval score = 10
= "wt> "
< readfen positions.fen 1
...= "bl> "
< eval
>           Term |    White    |    Black    |    Total
>                |   MG    EG  |   MG    EG  |   MG    EG
> ---------------+-------------+-------------+------------
>       Material |  3480  3930 |  3480  3930 |     0     0
>  Piece squares |    20    72 |   -62    -4 |    82    76
>          Pawns |    29    22 |    18    14 |    11     8
>   Passed pawns |     0     0 |     0     0 |     0     0
>        Knights |     0     0 |     0     0 |     0     0
>        Bishops |    20    40 |    20    40 |     0     0
>          Rooks |     0     0 |     0     0 |     0     0
>         Queens |     0     0 |     0     0 |     0     0
>       Mobility |   -13   -82 |   -34   -76 |    21    -6
>    King safety |     7     0 |     4     0 |     3     0
>        Threats |    56    75 |    68    90 |   -12   -15
>          Tempo |     0     0 |    10    10 |   -10   -10
> ---------------+-------------+-------------+------------
>          Total |  3599  4057 |  3504  4004 |    95    53
> phase 24/24, endgame scale 64/64, for White 95
> eval score = -95
= "bl> "
< readfen positions.fen 2
...= "wt> "
< eval
> recognised draw
> eval score = 0
= "wt> "
< quit
eof
