#pragma once

// A tile that takes the party to a tile of another map area.
struct Teleport {
    int col = 0, row = 0;
    int targetCol = 0, targetRow = 0;
    char targetFile[52] = {};  // at most 51 characters
};
