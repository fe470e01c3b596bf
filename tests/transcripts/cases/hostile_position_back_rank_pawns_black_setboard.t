# A position with pawns on the first and last ranks, Black to move, sent with "setboard":
# the engine searches it to depth 3 and answers with a legal move (or the result when the
# game is over), takes the move back and still answers; "moves" and "perft" are console
# words and unknown here.
# (written by tests/transcripts/make_hostile.py)
@timeout 90
...= 'wt> '
< xboard
>
< setboard pppPkPpp/8/8/8/8/8/8/PPpPKpPP b - - 0 1
< sd 3
> DRASK> search depth 3
< moves
> Error: unknown command: moves
< perft 3
> Error: unknown command: perft
< time 100000
< otim 100000
< go
...~ move (a8a7|b8b7|c8c7|g8g7|h8h7|e8d7|e8e7|e8f7|e8d8|e8f8)
< force
< undo
< ping 1
> pong 1
< usermove a8a7
< ping 2
> pong 2
< quit
eof
