#pragma once

#include <string>

// "a Snow Herb", "an Amber Tonic", "3 Snow Herbs", "2 Star Elixirs".
std::string countedName(const std::string& name, int count);
