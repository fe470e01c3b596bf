# An "i=" argument names the file by its first blank-delimited word: "i=my file.ini"
# names "my".
@args "i=my file.ini"
@file my
depth 5
@end
...~ Search structure = \d+kB
> Initialization file: my
> 'help' displays a list of commands
= "wt> "
< sd
> DRASK> search depth 5
= "wt> "
< quit
eof
