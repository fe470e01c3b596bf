# Start-up with no arguments and no initialization file: the identification block, the
# warning that names DRASKx.ini and the program's own path, the hint, the prompt; quit ends it.
> Drask v0.1.1
> DRASK_CUSTOM_VALUES defined
~ (Version: (X86|IA64|X64), )?\d+ CPU's \(1 CPU used\)
> Search structure = 89kB
> warning: no ini file DRASKx.ini
~ path: .*drask(32|64)(\.exe)?
> 'help' displays a list of commands
= "wt> "
< quit
eof
