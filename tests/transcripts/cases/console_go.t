# "go" on a finished game writes the result and shows the board; otherwise the engine
# plays, the board is shown and a result its move reached is written at once. "cc" plays
# on until the game ends (a scripted input is no key press). "readfen" without a number
# reads the first record.
@file mates.fen
[FEN "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1"]
[FEN "R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1"]
@end
...= "wt> "
< readfen mates.fen 2
...= "bl> "
< go
> 1-0 {White mates}
>
>     +---+---+---+---+---+---+---+---+
>   8 | R |   |   |   |   |   | K*|   |
...       a   b   c   d   e   f   g   h
>
= "bl> "
< undo
> already at start of game
= "bl> "
< sd 2
> DRASK> search depth 2
= "bl> "
< readfen mates.fen
...  6k1/5ppp/8/8/8/8/5PPP/R5K1
...= "wt> "
< go
...   8 | R |   |   |   |   |   | K*|   |
... 1-0 {White mates}
= "bl> "
< game
>> "1. Ra8# "
= "bl> "
< readfen mates.fen 1
...= "wt> "
< cc
...   8 | R |   |   |   |   |   | K*|   |
... 1-0 {White mates}
= "bl> "
< game
>> "1. Ra8# "
= "bl> "
< quit
eof
