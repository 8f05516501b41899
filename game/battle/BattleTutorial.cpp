// The first battle's explanation, laid over the darkened battle.
#include <string>

#include "game/battle/Battle.h"
#include "game/battle/ShadowText.h"
#include "game/shell/Colours.h"

namespace {
// Pads a word with blanks so that, drawn at the same x as a whole white line, it lands exactly on
// its own copy in that line. This relies on the built-in font giving each character the same
// width: "Special" gets 5 blanks for the three letters, the space and the quote mark before it.
std::string spaced(int before, const char* word, int after) {
    return std::string(before, ' ') + word + std::string(after, ' ');
}

struct TutorialLine {
    int x, y;
    int colour;
    std::string text;
};

// List order is drawing order: a coloured overlay must come after the white line at the same y, or
// the white would cover it. Pieces placed by x count in 8-pixel columns: "from.  The" is 10
// characters, so after one more blank "green" starts at 68 + 11 * 8 = 156.
std::vector<TutorialLine> tutorialLines() {
    return {
        {226, 80, colour::yellow, "Your first battle!"},
        {68, 100, colour::white, "Your three characters are at the bottom of the screen. Above"},
        {68, 110, colour::white, "each character is a bar that fills up as the battle goes.  When"},
        {68, 120, colour::white, "the bar is full, you will be given a set of options to choose "},
        {68, 130, colour::white, "from.  The"},
        {156, 130, colour::green, "green"},
        {204, 130, colour::white, "letter of each option is the key to press to"},
        {68, 140, colour::white, "perform that action!"},
        {68, 160, colour::white, "The \"Special\" attack move does a wider range of damage based"},
        {68, 160, colour::green, spaced(5, "Special", 49)},
        {68, 170, colour::white, "on your character's LUCK and CLUTCH, but it can do damage to"},
        {68, 170, colour::yellow, spaced(20, "LUCK", 5) + spaced(0, "CLUTCH", 25)},
        {68, 180, colour::white, "you!  If your HP gets to 0 or below, you're dead..."},
        {68, 200, colour::white, "Above each monster is their own bar.  When it is full, they"},
        {68, 210, colour::white, "will attack.  You can use \"Taunt\" to make their bar go down,"},
        {68, 210, colour::cyan, spaced(27, "Taunt", 29)},
        {68, 220, colour::white, "but that can make them very angry."},
        {68, 220, colour::red, spaced(28, "angry.", 0)},
        {68, 240, colour::white, "There's more to it, but you will just have to see for yourself!"},
        {202, 260, colour::yellow, "Press enter to continue..."},
    };
}
}  // namespace

// The text is shown only while time stands still for it; once Enter has
// started the battle, only the darkening fades away.
void Battle::drawTutorial(BITMAP* bitmap) {
    clear_to_color(overlay, colour::black);
    // Sets the blend for the darkening and also for the translucent box further down, which
    // therefore gets the same strength.
    set_trans_blender(0, 0, 0, tutorialAlpha);
    draw_trans_sprite(bitmap, overlay, 0, 0);
    if (phase != Tutorial) return;
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(bitmap, 58, 75, 582, 275, colour::darkBlue);
    // Ends the translucent mode, which would otherwise blend the two outlines as well.
    solid_mode();
    rect(bitmap, 59, 76, 583, 276, colour::black);
    rect(bitmap, 58, 75, 582, 275, colour::white);
    // Built on the first draw of the box and kept, so later frames reuse the strings.
    static const std::vector<TutorialLine> lines = tutorialLines();
    for (const TutorialLine& line : lines) battleShadowText(bitmap, line.x, line.y, line.colour, "%s", line.text.c_str());
}
