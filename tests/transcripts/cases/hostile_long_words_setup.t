# Setup-mode arguments of 200 characters: castling letters anywhere in the word count once,
# a square name is its first two characters, a rank text fills its eight squares, a number
# is held at its limit.
# (written by tests/transcripts/make_hostile.py)
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
<< "castle q" + "K" * 200 + "\n"
= 'wt> setup> '
<< "epsq " + "e6" * 100 + "\n"
= 'wt> setup> '
<< "rank 5 " + "R" * 200 + "\n"
= 'wt> setup> '
<< "fifty " + "9" * 200 + "\n"
= 'wt> setup> '
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 | R*| N*| B*| Q*| K*| B*| N*| R*|
>     +---+---+---+---+---+---+---+---+
>   7 | P*| P*| P*| P*| P*| P*| P*| P*|
>     +---+---+---+---+---+---+---+---+
>   6 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   5 | R | R | R | R | R | R | R | R |
>     +---+---+---+---+---+---+---+---+
>   4 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   3 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>   2 | P | P | P | P | P | P | P | P |
>     +---+---+---+---+---+---+---+---+
>   1 | R | N | B | Q | K | B | N | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
>   castleWhite = 1 castleBlack = 2 epSquare = 44 fiftyMove = 10000
>
= 'wt> setup> '
<< "castle " + "-" * 200 + "\n"
= 'wt> setup> '
<< "epsq " + "z" * 200 + "\n"
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 10000
>
= 'wt> setup> '
< exit
= 'wt> '
< quit
eof
