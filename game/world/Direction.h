#pragma once

// Directions of walkers on the map, as people and scripted sequences use them.
namespace direction {
enum : int { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// The sprite-sheet row a walker shows when facing the direction
// (rows: 0 up, 1 right, 2 down, 3 left); standing faces down.
inline int sheetRow(int dir) {
    switch (dir) {
    case Left: return 3;
    case Right: return 1;
    case Up: return 0;
    default: return 2;
    }
}
}  // namespace direction
