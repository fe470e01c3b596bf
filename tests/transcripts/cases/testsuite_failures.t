# A missing or empty input still gives a log (with readFen's message) and no position
# lines; a log that cannot be created, or that would be the input itself, runs no test.
@file empty.epd
@end
@file suite.log
[FEN "4k3/8/8/8/8/8/8/4K3 b - - 0 1"]
@end
...= "wt> "
< test missing.epd
> START OF TEST:
> MAX SEARCH DEPTH = 16
> MAX SEARCH TIME = 2s
= "wt> "
< test empty.epd
> START OF TEST:
> MAX SEARCH DEPTH = 16
> MAX SEARCH TIME = 2s
= "wt> "
< test no-such-dir/wac.epd
> START OF TEST:
> MAX SEARCH DEPTH = 16
> MAX SEARCH TIME = 2s
> DRASK> error opening log file: no-such-dir/wac.log, test not run
= "wt> "
< test suite.log
> START OF TEST:
> MAX SEARCH DEPTH = 16
> MAX SEARCH TIME = 2s
> DRASK> the log would overwrite suite.log, test not run
= "wt> "
# The input is intact.
< readfen suite.log 1
>
> DRASK> fen #1 in suite.log:
>
>  White: 
>  Black: 
>  4k3/8/8/8/8/8/8/4K3
>  bl to move next
>  Castling: -
>  EP square: -
>  Fifty move count: 0
>  Move number: 1
>
...= "bl> "
< quit
eof
