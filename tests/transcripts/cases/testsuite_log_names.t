# The log is named after the input with everything from the first dot replaced by ".log",
# or ".log" added to a name without a dot. A log holds no records, so reading it as a
# position file shows that it is there.
@file wac.epd
[FEN "4k3/8/8/8/8/8/8/4K3 w - - 0 1"]
@end
@file tests.old.fen
[FEN "4k3/8/8/8/8/8/8/4K3 w - - 0 1"]
@end
@file wac
[FEN "4k3/8/8/8/8/8/8/4K3 w - - 0 1"]
@end
...= "wt> "
< sd 1
> DRASK> search depth 1
= "wt> "
< readfen wac.log 1
> DRASK> error opening file: wac.log
...= "wt> "
< test wac.epd
> START OF TEST:
> MAX SEARCH DEPTH = 1
> MAX SEARCH TIME = 2s
> DRASK> position #1
= "wt> "
< readfen wac.log 1
> DRASK> only 0 fens present in wac.log, fen #1 not found
...= "wt> "
< test tests.old.fen
...= "wt> "
< readfen tests.log 1
> DRASK> only 0 fens present in tests.log, fen #1 not found
...= "wt> "
< test ./wac.epd
...= "wt> "
< readfen .log 1
> DRASK> only 0 fens present in .log, fen #1 not found
...= "wt> "
< test wac
> START OF TEST:
> MAX SEARCH DEPTH = 1
> MAX SEARCH TIME = 2s
> DRASK> position #1
= "wt> "
< readfen wac.log 1
> DRASK> only 0 fens present in wac.log, fen #1 not found
...= "wt> "
< quit
eof
