# DRASKx.ini in the current directory is read when no "i=" argument names another file;
# I=, -i= and a bare i= do not name one.
@args I=other.ini -i=other.ini i=
@file DRASKx.ini
time 5
@end
...~ Search structure = \d+kB
> Initialization file: DRASKx.ini
> 'help' displays a list of commands
= "wt> "
< quit
eof
