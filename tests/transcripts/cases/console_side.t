# "black" and "white" are accepted only when they change the side to move (the prompt
# follows it) and drop the game record; otherwise the word is unknown.
...= "wt> "
< white
> Error: unknown command: white
= "wt> "
< black
= "bl> "
< black
> Error: unknown command: black
= "bl> "
< undo
> already at start of game
= "bl> "
< white
= "wt> "
< e2e4
...= "bl> "
< black
> Error: unknown command: black
= "bl> "
< white
= "wt> "
# The move before "white" belongs to no game any more.
< undo
> already at start of game
= "wt> "
< game
> there are no game moves
= "wt> "
< quit
eof
