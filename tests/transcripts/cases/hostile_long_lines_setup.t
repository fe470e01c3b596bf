# Setup mode reads words: a word of 300, 5 000 or 100 000 characters gets one message with
# its first 79 characters; a long rank text fills the rank's eight squares and drops the
# rest; a long placement is cut to 99 characters.
# (written by tests/transcripts/make_hostile.py)
@timeout 60
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
<< "x" * 300 + "\n"
>> "    command not implemented: " + "x" * 79 + ", type 'help' for more info"
= 'wt> setup> '
<< "y" * 5000 + "\n"
>> "    command not implemented: " + "y" * 79 + ", type 'help' for more info"
= 'wt> setup> '
<< "z" * 100000 + "\n"
>> "    command not implemented: " + "z" * 79 + ", type 'help' for more info"
= 'wt> setup> '
<< "rank 3 " + "N" * 5000 + "\n"
= 'wt> setup> '
<< "fen " + "p" * 100000 + " b - - 0 1\n"
= 'bl> setup> '
< d
>
>     +---+---+---+---+---+---+---+---+
>   8 | P*| P*| P*| P*| P*| P*| P*| P*|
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
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 0
>
= 'bl> setup> '
< exit
= 'bl> '
< moves
>
> moves from this position:
> 1. a7
> 2. b7
> 3. c7
> 4. d7
> 5. e7
> 6. f7
> 7. g7
> 8. h7
= 'bl> '
< perft 3
>     starting perft 3...
~ nodes        = 0, \d+ ms, (\d+ knods/s)?
= 'bl> '
< quit
eof
