# "help", "h" and "?" write the same text: an empty line, 24 lines, an empty line.
...= "wt> "
< setup
> wt> setup> type 'help' for more info
= "wt> setup> "
< help
>
> setup help:
> black               : BLACK to move
> castle cccc         : castling rights, using FEN-style. Example: 'castle KQkq'
> clear               : clear the board
> d                   : display board
> epsq cc             : set en-passant target square. Example: 'epsq e3'
> exit                : exit setup
> fen fenstring       : sets up the board with a FEN-string (6 elements),
>                       for instance: n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1
>                       you can paste a string into the windows console
>                       by using your mouse and right-click paste
> fifty n             : n = half moves since last capture or pawn move
> new                 : new game
> r                   : rotate board
> rank n fenrank      : piece placement for rank n (from white's perspective)
>                       fenrank defines the contents of each square, from left to
>                       right (file a through file h). fenrank uses FEN-style:
>                       pieces are identified by a single letter (pawn=P,
>                       knight=N, etc), using upper-case letters for white pieces
>                       and lowercase letters for black pieces.
>> '                      Blank squares are noted using digits 1 through 8 (the '
>                       number of blank squares).
>                       Examples: 'rank 1 R1BQKBNR' or 'rank 6 3p2p1'
> white               : WHITE to move
>
= "wt> setup> "
< h
>
> setup help:
> black               : BLACK to move
> castle cccc         : castling rights, using FEN-style. Example: 'castle KQkq'
> clear               : clear the board
> d                   : display board
> epsq cc             : set en-passant target square. Example: 'epsq e3'
> exit                : exit setup
> fen fenstring       : sets up the board with a FEN-string (6 elements),
>                       for instance: n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1
>                       you can paste a string into the windows console
>                       by using your mouse and right-click paste
> fifty n             : n = half moves since last capture or pawn move
> new                 : new game
> r                   : rotate board
> rank n fenrank      : piece placement for rank n (from white's perspective)
>                       fenrank defines the contents of each square, from left to
>                       right (file a through file h). fenrank uses FEN-style:
>                       pieces are identified by a single letter (pawn=P,
>                       knight=N, etc), using upper-case letters for white pieces
>                       and lowercase letters for black pieces.
>> '                      Blank squares are noted using digits 1 through 8 (the '
>                       number of blank squares).
>                       Examples: 'rank 1 R1BQKBNR' or 'rank 6 3p2p1'
> white               : WHITE to move
>
= "wt> setup> "
< ?
>
> setup help:
> black               : BLACK to move
> castle cccc         : castling rights, using FEN-style. Example: 'castle KQkq'
> clear               : clear the board
> d                   : display board
> epsq cc             : set en-passant target square. Example: 'epsq e3'
> exit                : exit setup
> fen fenstring       : sets up the board with a FEN-string (6 elements),
>                       for instance: n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1
>                       you can paste a string into the windows console
>                       by using your mouse and right-click paste
> fifty n             : n = half moves since last capture or pawn move
> new                 : new game
> r                   : rotate board
> rank n fenrank      : piece placement for rank n (from white's perspective)
>                       fenrank defines the contents of each square, from left to
>                       right (file a through file h). fenrank uses FEN-style:
>                       pieces are identified by a single letter (pawn=P,
>                       knight=N, etc), using upper-case letters for white pieces
>                       and lowercase letters for black pieces.
>> '                      Blank squares are noted using digits 1 through 8 (the '
>                       number of blank squares).
>                       Examples: 'rank 1 R1BQKBNR' or 'rank 6 3p2p1'
> white               : WHITE to move
>
= "wt> setup> "
< exit
= "wt> "
< quit
eof
