# A long line arriving while an analysis search polls its input stops the search like any
# other line and runs afterwards: cut to 79 characters in the message; then the interface
# leaves the analysis and is answered.
# (written by tests/transcripts/make_hostile.py)
@tags native
@timeout 60
...= 'wt> '
< xboard
>
< analyze
sleep 0.5
<< "w" * 5000 + "\n"
>
>> "Error: unknown command: " + "w" * 79
sleep 0.5
<< "ping 3" + " " * 100000 + "\n"
>
> pong 3
sleep 0.5
< exit
>
< ping 4
> pong 4
< quit
eof
