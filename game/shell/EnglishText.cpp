/*
 * Words a count by spelling alone: one takes an article chosen by the name's first letter, any
 * other count, 0 included, the number and a plural chosen by the last letters.
 */
#include "game/shell/EnglishText.h"

#include <cctype>

namespace {

bool startsWithVowel(const std::string& word) {
    if (word.empty()) return false;
    // tolower is undefined for a negative char, hence the unsigned cast.
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    return first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
}

bool endsWith(const std::string& word, const std::string& ending) {
    return word.size() >= ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

bool isVowel(char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The first matching ending decides: Torch gives Torches, Berry gives Berries, and Key, with a
// vowel before its y, gives Keys.
std::string plural(const std::string& name) {
    if (endsWith(name, "s") || endsWith(name, "x") || endsWith(name, "ch") || endsWith(name, "sh"))
        return name + "es";
    if (name.size() >= 2 && endsWith(name, "y") && !isVowel(name[name.size() - 2]))
        return name.substr(0, name.size() - 1) + "ies";
    return name + "s";
}

}  // namespace

std::string countedName(const std::string& name, int count) {
    if (count == 1) return (startsWithVowel(name) ? "an " : "a ") + name;
    return std::to_string(count) + " " + plural(name);
}
