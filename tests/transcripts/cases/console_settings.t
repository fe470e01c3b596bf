# "sd", "time" and "stopfrac" keep their values within bounds and report them; a missing
# or malformed number keeps the current value, a number beyond the int range saturates,
# and the line must begin with the command word for its number to count.
...= "wt> "
< sd 0
> DRASK> search depth 1
= "wt> "
< sd 99
> DRASK> search depth 64
= "wt> "
< sd
> DRASK> search depth 64
= "wt> "
< sd 7
> DRASK> search depth 7
= "wt> "
< sd x
> DRASK> search depth 7
= "wt> "
<   sd 3
> DRASK> search depth 7
= "wt> "
< sd -2147483648
> DRASK> search depth 1
= "wt> "
< sd 99999999999
> DRASK> search depth 64
= "wt> "
< time
> DRASK> search time 2 seconds
= "wt> "
< time 0
> DRASK> search time 1 seconds
= "wt> "
< time -5
> DRASK> search time 1 seconds
= "wt> "
< time 30
> DRASK> search time 30 seconds
= "wt> "
< time
> DRASK> search time 30 seconds
= "wt> "
< time 99999999999
> DRASK> search time 2147483647 seconds
= "wt> "
< time
> DRASK> search time 2147483647 seconds
= "wt> "
< stopfrac
> DRASK> stopfrac 60
= "wt> "
< stopfrac 0
> DRASK> stopfrac 1
= "wt> "
< stopfrac 250
> DRASK> stopfrac 100
= "wt> "
< stopfrac
> DRASK> stopfrac 100
= "wt> "
< stopfrac -7
> DRASK> stopfrac 1
= "wt> "
< stopfrac 45
> DRASK> stopfrac 45
= "wt> "
# The fallback truncates the stored single-precision fraction: 0.29f x 100 is 28.99...
< stopfrac 29
> DRASK> stopfrac 29
= "wt> "
< stopfrac
> DRASK> stopfrac 28
= "wt> "
< quit
eof
