/*
 * Declares the interactive position editor, which returns on "exit" or end of input.
 */
#pragma once
void setupMode();
