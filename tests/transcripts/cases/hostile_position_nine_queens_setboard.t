# A position with nine queens a side, sent with "setboard": the engine searches it to depth
# 3 and answers with a legal move (or the result when the game is over), takes the move back
# and still answers; "moves" and "perft" are console words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard 7k/8/qqqqqqqq/q7/7Q/QQQQQQQQ/8/K7 w - - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
...~ move (a3a2|a3a4|a3a5|b3b1|b3d1|b3a2|b3b2|b3c2|b3a4|b3b4|b3c4|b3b5|b3d5|b3b6|b3e6|c3b2|c3d4|c3e5|c3f6|d3b1|d3d1|d3f1|d3c2|d3d2|d3e2|d3c4|d3d4|d3e4|d3b5|d3d5|d3f5|d3a6|d3d6|d3g6|e3c1|e3e1|e3g1|e3d2|e3e2|e3f2|e3d4|e3e4|e3f4|e3c5|e3e5|e3g5|e3b6|e3e6|e3h6|f3d1|f3f1|f3h1|f3e2|f3f2|f3g2|f3e4|f3f4|f3g4|f3d5|f3f5|f3h5|f3c6|f3f6|g3e1|g3g1|g3f2|g3g2|g3h2|g3f4|g3g4|g3e5|g3g5|g3d6|g3g6|h3f1|h3h1|h3g2|h3h2|h3g4|h3f5|h3e6|h4a4|h4b4|h4c4|h4d4|h4e4|h4f4|h4g4|h4g5|h4h5|h4f6|h4h6|a1b1|a1a2|a1b2)
< force
< undo
< ping 1
> pong 1
< usermove a3a2
< ping 2
> pong 2
< quit
eof
