# An "i=" name longer than 79 characters is refused with a warning and the name before it
# stays in force; a shorter "i=" before it still counts.
@args i=short.ini i=nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
@file short.ini
depth 6
@end
@file nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
depth 2
@end
...~ Search structure = \d+kB
> warning: ini file name longer than 79 characters, keeping short.ini
> Initialization file: short.ini
> 'help' displays a list of commands
= "wt> "
< sd
> DRASK> search depth 6
= "wt> "
< quit
eof
