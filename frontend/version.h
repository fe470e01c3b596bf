#pragma once
// The program's name and version, as the start-up banner and the interfaces show them.
constexpr const char* PROGRAM_NAME = "Drask";
constexpr const char* PROGRAM_VERSION = "0.1.1";
