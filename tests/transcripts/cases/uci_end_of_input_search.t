@tags native
# The end of input during an infinite search: it stops, writes its move and the program
# ends with status 0.
...= "wt> "
< uci
...= "uciok\n"
< go infinite
...~ info depth 5 .*
close
...~ bestmove .*
eof
