# The same bytes in xboard mode: answered with the unknown-command message or, for a
# "usermove" that names no move, with the illegal-move reply; "ping" with its number behind
# a NUL keeps the last number.
# (written by tests/transcripts/make_hostile.py)
...= 'wt> '
< xboard
>
< force
< ping 4
> pong 4
<< "ping\x00 5\n"
> pong 4
<< "\x00quit\n"
<< b"\xff\n"
>> b'Error: unknown command: \xff'
<< b"usermove \xff\xfe\xfd\xfc\n"
>> b'Illegal move: \xff\xfe\xfd\xfc'
<< b"usermove e2e4\xff\n"
<< b"setboard \xff\xfe/8/8/8/8/8/8/8 \xff \xff \xff 5 5\n"
<< b"\xc3\xa9\xc3\n"
>> b'Error: unknown command: \xc3\xa9\xc3'
< ping 6
> pong 6
< quit
eof
