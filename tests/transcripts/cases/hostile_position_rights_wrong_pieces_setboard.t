# A position with castling rights with a knight where a rook should stand, sent with
# "setboard": the engine searches it to depth 3 and answers with a legal move (or the result
# when the game is over), takes the move back and still answers; "moves" and "perft" are
# console words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard 4k2n/8/8/8/8/8/8/R3K2N b KQkq - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
...~ move (h8g6|h8f7|e8d7|e8e7|e8f7|e8d8|e8f8)
< force
< undo
< ping 1
> pong 1
< usermove h8g6
< ping 2
> pong 2
< quit
eof
