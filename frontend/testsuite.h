#pragma once
void runTestSuite(const char* fileName);
// The log's name: everything from the first "." replaced by ".log" (".log" appended
// when there is no dot), cut to size.
void testLogName(const char* fileName, char* out, int size);
