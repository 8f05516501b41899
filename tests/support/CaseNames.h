#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// Names for the cases of a parameterised test. A case type prints itself
// (its PrintTo) as such a name, so that the test list and ctest, which show
// a case by what it prints, and a failing case say which case it is instead
// of dumping its bytes:
//
//     void PrintTo(const Timeline& c, std::ostream* out) { *out << casenames::fromText(c.what); }
//
// A description such as "a tap shorter than a tick" becomes
// "ATapShorterThanATick": its words joined in CamelCase, letters and digits
// only. A leading minus on a number is written "Minus", a decimal point
// between digits "Point" and a slash between them "Of", so that -5 and 5,
// 1.5 and 15 or 5/30 and 530 stay apart.
namespace casenames {

// The description turned into a test name; "Empty" for a blank one.
std::string fromText(std::string_view text);

namespace detail {
inline void put(std::ostringstream& out, const char* text) { out << (text ? text : "Null"); }
inline void put(std::ostringstream& out, std::string_view text) { out << text; }
inline void put(std::ostringstream& out, const std::string& text) { out << text; }
template <class Number>
void put(std::ostringstream& out, Number number) {
    static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>,
                  "say in words what a flag or an enum means");
    if constexpr (std::is_same_v<Number, char> || std::is_same_v<Number, signed char> ||
                  std::is_same_v<Number, unsigned char>)
        out << static_cast<int>(number);
    else
        out << number;
}
}  // namespace detail

// The parts (text and numbers) read as one description, e.g.
// of("Down", 9, "ticks") is "Down9Ticks".
template <class... Parts>
std::string of(const Parts&... parts) {
    std::ostringstream out;
    ((detail::put(out, parts), out << ' '), ...);
    return fromText(out.str());
}

}  // namespace casenames
