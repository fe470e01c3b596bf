#pragma once

constexpr int MIN_CAPTURE_GAIN = 1;

// Captures and promotions of the side to move that win material by exchange,
// best first, written from moveStack[start]; returns the end index.
int generateCaptures(int start);
