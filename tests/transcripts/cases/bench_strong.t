# "bench strong": the bench positions searched deeper by the strong search, with a 16 MB
# table emptied before each position and keys from a fixed seed: its own node total, the
# same on every build. As for "bench", no ini file is read (its SEARCH line would not
# matter, its HASH line would) and the program exits with status 0.
@timeout 120
@file DRASKx.ini
HASH 1
NULLMOVE_REDUCTION 1
@end
@args bench strong
~ start      depth 18     643941 nodes +\d+ ms
~ kiwipete   depth 15     420078 nodes +\d+ ms
~ sicilian   depth 15     284625 nodes +\d+ ms
~ rook-end   depth 22     346439 nodes +\d+ ms
~ queen-end  depth 18     437118 nodes +\d+ ms
~ minor-end  depth 26     208235 nodes +\d+ ms
~ 2340436 nodes \d+ nps
eof
