/*
 * Formats a printf-style line to stderr and ends it with a newline, or drops it while the switch
 * is off, as it is at start.
 */
#include "Log.h"

#include <cstdarg>
#include <cstdio>

namespace {
bool enabled = false;
}

namespace playlog {

void enable(bool on) { enabled = on; }

void note(const char* format, ...) {
    if (!enabled) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

}  // namespace playlog
