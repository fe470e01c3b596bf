# "help", "h" and "?" write the same text: an empty line, "help:" and 26 lines, with
# their trailing blanks; the prompt follows at once. "HELP" and "memory" (listed in the
# text) are unknown words.
...= "wt> "
< help
>
> help:
> black               : BLACK to move
>> 'cc                  : play computer-to-computer '
>> 'd                   : display board '
> eval                : show static evaluation of this position
>> 'exit                : exit program '
>> 'game                : show game moves '
>> 'go                  : computer next move '
>> 'help, h, or ?       : show this help '
> info                : display variables (for testing purposes)
> ini                 : read the initialization file
> memory n            : max memory to use (in MB)
> move e2e4, or h7h8q : enter a move (use this format)
> moves               : show all legal moves
> new                 : start new game
>> 'perft n             : calculate raw number of nodes from here, depth n '
>> 'quit                : exit program '
>> 'r                   : rotate board '
> readfen filename n  : reads #-th FEN position from filename
> sd n                : set the search depth to n
>> 'setup               : setup board... '
> test filename       : starts search on all FEN position in 'filename'
>> '                      using current time & search depth parameters'
>> '                      output is written in test.log'
> time s              : time per move in seconds
> undo                : take back last move
> white               : WHITE to move
= "wt> "
< h
>
> help:
> black               : BLACK to move
>> 'cc                  : play computer-to-computer '
>> 'd                   : display board '
> eval                : show static evaluation of this position
>> 'exit                : exit program '
>> 'game                : show game moves '
>> 'go                  : computer next move '
>> 'help, h, or ?       : show this help '
> info                : display variables (for testing purposes)
> ini                 : read the initialization file
> memory n            : max memory to use (in MB)
> move e2e4, or h7h8q : enter a move (use this format)
> moves               : show all legal moves
> new                 : start new game
>> 'perft n             : calculate raw number of nodes from here, depth n '
>> 'quit                : exit program '
>> 'r                   : rotate board '
> readfen filename n  : reads #-th FEN position from filename
> sd n                : set the search depth to n
>> 'setup               : setup board... '
> test filename       : starts search on all FEN position in 'filename'
>> '                      using current time & search depth parameters'
>> '                      output is written in test.log'
> time s              : time per move in seconds
> undo                : take back last move
> white               : WHITE to move
= "wt> "
< ?
>
> help:
> black               : BLACK to move
>> 'cc                  : play computer-to-computer '
>> 'd                   : display board '
> eval                : show static evaluation of this position
>> 'exit                : exit program '
>> 'game                : show game moves '
>> 'go                  : computer next move '
>> 'help, h, or ?       : show this help '
> info                : display variables (for testing purposes)
> ini                 : read the initialization file
> memory n            : max memory to use (in MB)
> move e2e4, or h7h8q : enter a move (use this format)
> moves               : show all legal moves
> new                 : start new game
>> 'perft n             : calculate raw number of nodes from here, depth n '
>> 'quit                : exit program '
>> 'r                   : rotate board '
> readfen filename n  : reads #-th FEN position from filename
> sd n                : set the search depth to n
>> 'setup               : setup board... '
> test filename       : starts search on all FEN position in 'filename'
>> '                      using current time & search depth parameters'
>> '                      output is written in test.log'
> time s              : time per move in seconds
> undo                : take back last move
> white               : WHITE to move
= "wt> "
< HELP
> Error: unknown command: HELP
= "wt> "
< memory 64
> Error: unknown command: memory
= "wt> "
< quit
eof
