# Without the file, start-up and "ini" both warn, naming the file and the program's path,
# and the defaults stay.
...~ Search structure = \d+kB
> warning: no ini file DRASKx.ini
~ path: .*drask(32|64)(\.exe)?
> 'help' displays a list of commands
= "wt> "
< ini
> warning: no ini file DRASKx.ini
~ path: .*drask(32|64)(\.exe)?
= "wt> "
< sd
> DRASK> search depth 16
= "wt> "
< time
> DRASK> search time 2 seconds
= "wt> "
< stopfrac
> DRASK> stopfrac 60
= "wt> "
< quit
eof
