/*
 * Packs and splits colours by plain arithmetic: tan is 210 * 65536 + 180 * 256 + 140 = 13808780,
 * and greenOf gives 53940 % 256 = 180. Components must lie in 0..255, for pack limits nothing and
 * an excess carries into the next component.
 */
#include "game/shell/Colours.h"

int pack(int r, int g, int b) { return r * 65536 + g * 256 + b; }
int redOf(int colour) { return (colour / 65536) % 256; }
int greenOf(int colour) { return (colour / 256) % 256; }
int blueOf(int colour) { return colour % 256; }

namespace colour {
const int black = pack(0, 0, 0);
const int white = pack(255, 255, 255);
const int magenta = pack(255, 0, 255);
const int red = pack(200, 0, 0);
const int brightRed = pack(255, 0, 0);
const int green = pack(0, 255, 0);
const int blue = pack(0, 0, 255);
const int yellow = pack(255, 255, 0);
const int cyan = pack(0, 255, 255);
const int grey = pack(60, 60, 60);
const int darkBlue = pack(0, 0, 139);
const int darkRed = pack(139, 0, 0);
const int darkGreen = pack(0, 100, 0);
const int tan = pack(210, 180, 140);
const int titleOutline = pack(16, 16, 40);
}  // namespace colour
