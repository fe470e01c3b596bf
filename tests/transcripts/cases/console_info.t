# "info" reports the board's state fields and shows white pawns OR black knights as a
# square set. After 1. e4 the en-passant square is e3 (20); after 1... Nf6 it is cleared,
# the fifty-move count is 1 and the set shows the moved pawn and knight.
...= "wt> "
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
= "wt> "
< e2e4
...= "bl> "
< info
...~ White castling rights     = 3
> Black castling rights     = 3
> En-passant square         = 20
> Fifty move count          = 0
...= "bl> "
< g8f6
...= "wt> "
< info
>
> ============ info start ==============
~ size of board, in bytes   = \d+
> Material value            = 0
> White castling rights     = 3
> Black castling rights     = 3
> En-passant square         = 0
> Fifty move count          = 1
> bitCnt of white pawns     = 8
>
> bitmap of blackKnights | board.whitePawns:
>
> as binary integer:
> ......1...........1................1............111.1111........
>   firstOne = 8, lastOne = 57, bitCnt = 10
>
>
>  8 .1......
>  7 ........
>  6 .....1..
>  5 ........
>  4 ....1...
>  3 ........
>  2 1111.111
>  1 ........
>
>    abcdefgh
>
> ============ info end ================
>
= "wt> "
< quit
eof
