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
~ start      depth 18     439190 nodes +\d+ ms
~ kiwipete   depth 15     442423 nodes +\d+ ms
~ sicilian   depth 15     434775 nodes +\d+ ms
~ rook-end   depth 22     629492 nodes +\d+ ms
~ queen-end  depth 18     361755 nodes +\d+ ms
~ minor-end  depth 26     418617 nodes +\d+ ms
~ 2726252 nodes \d+ nps
eof
