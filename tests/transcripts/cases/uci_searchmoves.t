# "go searchmoves": the search chooses only among the moves named, up to the next
# keyword; a word that is no legal move is left out with a message, and a list of none
# searches every move.
...= "wt> "
< uci
...= "uciok\n"
< position startpos
< go depth 4 searchmoves a2a3 h2h4 e2e5 g1f3
> info string go: searchmoves: 'e2e5': not a legal move here; left out
~ info depth 1 score cp 1 nodes 1 nps \d+ time \d+ pv a2a3
~ info depth 1 score cp 2 nodes 2 nps \d+ time \d+ pv h2h4
~ info depth 1 score cp 35 nodes 3 nps \d+ time \d+ pv g1f3
~ info depth 1 score cp 35 nodes 3 nps \d+ time \d+ pv g1f3
~ info depth 2 score cp -4 nodes 24 nps \d+ time \d+ pv g1f3 d7d5
~ info depth 2 score cp -4 nodes 30 nps \d+ time \d+ pv g1f3 d7d5
~ info depth 3 score cp 35 nodes 110 nps \d+ time \d+ pv g1f3 d7d5 d2d4
~ info depth 3 score cp 35 nodes 114 nps \d+ time \d+ pv g1f3 d7d5 d2d4
~ info depth 4 score cp 0 nodes 271 nps \d+ time \d+ pv g1f3 d7d5 d2d4 b8c6
~ info depth 4 score cp 0 nodes 363 nps \d+ time \d+ pv g1f3 d7d5 d2d4 b8c6
> bestmove g1f3 ponder d7d5
< go depth 3 searchmoves e7e5
> info string go: searchmoves: 'e7e5': not a legal move here; left out
> info string go: searchmoves names no legal move: every move is searched
~ info depth 1 score cp 1 nodes 1 nps \d+ time \d+ pv a2a3
~ info depth 1 score cp 2 nodes 2 nps \d+ time \d+ pv a2a4
~ info depth 1 score cp 4 nodes 4 nps \d+ time \d+ pv b2b4
~ info depth 1 score cp 6 nodes 6 nps \d+ time \d+ pv c2c4
~ info depth 1 score cp 25 nodes 7 nps \d+ time \d+ pv d2d3
~ info depth 1 score cp 39 nodes 8 nps \d+ time \d+ pv d2d4
~ info depth 1 score cp 39 nodes 20 nps \d+ time \d+ pv d2d4
~ info depth 2 score cp 0 nodes 42 nps \d+ time \d+ pv d2d4 d7d5
~ info depth 2 score cp 0 nodes 97 nps \d+ time \d+ pv d2d4 d7d5
~ info depth 3 score cp 35 nodes 174 nps \d+ time \d+ pv d2d4 d7d5 b1c3
~ info depth 3 score cp 35 nodes 248 nps \d+ time \d+ pv d2d4 d7d5 b1c3
> bestmove d2d4 ponder d7d5
< go searchmoves b1a3 depth 2
~ info depth 1 score cp 20 nodes 1 nps \d+ time \d+ pv b1a3
~ info depth 1 score cp 20 nodes 1 nps \d+ time \d+ pv b1a3
~ info depth 2 score cp -19 nodes 23 nps \d+ time \d+ pv b1a3 d7d5
~ info depth 2 score cp -19 nodes 23 nps \d+ time \d+ pv b1a3 d7d5
> bestmove b1a3 ponder d7d5
< quit
eof
