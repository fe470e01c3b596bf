# The end of input ends the program with status 0, also in the middle of a line: the
# last line without its newline still runs.
...= "wt> "
<< "sd 5"
close
> DRASK> search depth 5
= "wt> "
eof
