# The end of input while a command waits for its arguments ends the program too.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
<< "rank 3"
close
...= "wt> "
eof
