# An initialization file whose numbers are beyond the int range, negative or no numbers: the
# depth is limited to 1..64, a time below a second is one second, the stop fraction is
# stored unlimited (far below 0 it ends every search after its first iteration).
# (written by tests/transcripts/make_hostile.py)
@timeout 60
@file DRASKx.ini
depth -2147483648
time 99999999999
STOP_FRAC -99999999999
NULLMOVE_LIMIT 2147483648
depth x
time -1
time
NULLMOVE_REDUCTION
@end
... Initialization file: DRASKx.ini
> 'help' displays a list of commands
= 'wt> '
< sd
> DRASK> search depth 1
= 'wt> '
< time
> DRASK> search time 1 seconds
= 'wt> '
< sd 4
> DRASK> search depth 4
= 'wt> '
< go
> depth  score   nodes     time  knps PV
...= '    ok\n'
...= 'bl> '
< undo
...= 'wt> '
< stopfrac
> DRASK> stopfrac 1
= 'wt> '
< quit
eof
