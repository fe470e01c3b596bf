# The end of input in xboard mode ends the program with status 0 as well.
...= "wt> "
< xboard
>
close
eof
