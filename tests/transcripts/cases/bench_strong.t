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
~ start      depth 18     405458 nodes +\d+ ms
~ kiwipete   depth 15     586816 nodes +\d+ ms
~ sicilian   depth 15     324700 nodes +\d+ ms
~ rook-end   depth 22     386148 nodes +\d+ ms
~ queen-end  depth 18     769120 nodes +\d+ ms
~ minor-end  depth 26     409977 nodes +\d+ ms
~ 2882219 nodes \d+ nps
eof
