# castle takes FEN-style letters (a word without them clears both sides), and the word may
# be any word beginning "castl"; epsq takes a square name, anything else is no square.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
< castle Kq
= "wt> setup> "
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 1 castleBlack = 2 epSquare = 0 fiftyMove = 0
>
= "wt> setup> "
< castle -
= "wt> setup> "
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 0 castleBlack = 0 epSquare = 0 fiftyMove = 0
>
= "wt> setup> "
< castling KQ
= "wt> setup> "
< epsq e3
= "wt> setup> "
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 0 epSquare = 20 fiftyMove = 0
>
= "wt> setup> "
< epsquare d6
= "wt> setup> "
< fifty 12
= "wt> setup> "
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 0 epSquare = 43 fiftyMove = 12
>
= "wt> setup> "
< epsq z9
= "wt> setup> "
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 0 epSquare = 0 fiftyMove = 12
>
= "wt> setup> "
< epsq e
= "wt> setup> "
< epsq -
= "wt> setup> "
< d
...       a   b   c   d   e   f   g   h
>
>   castleWhite = 3 castleBlack = 0 epSquare = 0 fiftyMove = 12
>
= "wt> setup> "
< dd
>     command not implemented: dd, type 'help' for more info
= "wt> setup> "
< exit
= "wt> "
< quit
eof
