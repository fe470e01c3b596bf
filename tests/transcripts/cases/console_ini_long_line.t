# A line of more than 255 characters in the file warns; the characters collected so far
# are dropped and the rest goes on as a new line, here a "depth" line.
@rawfile DRASKx.ini "x" * 255 + "depth 9\ntime 4\n"
...~ Search structure = \d+kB
> Initialization file: DRASKx.ini
>> "Warning: command buffer full !! "
> 'help' displays a list of commands
= "wt> "
< sd
> DRASK> search depth 9
= "wt> "
< time
> DRASK> search time 4 seconds
= "wt> "
< quit
eof
