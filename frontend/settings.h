#pragma once
// The start-up values of every setting the front ends and the search read: the modes,
// the protocol state and clock figures, the line buffer, the search parameters, and the
// console's way of showing a search. Each setting is declared by the file that owns it.
void initSettings();
