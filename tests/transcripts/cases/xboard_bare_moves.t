# An interface that never sends protover (GNOME Chess) talks the protocol's first version: it
# has not taken the usermove feature, so it sends each move as a line of its own and "force"
# and "go" around it. Such a move is played as "usermove" plays it, and an illegal one is
# answered the same way; a word of another shape is still an unknown command.
...= "wt> "
< xboard
>
< random
< sd 2
> DRASK> search depth 2
< go
...~ move [a-h][1-8][a-h][1-8]
< force
< e7e5
< go
...~ move [a-h][1-8][a-h][1-8]
< force
< e7e5
> Illegal move: e7e5
< e9e4
> Error: unknown command: e9e4
# Black's king then has one square; the rook's move after it mates.
< setboard 7k/8/8/8/8/8/R7/1R5K w - - 0 1
< b1b7
< go
> forced move: Kg8
> move h8g8
< force
< a2a8
< go
> 1-0 {White mates}
< quit
eof
