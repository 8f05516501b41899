#pragma once

#include <cstddef>
#include <cstdint>

// One data table loader run on the input, then every table freed.
int fuzzTable(void (*load)(const char* path), const std::uint8_t* data, std::size_t size);
