# Setup mode: a NUL or a byte that is not UTF-8 is part of a word like any other byte; each
# such word gets its message (a NUL ends the text shown). A placement of such bytes sets an
# empty board.
# (written by tests/transcripts/make_hostile.py)
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
<< "\x00\n"
>     command not implemented: , type 'help' for more info
= 'wt> setup> '
<< b"\xff\xfe d\n"
>> b"    command not implemented: \xff\xfe, type 'help' for more info"
= 'wt> setup> '
>
>     +---+---+---+---+---+---+---+---+
>   8 | R*| N*| B*| Q*| K*| B*| N*| R*|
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
>   1 | R | N | B | Q | K | B | N | R |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0
>
= 'wt> setup> '
<< b"fen \xff\xfe\x00/\x80 \xc3 \xa9 \x00 1 1\n"
= 'wt> setup> '
< exit
= 'wt> '
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 |   |   |   |   |   |   |   |   |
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
>   1 |   |   |   |   |   |   |   |   |
>     +---+---+---+---+---+---+---+---+
>       a   b   c   d   e   f   g   h
>
= 'wt> '
< quit
eof
