# Command words match exactly and case-sensitively; an empty or blank line is no command
# and only brings the prompt back.
...= "wt> "
< Help
> Error: unknown command: Help
= "wt> "
< helpme now
> Error: unknown command: helpme
= "wt> "
<
= "wt> "
<< "   \n"
= "wt> "
< quit
eof
