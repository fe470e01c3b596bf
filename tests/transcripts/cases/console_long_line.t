# A line longer than 255 characters is cut: its first 255 characters are the line and the
# rest, up to its newline, is dropped, never run as a command of its own ("quit" here).
# A word longer than 79 characters is cut to 79.
...= "wt> "
<< "x" * 255 + "quit\n"
>> "Error: unknown command: " + "x" * 79
= "wt> "
<< "y" * 100000 + "\n"
>> "Error: unknown command: " + "y" * 79
= "wt> "
<< "sd " + " " * 240 + "5" + "z" * 20 + "\n"
> DRASK> search depth 5
= "wt> "
<< "sd " + " " * 260 + "7\n"
> DRASK> search depth 5
= "wt> "
< quit
eof
