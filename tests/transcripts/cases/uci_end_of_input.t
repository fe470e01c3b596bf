# The end of input in UCI mode ends the program with status 0.
...= "wt> "
< uci
...= "uciok\n"
< position startpos moves e2e4
< go depth 2
...~ bestmove .*
close
eof
