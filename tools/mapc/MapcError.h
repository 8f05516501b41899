#pragma once

#include <stdexcept>
#include <string>

// A problem with the compiler's input; the message names the file and the
// object or tile it is about.
class MapcError : public std::runtime_error {
public:
    explicit MapcError(const std::string& message) : std::runtime_error(message) {}
};
