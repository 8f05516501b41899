#pragma once

// Entering a map area of another area (0 Joradn's Valley, 1 Tulkarm's Cavern,
// 2 Jericho, 3 Saba) shows its title floating in and starts its music;
// another map of the same area changes neither. An index outside 0..3 is
// taken as 0.
void enterArea(int index);
