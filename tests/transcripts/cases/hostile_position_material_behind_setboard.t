# A position with material far beyond a game's, the side to move behind, sent with
# "setboard": the engine searches it to depth 3 and answers with a legal move (or the result
# when the game is over), takes the move back and still answers; "moves" and "perft" are
# console words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/pppppppp/8/8/8/k6K b - - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
...~ move (a5a4|b5b4|c5c4|d5d4|f5f4|g5g4|h5h4|a1b1|a1a2|a1b2)
< force
< undo
< ping 1
> pong 1
< usermove a5a4
< ping 2
> pong 2
< quit
eof
