# Arguments of 200 characters in xboard mode: a move text that long names no move and is
# answered as illegal, cut to 79 characters, a placement is cut to 111 characters, a number
# is read as the largest int.
# (written by tests/transcripts/make_hostile.py)
...= 'wt> '
< xboard
>
<< "usermove " + "e" * 200 + "\n"
>> "Illegal move: " + "e" * 79
<< "setboard " + "p" * 200 + " w KQkq - 0 1\n"
<< "sd " + "9" * 200 + "\n"
> DRASK> search depth 64
<< "level " + "9" * 200 + " 5 " + "9" * 200 + "\n"
<< "time " + "9" * 200 + "\n"
<< "otim " + "9" * 200 + "\n"
<< "st " + "9" * 200 + "\n"
<< "x" * 200 + "\n"
>> "Error: unknown command: " + "x" * 79
< ping 8
> pong 8
< quit
eof
