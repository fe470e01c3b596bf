# Values from the file: depth limited to 1..64, a time of zero or less gives one second,
# STOP_FRAC is not limited (the console's "stopfrac" then falls back to 150 and limits it
# to 100), and a line ended by CR LF still counts.
@rawfile DRASKx.ini "depth 100\r\ntime -5\nSTOP_FRAC 150\n"
...= "Initialization file: DRASKx.ini\n"
...= "wt> "
< sd
> DRASK> search depth 64
= "wt> "
< time
> DRASK> search time 1 seconds
= "wt> "
< stopfrac
> DRASK> stopfrac 100
= "wt> "
< quit
eof
