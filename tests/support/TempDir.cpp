/*
 * Owns a uniquely named folder from construction to destruction, and deletes it with everything in
 * it.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/FileBytes.h"

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fmtestXXXXXX").string();
    // mkdtemp overwrites the X's in place, so the string must be writable.
    if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const { writeBytes(file(name), bytes); }

std::string TempDir::read(const std::string& name) const { return fileBytes(file(name)); }

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
