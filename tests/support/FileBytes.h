#pragma once

#include <string>

// The whole of a file, byte for byte; empty when it cannot be read.
std::string fileBytes(const std::string& path);

// Makes `bytes` the whole of a file; false when it cannot be written.
bool writeBytes(const std::string& path, const std::string& bytes);
