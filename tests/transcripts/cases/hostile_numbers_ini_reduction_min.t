# A null-move reduction of -2147483648 deepens every null-move search instead; null moves
# one below the other must not carry the depth past the int range (a reduction near the int
# limit once overflowed it). The search ends by its one-second clock with a move.
# (written by tests/transcripts/make_hostile.py)
@timeout 60
@file DRASKx.ini
NULLMOVE_REDUCTION -2147483648
NULLMOVE_LIMIT -2147483648
STOP_FRAC 100
time 1
depth 64
@end
... Initialization file: DRASKx.ini
> 'help' displays a list of commands
= 'wt> '
< go
> depth  score   nodes     time  knps PV
...= 'bl> '
< quit
eof
