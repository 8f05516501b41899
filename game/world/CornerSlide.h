#pragma once

class MapArea;

// A sideways step of 2 pixels (or none) that eases a walking figure around
// the corner of a wall. A figure whose feet mostly overlap an opening beside
// the wall it walks into, say a gap between two trees or a corridor a tile
// wide, slides toward that opening instead of stopping, so that a person need
// not hit the gap's pixel exactly.
struct CornerSlide {
    int dx = 0, dy = 0;
    bool any() const { return dx != 0 || dy != 0; }
};

// For the figure at screen position (x, y) that tried a step of (stepX, stepY)
// and met a wall: the slide toward the nearer opening in reach, if any.
CornerSlide cornerSlide(const MapArea& area, int x, int y, int stepX, int stepY);
