#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/RecordStream.h"

// Turns one comma-separated text table into a record stream file.

using Field = std::pair<FieldType, std::string>;

// "tally_" + the file name, in the input's folder. Both a backslash and a
// forward slash separate folders.
std::string outputPathFor(const std::string& inputPath);

// One line of a text file without its line feed (and without a carriage
// return before it). False at the end of the file when nothing was read.
bool readLine(FILE* file, std::string& line);

// The fields of one line: commas split outside double quotes; a field that
// begins with a quote loses it and everything from its last quote on.
std::vector<Field> splitLine(const std::string& line);

enum class ConversionResult { Converted, InputUnreadable, OutputUnwritable, FieldTooLong };

// Converts the input into the given output file. Nothing is written when a
// field is too long for the record format, so no corrupt file is left behind.
ConversionResult convertTable(const std::string& inputPath, const std::string& outputPath);

// Converts the input into "tally_" + its name beside it.
ConversionResult convertFile(const std::string& inputPath);
