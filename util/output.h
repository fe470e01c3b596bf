#pragma once
// Standard output as the protocols need it: every line reaches the reader at once.

// Ends the line and flushes standard output.
void endLine();
