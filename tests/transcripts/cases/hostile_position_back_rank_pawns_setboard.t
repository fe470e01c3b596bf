# A position with pawns of both colours on the first and the last rank, sent with
# "setboard": the engine searches it to depth 3 and answers with a legal move (or the result
# when the game is over), takes the move back and still answers; "moves" and "perft" are
# console words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard pppPkPpp/8/8/8/8/8/8/PPpPKpPP w - - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
...~ move (a1a2|b1b2|d1d2|g1g2|h1h2|e1f1|e1d2|e1e2|e1f2)
< force
< undo
< ping 1
> pong 1
< usermove a1a2
< ping 2
> pong 2
< quit
eof
