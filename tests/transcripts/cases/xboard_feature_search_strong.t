# The Search option's feature line marks the current choice as xboard reads it: with the
# ini file's SEARCH strong, "*strong" (xboard's settings dialog then shows strong, and
# choosing classic there sends "option Search=classic"); the classic search, the first
# choice, goes unmarked (the whole feature list: xboard_typical.t), which xboard reads as the
# first choice current. After "option Search=classic" a new protover says so.
@file DRASKx.ini
SEARCH strong
@end
...= "wt> "
< xboard
>
< protover 2
... feature debug=1
> feature option="Search -combo classic /// *strong"
> feature done=1
< option Search=classic
< protover 2
... feature debug=1
> feature option="Search -combo classic /// strong"
> feature done=1
< quit
eof
