@tags native
# A move that has come while the analysis runs is the new position's: the old search
# writes no thinking line once it is there (the interface would take them for lines about
# the new position). Here the move comes in one write with "analyze", so it waits before
# the first line is due; White mates in one, and the search ends before its first poll.
# Both searches, the classic one first.
...= "wt> "
< xboard
>
< post
< setboard 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1
<< "analyze\nusermove h2h3\n"
~ \s*\d+ +-?\d+ +\d+ +\d+ ([fgh][65]|K[fh]8)( .*)?
...~     6 .*
< exit
...
< ping 1
> pong 1
< option Search=strong
< setboard 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1
<< "analyze\nusermove h2h3\n"
~ \s*\d+ +-?\d+ +\d+ +\d+ ([fgh][65]|K[fh]8)( .*)?
...~     6 .*
< exit
...
< ping 2
> pong 2
< quit
eof
