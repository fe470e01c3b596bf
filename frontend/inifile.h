#pragma once
// The initialization file: its name, and the settings it holds.

constexpr int PATH_SIZE = 80;
// The file read at start-up and by "ini"; the last "i=" argument names it.
extern char iniFileName[PATH_SIZE];
// The program's own name as it was started (shown when the file is missing).
extern char programPath[PATH_SIZE];

void readIniFile();
int applyIniLine(const char* line);
