#pragma once

// A way that stays shut until the story reaches a stage: while shut, the
// upper layer of its cells (a rock fall, a barricade) is drawn and walls the
// way; from its stage on those cells are emptied, so the way is clear and
// nothing of the blockage is drawn.
struct Gate {
    int left = 0, top = 0, right = 0, bottom = 0;  // tiles, inclusive
    int openStage = 0;
    bool opened = false;
};
