# "--version" writes the name, the version and the licence, and exits with status 0; the
# first of "--version" and "--help" answers.
@args bench --version --help
> Drask 0.1.1
> Copyright (C) 2026 the Drask developers
> License GPL-3.0-or-later: GNU GPL version 3 or later
> <https://www.gnu.org/licenses/gpl-3.0.html>
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
eof
