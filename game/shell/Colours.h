#pragma once

// Colours are ints packed as r * 65536 + g * 256 + b. The packed value is the
// pixel value of the 32-bit colour depth the game runs in.
int pack(int r, int g, int b);
int redOf(int colour);
int greenOf(int colour);
int blueOf(int colour);

namespace colour {
extern const int black;
extern const int white;
extern const int magenta;  // the mask colour
extern const int red;      // (200, 0, 0)
extern const int brightRed;  // (255, 0, 0)
extern const int green;    // (0, 255, 0)
extern const int blue;     // (0, 0, 255)
extern const int yellow;
extern const int cyan;
extern const int grey;     // (60, 60, 60)
extern const int darkBlue;   // (0, 0, 139)
extern const int darkRed;    // (139, 0, 0)
extern const int darkGreen;  // (0, 100, 0)
extern const int tan;        // (210, 180, 140)
extern const int titleOutline;  // (16, 16, 40): the rim of titles over the map
}  // namespace colour
