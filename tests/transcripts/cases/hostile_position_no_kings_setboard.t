# A position with no king on either side, castling rights without kings, sent with
# "setboard": the engine searches it to depth 3 and answers with a legal move (or the result
# when the game is over), takes the move back and still answers; "moves" and "perft" are
# console words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w KQkq - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
...~ move (a2a3|a2a4|b2b3|b2b4|c2c3|c2c4|d2d3|d2d4|e2e3|e2e4|f2f3|f2f4|g2g3|g2g4|h2h3|h2h4|b1a3|b1c3|g1f3|g1h3|d1e1)
< force
< undo
< ping 1
> pong 1
< usermove a2a3
< ping 2
> pong 2
< quit
eof
