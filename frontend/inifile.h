#pragma once
void readIniFile();
int applyIniLine(const char* line);
