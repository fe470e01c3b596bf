# "uci" at the console ends the prompt's line and answers at once: identity, the
# options (the search parameters, with their values in force as defaults), uciok. No
# prompt follows; "isready" is answered, "uci" again repeats the answer, and "quit" ends
# the program.
...= "wt> "
< uci
>
> id name Drask 0.1.1
> id author the Drask developers
> option name NullMoveReduction type spin default 4 min 0 max 64
> option name NullMoveLimit type spin default 269 min 0 max 10000
> option name StopFraction type spin default 60 min 1 max 100
> option name Ponder type check default false
> option name Search type combo default classic var classic var strong
> option name Hash type spin default 16 min 1 max 1024
> option name Clear Hash type button
> uciok
< isready
> readyok
< debug on
< register later
< debug off
< isready
> readyok
< uci
> id name Drask 0.1.1
...= "uciok\n"
< quit
eof
