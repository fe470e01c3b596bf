@tags native
# "analyze" searches without end; the next command stops the analysis and is then carried
# out. A move played during the analysis starts a new one for the other side (the stopped
# search ends its output with an empty line); "exit" ends analysis for good.
...= "wt> "
< xboard
>
< new
< force
< post
< analyze
...~     6 .*
< usermove e2e4
...
~     1 +-?\d+ +\d+ +\d+ ([a-h][56]|N[acfh]6) 
...~     6 .*
< exit
...
< ping 1
> pong 1
< quit
eof
