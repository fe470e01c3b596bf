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
>       Material |  3817  3922 |  3817  3922 |     0     0
>  Piece squares |  -210  -144 |  -210  -144 |     0     0
>          Pawns |    48     8 |    48     8 |     0     0
>   Passed pawns |     0     0 |     0     0 |     0     0
>        Knights |     0     0 |     0     0 |     0     0
>        Bishops |    36    35 |    36    35 |     0     0
>          Rooks |     0     0 |     0     0 |     0     0
>         Queens |     0     0 |     0     0 |     0     0
>       Mobility |   -95  -323 |   -95  -323 |     0     0
>    King safety |    -6     0 |    -6     0 |     0     0
>        Threats |     0     0 |     0     0 |     0     0
>          Tempo |    14     1 |     0     0 |    14     1
> ---------------+-------------+-------------+------------
>          Total |  3604  3499 |  3590  3498 |    14     1
> phase 24/24, endgame scale 64/64, for White 14
> eval score = 14
= "wt> "
< readfen positions.fen 1
...= "bl> "
< eval
>           Term |    White    |    Black    |    Total
>                |   MG    EG  |   MG    EG  |   MG    EG
> ---------------+-------------+-------------+------------
>       Material |  3817  3922 |  3817  3922 |     0     0
>  Piece squares |    20    72 |   -62    -4 |    82    76
>          Pawns |    51     4 |    42    -2 |     9     6
>   Passed pawns |     0     0 |     0     0 |     0     0
>        Knights |     0     0 |     0     0 |     0     0
>        Bishops |    36    35 |    36    35 |     0     0
>          Rooks |     0     0 |     0     0 |     0     0
>         Queens |     0     0 |     0     0 |     0     0
>       Mobility |    -5   -28 |   -18   -32 |    13     4
>    King safety |    -9     0 |    -3     0 |    -6     0
>        Threats |    30    61 |    61    77 |   -31   -16
>          Tempo |     0     0 |    14     1 |   -14    -1
> ---------------+-------------+-------------+------------
>          Total |  3940  4066 |  3887  3997 |    53    69
> phase 24/24, endgame scale 64/64, for White 53
> eval score = -53
= "bl> "
< readfen positions.fen 2
...= "wt> "
< eval
> recognised draw
> eval score = 0
= "wt> "
< quit
eof
