# Setup-mode numbers: a rank outside 1..8 (or beyond int) leaves its text to be read as a
# command; a rank or a fifty-move count that is no number is skipped; the fifty-move count
# is held in 0..10000; the two numbers of "fen" may be anything.
# (written by tests/transcripts/make_hostile.py)
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
< rank -1 8
= 'wt> setup> '
>     command not implemented: 8, type 'help' for more info
= 'wt> setup> '
< rank 0 8
= 'wt> setup> '
>     command not implemented: 8, type 'help' for more info
= 'wt> setup> '
< rank 9 8
= 'wt> setup> '
>     command not implemented: 8, type 'help' for more info
= 'wt> setup> '
< rank 2147483648 8
= 'wt> setup> '
>     command not implemented: 8, type 'help' for more info
= 'wt> setup> '
< rank -2147483648 8
= 'wt> setup> '
>     command not implemented: 8, type 'help' for more info
= 'wt> setup> '
< rank 99999999999 8
= 'wt> setup> '
>     command not implemented: 8, type 'help' for more info
= 'wt> setup> '
< rank x
= 'wt> setup> '
< rank 3x 8
= 'wt> setup> '
< fifty -1
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0
>
= 'wt> setup> '
< fifty 0
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0
>
= 'wt> setup> '
< fifty 2147483648
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 10000
>
= 'wt> setup> '
< fifty -2147483648
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 0
>
= 'wt> setup> '
< fifty 99999999999
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 10000
>
= 'wt> setup> '
< fifty x
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 10000
>
= 'wt> setup> '
< fifty 3x
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 3 epSquare = 0 fiftyMove = 3
>
= 'wt> setup> '
< fen 4k3/8/8/8/8/8/8/4K3 w - - 99999999999 -5
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 10000
>
= 'wt> setup> '
< fen 4k3/8/8/8/8/8/8/4K3 w - - -2147483648 x
= 'wt> setup> '
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 0
>
= 'wt> setup> '
< exit
= 'wt> '
< perft 2
>     starting perft 2...
~ nodes        = 25, \d+ ms, (\d+ knods/s)?
= 'wt> '
< quit
eof
