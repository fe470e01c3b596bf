# The initialization file named by the last "i=" argument is read; "exit" ends the program
# like "quit".
@args i=first.ini i=second.ini
@file first.ini
depth 3
@end
@file second.ini
depth 5
@end
> Drask v0.1.1
> DRASK_CUSTOM_VALUES defined
~ (Version: (X86|IA64|X64), )?\d+ CPU's \(1 CPU used\)
> Search structure = 89kB
> Initialization file: second.ini
> 'help' displays a list of commands
= "wt> "
< exit
eof
