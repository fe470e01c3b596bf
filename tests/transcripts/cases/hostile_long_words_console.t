# Arguments of 200 characters: a file name is cut to 79 characters, a number of 200 digits
# is read as the largest int and then limited as its command limits it, a move text of 200
# characters is no move.
# (written by tests/transcripts/make_hostile.py)
...= 'wt> '
<< "readfen " + "f" * 200 + " 1\n"
>> "DRASK> error opening file: " + "f" * 79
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
= 'wt> '
<< "sd " + "9" * 200 + "\n"
> DRASK> search depth 64
= 'wt> '
<< "sd -" + "9" * 200 + "\n"
> DRASK> search depth 1
= 'wt> '
<< "time " + "9" * 200 + "\n"
> DRASK> search time 2147483647 seconds
= 'wt> '
<< "stopfrac " + "9" * 200 + "\n"
> DRASK> stopfrac 100
= 'wt> '
<< "perft " + "9" * 200 + "\n"
> perft depth must be 0..63
= 'wt> '
<< "e2e4" + "4" * 196 + "\n"
>> "Error: unknown command: e2e4" + "4" * 75
= 'wt> '
<< "a" * 200 + " b\n"
>> "Error: unknown command: " + "a" * 79
= 'wt> '
<< "test " + "t" * 200 + "\n"
> START OF TEST:
> MAX SEARCH DEPTH = 1
> MAX SEARCH TIME = 2147483647s
= 'wt> '
< quit
eof
