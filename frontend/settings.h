#pragma once
// The start-up values of every setting the front ends and the search read: the modes,
// the protocol state and clock figures, the line buffer, the search parameters, and the
// console's way of showing a search. Each setting is declared by the file that owns it.
void initSettings();

// The start-up steps before the first command, in their order: the tables, the
// piece-square tables, every setting's start value, and a new game.
void initEngine();
