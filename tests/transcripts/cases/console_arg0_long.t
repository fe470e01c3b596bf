# A program path longer than 79 characters is kept to its first 79 in the warning line.
@tags native
@arg0 "/opt/pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp/drask64"
...= "warning: no ini file DRASKx.ini\n"
> path: /opt/pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp
> 'help' displays a list of commands
= "wt> "
< quit
eof
