#pragma once

// The ground a walking figure (a 24 x 32 frame: the leader, a person) stands
// on, in map pixels, edges included: as wide as the feet are drawn (the
// figures' feet and hems lie between columns 4 and 19 of the frame) and as
// deep as the lower half of the frame, the "feet tile" that a figure placed on
// a tile stands on. Two figures whose feet boxes overlap stand inside each
// other; a figure's feet box on a tile means the figure stands on it.
struct FeetBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    static constexpr int frameLeft = 4, frameRight = 19;
    static constexpr int frameTop = 16, frameBottom = 31;

    // The box of a figure whose frame's top-left corner is at map pixel (x, y).
    static FeetBox ofFigureAt(int x, int y) {
        return FeetBox{x + frameLeft, y + frameTop, x + frameRight, y + frameBottom};
    }

    bool overlaps(const FeetBox& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    // The pixels both boxes cover (0 when they do not overlap).
    int overlapArea(const FeetBox& other) const {
        const int w = (right < other.right ? right : other.right) - (left > other.left ? left : other.left) + 1;
        const int h = (bottom < other.bottom ? bottom : other.bottom) - (top > other.top ? top : other.top) + 1;
        return w > 0 && h > 0 ? w * h : 0;
    }
    // In wide integers: a malformed area file may name a tile far off the map.
    bool overlapsTile(int col, int row, int blockWidth, int blockHeight) const {
        const long long tileLeft = static_cast<long long>(col) * blockWidth;
        const long long tileTop = static_cast<long long>(row) * blockHeight;
        return left <= tileLeft + blockWidth - 1 && tileLeft <= right && top <= tileTop + blockHeight - 1 &&
               tileTop <= bottom;
    }
};
