# "--help" writes the usage, named after the program as started, and exits with status 0
# before the banner; with it, an "i=" file is not read and "bench" does not run.
@args i=my.ini --help bench
@file my.ini
depth 5
@end
~ Usage: drask(32|64)(\.exe)? \[i=FILE\] \[bench\]
~        drask(32|64)(\.exe)? --help \| --version
> A chess engine for interfaces that speak the xboard (WinBoard) protocol 2
> or UCI, with a console of its own. It starts at the console; the line
> "xboard" or "uci" from an interface switches it to that protocol.
>
>   i=FILE     read the settings from FILE instead of DRASKx.ini in the
>              current directory
>   bench      search fixed positions to fixed depths, write the node total
>              and exit
>   --help     write this text and exit
>   --version  write the name, version and licence and exit
>
> Other arguments are ignored. "help" at the console lists its commands;
> the manual page drask(6) and the README tell the rest.
eof
