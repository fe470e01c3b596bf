# The end of input in setup mode ends setup mode and the program, with status 0.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
< clear
= "wt> setup> "
close
...= "wt> "
eof
