#pragma once

// The playthrough's running commentary (battles, walks, reloads), printed
// to stderr with --verbose.
namespace playlog {
void enable(bool on);
void note(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace playlog
