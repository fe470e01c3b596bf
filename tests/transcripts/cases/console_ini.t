# The initialization file at start-up and again on "ini": each key at the very start of a
# line sets its value, anything else is ignored, and a last line without a newline has no
# effect. A re-read applies the file over the current settings without restoring the
# others.
@rawfile DRASKx.ini "; drask settings\ndepth 3\n depth 9\ndepth=8\ntime 5\nTime 7\nNULLMOVE_LIMIT 300\n\ndepth 11"
...~ Search structure = \d+kB
> Initialization file: DRASKx.ini
> 'help' displays a list of commands
= "wt> "
< sd
> DRASK> search depth 3
= "wt> "
< time
> DRASK> search time 5 seconds
= "wt> "
< sd 10
> DRASK> search depth 10
= "wt> "
< time 9
> DRASK> search time 9 seconds
= "wt> "
< stopfrac 40
> DRASK> stopfrac 40
= "wt> "
< ini
> Initialization file: DRASKx.ini
= "wt> "
< sd
> DRASK> search depth 3
= "wt> "
< time
> DRASK> search time 5 seconds
= "wt> "
< stopfrac
> DRASK> stopfrac 40
= "wt> "
< quit
eof
