# "game" numbers the moves from 1 from the game's start, White's moves after the number,
# a line per move pair; "undo" takes back one move at a time until the start.
...= "wt> "
< game
> there are no game moves
= "wt> "
< e2e4
...= "bl> "
< e7e5
...= "wt> "
< g1f3
...= "bl> "
< game
> 1. e4 e5
>> "2. Nf3 "
= "bl> "
< b8c6
...= "wt> "
< game
> 1. e4 e5
> 2. Nf3 Nc6
>
= "wt> "
< undo
>
...       a   b   c   d   e   f   g   h
>
= "bl> "
< undo
...= "wt> "
< undo
...= "bl> "
< undo
...= "wt> "
< undo
> already at start of game
= "wt> "
# After "black" the game starts with Black's move: "1. ... " stands before it.
< black
= "bl> "
< e7e5
...= "wt> "
< g1f3
...= "bl> "
< b8c6
...= "wt> "
< game
> 1. ... e5
>> "2. Nf3 Nc6"
>
= "wt> "
< quit
eof
