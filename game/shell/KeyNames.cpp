/*
 * Translates between Allegro scancodes and their text names in both directions. Names come from
 * the letter, digit and F-key ranges or else from a constant table, and the reverse lookup runs
 * that same naming over the scancodes until one matches. A name added to the table is therefore
 * understood both ways without further work.
 */
#include "game/shell/KeyNames.h"

#include <allegro.h>

#include <cctype>

namespace {

struct NamedKey {
    int scancode;
    const char* name;
};

// Letters, digits and F-keys are made from their ranges; these are the rest.
const NamedKey namedKeys[] = {
    {KEY_ENTER, "ENTER"},    {KEY_ESC, "ESC"},       {KEY_SPACE, "SPACE"},     {KEY_TAB, "TAB"},
    {KEY_BACKSPACE, "BACKSPACE"}, {KEY_LEFT, "LEFT"}, {KEY_RIGHT, "RIGHT"},    {KEY_UP, "UP"},
    {KEY_DOWN, "DOWN"},      {KEY_INSERT, "INSERT"}, {KEY_DEL, "DELETE"},      {KEY_HOME, "HOME"},
    {KEY_END, "END"},        {KEY_PGUP, "PAGEUP"},   {KEY_PGDN, "PAGEDOWN"},   {KEY_LSHIFT, "LSHIFT"},
    {KEY_RSHIFT, "RSHIFT"},  {KEY_LCONTROL, "LCTRL"}, {KEY_RCONTROL, "RCTRL"}, {KEY_ALT, "ALT"},
    {KEY_ALTGR, "ALTGR"},    {KEY_MINUS, "MINUS"},   {KEY_EQUALS, "EQUALS"},   {KEY_OPENBRACE, "OPENBRACE"},
    {KEY_CLOSEBRACE, "CLOSEBRACE"}, {KEY_COLON, "SEMICOLON"}, {KEY_QUOTE, "QUOTE"}, {KEY_BACKSLASH, "BACKSLASH"},
    {KEY_COMMA, "COMMA"},    {KEY_STOP, "PERIOD"},   {KEY_SLASH, "SLASH"},     {KEY_TILDE, "BACKQUOTE"},
    {KEY_ENTER_PAD, "PAD_ENTER"}, {KEY_PLUS_PAD, "PAD_PLUS"}, {KEY_MINUS_PAD, "PAD_MINUS"},
    {KEY_0_PAD, "PAD_0"}, {KEY_1_PAD, "PAD_1"}, {KEY_2_PAD, "PAD_2"}, {KEY_3_PAD, "PAD_3"}, {KEY_4_PAD, "PAD_4"},
    {KEY_5_PAD, "PAD_5"}, {KEY_6_PAD, "PAD_6"}, {KEY_7_PAD, "PAD_7"}, {KEY_8_PAD, "PAD_8"}, {KEY_9_PAD, "PAD_9"},
};

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string upper(const std::string& text) {
    std::string result = text;
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

// The arithmetic relies on Allegro numbering each of these ranges without gaps: KEY_F1 + 4 has
// offset 4, plus 1, and gives "F5".
std::string keyName(int scancode) {
    if (scancode >= KEY_A && scancode <= KEY_Z) return std::string(1, static_cast<char>('A' + scancode - KEY_A));
    if (scancode >= KEY_0 && scancode <= KEY_9) return std::string(1, static_cast<char>('0' + scancode - KEY_0));
    if (scancode >= KEY_F1 && scancode <= KEY_F12) return "F" + std::to_string(scancode - KEY_F1 + 1);
    for (const NamedKey& named : namedKeys)
        if (named.scancode == scancode) return named.name;
    return "";
}

int keyByName(const std::string& name) {
    // Scancodes without a name yield "", so an empty name would otherwise match the first of them.
    if (name.empty()) return 0;
    // Starts at 1 because 0 is the answer for an unknown name.
    for (int scancode = 1; scancode < KEY_MAX; ++scancode)
        if (keyName(scancode) == upper(name)) return scancode;
    return 0;
}
