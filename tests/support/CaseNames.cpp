/*
 * Builds a test name in one pass over the characters: letters and digits are kept, signs that
 * belong to a number become words, and everything else only ends a word.
 */
#include "support/CaseNames.h"

#include <cctype>

namespace casenames {
namespace {
bool isDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }
bool isAlnum(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }
}  // namespace

std::string fromText(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        bool digitNext = i + 1 < text.size() && isDigit(text[i + 1]);
        // A minus counts only where a word would begin: "at -5" gives "AtMinus5", while the hyphen
        // in "x-5" just separates and gives "X5".
        if (ch == '-' && wordStart && digitNext) {
            name += "Minus";
        } else if (ch == '.' && i > 0 && isDigit(text[i - 1]) && digitNext) {
            name += "Point";
        } else if (ch == '/' && i > 0 && isDigit(text[i - 1]) && digitNext) {
            name += "Of";
        } else if (isAlnum(ch)) {
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            wordStart = false;
            continue;
        }
        wordStart = true;
    }
    return name.empty() ? "Empty" : name;
}

}  // namespace casenames
