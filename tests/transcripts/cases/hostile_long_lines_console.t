# Lines of 300, 5 000 and 100 000 characters: a line is cut at 255 characters and its
# command word at 79; the rest of the line, however long, is dropped and never runs as a
# command.
# (written by tests/transcripts/make_hostile.py)
@timeout 60
...= 'wt> '
<< "x" * 300 + "\n"
>> "Error: unknown command: " + "x" * 79
= 'wt> '
<< "y" * 5000 + "\n"
>> "Error: unknown command: " + "y" * 79
= 'wt> '
<< "z" * 100000 + "\n"
>> "Error: unknown command: " + "z" * 79
= 'wt> '
<< "sd 5" + " " * 300 + "sd 9\n"
> DRASK> search depth 5
= 'wt> '
<< "sd" + " " * 300 + "7\n"
> DRASK> search depth 5
= 'wt> '
<< "e2e4" + "!" * 5000 + "\n"
>> "Error: unknown command: e2e4" + "!" * 75
= 'wt> '
<< "d" + " x" * 50000 + "\n"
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
< sd
> DRASK> search depth 5
= 'wt> '
< quit
eof
