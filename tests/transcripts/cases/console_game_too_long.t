# The game record takes 960 played moves; the next one is refused with a message and the
# position stays. After "undo" a move fits again.
...= "wt> "
<< "g1f3\ng8f6\nf3g1\nf6g8\n" * 240
< sd 9
...= "DRASK> search depth 9\n"
= "wt> "
< e2e4
> Illegal move (game too long): e2e4
= "wt> "
< undo
...= "bl> "
< b8c6
...= "wt> "
< b1c3
> Illegal move (game too long): b1c3
= "wt> "
< quit
eof
