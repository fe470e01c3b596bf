# The ini file's settings are the options' defaults in UCI mode, held within the
# options' bounds; "setoption" changes them (names in any case, values held to the
# bounds with a message), and "uci" shows the values in force.
@file DRASKx.ini
NULLMOVE_REDUCTION 3
NULLMOVE_LIMIT 20000
STOP_FRAC 75
@end
...= "wt> "
< uci
>
...= "developers\n"
> option name NullMoveReduction type spin default 3 min 0 max 64
> option name NullMoveLimit type spin default 10000 min 0 max 10000
> option name StopFraction type spin default 75 min 1 max 100
> option name Ponder type check default false
> option name Search type combo default classic var classic var strong
> option name Hash type spin default 16 min 1 max 1024
> option name Clear Hash type button
> uciok
< setoption name nullmovereduction value 2
< setoption name StopFraction value 0
> info string setoption: StopFraction held to 1 (from 1 to 100)
< setoption name NullMoveLimit value 300
< setoption name Ponder value true
< setoption name NullMoveLimit value many
> info string setoption: NullMoveLimit takes a whole number from 0 to 10000
< setoption name NullMoveLimit
> info string setoption: NullMoveLimit takes a whole number from 0 to 10000
< setoption name Ponder value maybe
> info string setoption: Ponder takes the value true or false
< setoption name Hash value 0
> info string setoption: Hash held to 1 (from 1 to 1024)
< setoption name Search value fast
> info string setoption: Search takes the value classic or strong
< setoption name search value STRONG
< setoption name Null Move value 1
> info string setoption: no option named 'Null Move'
< setoption NullMoveLimit value 1
> info string setoption: 'name' expected
< uci
> id name Drask 0.1.1
> id author the Drask developers
> option name NullMoveReduction type spin default 2 min 0 max 64
> option name NullMoveLimit type spin default 300 min 0 max 10000
> option name StopFraction type spin default 1 min 1 max 100
> option name Ponder type check default true
> option name Search type combo default strong var classic var strong
> option name Hash type spin default 1 min 1 max 1024
> option name Clear Hash type button
> uciok
< quit
eof
