# Standard input ends in setup mode right after the text 'fifty 1', with no line end: the
# program ends with status 0 and never waits or loops.
# (written by tests/transcripts/make_hostile.py)
@timeout 60
@file a.fen
[FEN "4k3/8/8/8/8/8/8/4K2R w K - 3 40"]
@end
@file DRASKx.ini
depth 1
time 1
@end
...= 'wt> '
< setup
> wt> setup> type 'help' for more info
= 'wt> setup> '
<< 'fifty 1'
close
