# A position with material far beyond a game's, the side to move ahead, sent with
# "setboard": the engine searches it to depth 3 and answers with a legal move (or the result
# when the game is over), takes the move back and still answers; "moves" and "perft" are
# console words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/pppppppp/8/8/8/k6K w - - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
...~ move (a6a5|a6b5|b6a5|b6b5|b6c5|c6b5|c6c5|c6d5|d6c5|d6d5|d6e5|e6d5|e6e5|e6f5|f6e5|f6f5|f6g5|g6f5|g6g5|g6h5|h6g5|h6h5|h1g1|h1g2|h1h2)
< force
< undo
< ping 1
> pong 1
< usermove a6a5
< ping 2
> pong 2
< quit
eof
