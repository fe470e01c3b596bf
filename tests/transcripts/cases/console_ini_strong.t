# The ini file's SEARCH and HASH keys: "go" at the console runs the strong search, which
# reaches the file's depth 10 within the console's two seconds a move; the help and the
# other console output stay as they are.
@file DRASKx.ini
SEARCH strong
HASH 2
depth 10
@end
...= "wt> "
< go
...~ (.*\r)? *10 +[-+]\d+\.\d\d .*
...= "bl> "
< quit
eof
