# The console's own commands are unknown in xboard mode, "xboard" among them.
...= "wt> "
< xboard
>
< help
> Error: unknown command: help
< h
> Error: unknown command: h
< ?
> Error: unknown command: ?
< d
> Error: unknown command: d
< perft 3
> Error: unknown command: perft
< eval
> Error: unknown command: eval
< moves
> Error: unknown command: moves
< cc
> Error: unknown command: cc
< white
> Error: unknown command: white
< setup
> Error: unknown command: setup
< xboard
> Error: unknown command: xboard
< Quit
> Error: unknown command: Quit
# ignored words of the protocol write nothing
< accepted usermove
< computer
< name fairymax
< rating 2000 1800
< variant normal
< random
< hint
< bk
< ping 1
> pong 1
< quit
eof
