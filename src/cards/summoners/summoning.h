#pragma once

class Cell;

// Puts a random card of the summoner's deck on a random empty cell of its side, for free and one level below the
// summoner. Returns that cell, which the caller still has to reveal, or null when the side is full.
Cell* SummonDeckCard(const Cell& summoner);
