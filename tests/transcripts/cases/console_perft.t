# "perft n" counts the leaf nodes to depth n; without a number it counts depth 1, and a
# depth outside 0..63 is refused without counting. The speed is left out when the run
# took no measurable time.
...= "wt> "
< perft 1
>     starting perft 1...
~ nodes        = 20, (0 ms, |[1-9]\d* ms, \d+ knods/s)
= "wt> "
< perft
>     starting perft 1...
~ nodes        = 20, (0 ms, |[1-9]\d* ms, \d+ knods/s)
= "wt> "
< perft 0
>     starting perft 0...
~ nodes        = 1, (0 ms, |[1-9]\d* ms, \d+ knods/s)
= "wt> "
< perft 3
>     starting perft 3...
~ nodes        = 8902, (0 ms, |[1-9]\d* ms, \d+ knods/s)
= "wt> "
< perft 64
> perft depth must be 0..63
= "wt> "
< perft -1
> perft depth must be 0..63
= "wt> "
< perft -2147483648
> perft depth must be 0..63
= "wt> "
# The position is the same afterwards: perft 2 after 1. e4 counts Black's and White's replies.
< e2e4
...= "bl> "
< perft 2
>     starting perft 2...
~ nodes        = 600, .*
= "bl> "
< moves
...~ 20\. Nh6
= "bl> "
< quit
eof
