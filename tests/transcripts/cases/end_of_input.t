# The end of standard input at the prompt ends the program with status 0 (what it writes
# on the way out is not checked).
...= "wt> "
close
