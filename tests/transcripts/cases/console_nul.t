# A NUL byte ends the text of a line: what follows it on that line is not read.
...= "wt> "
<< "\x00quit\n"
= "wt> "
<< "sd 4\x00 9\n"
> DRASK> search depth 4
= "wt> "
< quit
eof
