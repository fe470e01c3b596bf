# Every numeric protocol argument missing, negative, zero, beyond the int range, huge and
# not a number: "sd" answers with the limited depth, "ping" with its number (or the last
# one), the clock commands take any value silently, and a search afterwards still plays a
# move.
# (written by tests/transcripts/make_hostile.py)
@timeout 60
...= 'wt> '
< xboard
>
< sd
> DRASK> search depth 16
< sd -1
> DRASK> search depth 1
< sd 0
> DRASK> search depth 1
< sd 2147483648
> DRASK> search depth 64
< sd -2147483648
> DRASK> search depth 1
< sd 99999999999
> DRASK> search depth 64
< sd x
> DRASK> search depth 64
< sd 3x
> DRASK> search depth 3
< sd +2
> DRASK> search depth 2
< sd --1
> DRASK> search depth 2
< sd 1.5
> DRASK> search depth 1
< ping
> pong 0
< ping -1
> pong -1
< ping 0
> pong 0
< ping 2147483648
> pong 2147483648
< ping -2147483648
> pong -2147483648
< ping 99999999999
> pong 99999999999
< ping x
> pong 99999999999
< ping 3x
> pong 3
< ping +2
> pong 2
< ping --1
> pong 2
< ping 1.5
> pong 1
< time
< time -1
< time 0
< time 2147483648
< time -2147483648
< time 99999999999
< time x
< time 3x
< time +2
< time --1
< time 1.5
< otim
< otim -1
< otim 0
< otim 2147483648
< otim -2147483648
< otim 99999999999
< otim x
< otim 3x
< otim +2
< otim --1
< otim 1.5
< st
< st -1
< st 0
< st 2147483648
< st -2147483648
< st 99999999999
< st x
< st 3x
< st +2
< st --1
< st 1.5
< level
< level -1
< level 0
< level 2147483648
< level -2147483648
< level 99999999999
< level x
< level 3x
< level +2
< level --1
< level 1.5
< level 40
< level 40 -1
< level 40 0
< level 40 2147483648
< level 40 -2147483648
< level 40 99999999999
< level 40 x
< level 40 3x
< level 40 +2
< level 40 --1
< level 40 1.5
< level 40 5
< level 40 5 -1
< level 40 5 0
< level 40 5 2147483648
< level 40 5 -2147483648
< level 40 5 99999999999
< level 40 5 x
< level 40 5 3x
< level 40 5 +2
< level 40 5 --1
< level 40 5 1.5
< level 40 5:x 0
< level -1 -1:-1 -1
< ping 9
> pong 9
< sd 1
> DRASK> search depth 1
< go
~ move [a-h][1-8][a-h][1-8]
< force
< ping 10
> pong 10
< quit
eof
