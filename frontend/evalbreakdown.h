#pragma once
// The console's "eval" in the strong configuration: the strong evaluation term by term.

// Prints each term for White and Black (middlegame and endgame, each side's own view) and
// their difference, the phase and endgame scale, and the score as "eval score" shows it.
void printStrongEvalBreakdown();
