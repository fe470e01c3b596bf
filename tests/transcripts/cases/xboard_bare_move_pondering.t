@tags native
# A move sent as a line of its own (an interface of the protocol's first version) while the
# engine ponders, without "force" before it: it stops the pondering and the engine answers.
...= "wt> "
< xboard
>
< hard
< st 1
< go
...~ move [a-h][1-8][a-h][1-8]
< g8f6
...~ move [a-h][1-8][a-h][1-8]
< ping 1
... pong 1
< quit
