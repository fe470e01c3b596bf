# The same lines in xboard mode: each long line is one unknown command, cut to 79 characters
# in the message; a long line that starts with a known word still runs.
# (written by tests/transcripts/make_hostile.py)
@timeout 60
...= 'wt> '
< xboard
>
< force
<< "x" * 300 + "\n"
>> "Error: unknown command: " + "x" * 79
<< "y" * 5000 + "\n"
>> "Error: unknown command: " + "y" * 79
<< "z" * 100000 + "\n"
>> "Error: unknown command: " + "z" * 79
<< "ping 1" + " " * 5000 + "\n"
> pong 1
<< "usermove " + "e2e4" * 25000 + "\n"
< ping 2
> pong 2
< quit
eof
