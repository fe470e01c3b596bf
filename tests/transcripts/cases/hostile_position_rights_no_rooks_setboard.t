# A position with castling rights but no rooks, sent with "setboard": the engine searches it
# to depth 3 and answers with a legal move (or the result when the game is over), takes the
# move back and still answers; "moves" and "perft" are console words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard 4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
> 1/2-1/2 {material}
< force
< undo
< ping 1
> pong 1
< usermove e1d1
< ping 2
> pong 2
< quit
eof
