# Protocol words are unknown at the console; "xboard" writes an empty line and switches
# for good: no prompt any more, and console words are unknown.
...= "wt> "
< protover 2
> Error: unknown command: protover
= "wt> "
< xboard
>
< help
> Error: unknown command: help
< d
> Error: unknown command: d
< ping 3
> pong 3
< quit
eof
