# At the console the runner shows its settings and one line per position; the searches go
# to the log. The board is left at the last position.
@file suite.fen
[Event "three records"]
[FEN "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"]
[White "Fischer"]
[Black "Spassky"]
[Result "*"]
[FEN "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1"]
[White "Tal"]
[FEN "r3k2r/8/8/8/8/8/8/R3K2R w Qk - 7 33"]
@end
...= "wt> "
< sd 2
> DRASK> search depth 2
= "wt> "
< time 3
> DRASK> search time 3 seconds
= "wt> "
< test suite.fen
> START OF TEST:
> MAX SEARCH DEPTH = 2
> MAX SEARCH TIME = 3s
> DRASK> position #1
> DRASK> position #2
> DRASK> position #3
= "wt> "
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 | R*|   |   |   | K*|   |   | R*|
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
>   1 | R |   |   |   | K |   |   | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= "wt> "
< quit
eof
