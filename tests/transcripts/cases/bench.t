# The "bench" argument: fixed positions at fixed depths, a line each, and the node total
# (the search signature, the same on every build) with the speed. Nothing else is
# written, no ini file is read, and the program exits with status 0.
@timeout 120
@file DRASKx.ini
NULLMOVE_REDUCTION 1
@end
@args bench
~ start      depth  9    1283042 nodes +\d+ ms
~ kiwipete   depth  7    3354054 nodes +\d+ ms
~ sicilian   depth  7    2097248 nodes +\d+ ms
~ rook-end   depth 11    3588697 nodes +\d+ ms
~ queen-end  depth 10    5858939 nodes +\d+ ms
~ minor-end  depth 14     946701 nodes +\d+ ms
~ 17128681 nodes \d+ nps
eof
