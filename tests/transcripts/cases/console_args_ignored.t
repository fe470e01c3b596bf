# Arguments that only look like "--help" or "--version" are ignored as any other: the
# program starts at its console as without them.
@args -h --Help --version=1 -version help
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
