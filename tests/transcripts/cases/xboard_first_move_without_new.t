# An interface may start a game at once after "xboard", with no "new": KDE's Knights sends
# the person's first move as the next line when the person plays White. The engine is then
# in the state "new" gives, playing Black, and answers each of the person's moves.
...= "wt> "
< xboard
>
< sd 3
> DRASK> search depth 3
< e2e4
...~ move [a-h][1-8][a-h][1-8]
< d2d4
...~ move [a-h][1-8][a-h][1-8]
< quit
eof
