/*
 * Reads a text table line by line, splits each line into fields and gathers their records in
 * memory before writing them in one go. Line ends leave no mark in the output, so whoever reads it
 * must know how many fields make a row.
 */
#include "converter/TableConverter.h"

#include <allegro.h>

// "maps/a.csv" becomes "maps/tally_a.csv".
std::string outputPathFor(const std::string& inputPath) {
    const size_t slash = inputPath.find_last_of("\\/");
    if (slash == std::string::npos) return "tally_" + inputPath;
    return inputPath.substr(0, slash + 1) + "tally_" + inputPath.substr(slash + 1);
}

bool readLine(FILE* file, std::string& line) {
    line.clear();
    int c;
    bool readAny = false;
    while ((c = fgetc(file)) != EOF) {
        readAny = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line.push_back(char(c));
    }
    // A last line without a line feed still counts as a line.
    return readAny;
}

namespace {

Field makeField(const std::string& text) {
    if (text.empty() || text[0] != '"') return {Plain, text};
    const std::string rest = text.substr(1);
    // Searching from the end keeps inner quotes: "a"b" gives a"b. A lone opening quote gives an
    // empty text.
    const size_t lastQuote = rest.rfind('"');
    return {Quoted, lastQuote == std::string::npos ? std::string() : rest.substr(0, lastQuote)};
}

}  // namespace

std::vector<Field> splitLine(const std::string& line) {
    std::vector<Field> fields;
    bool quoted = false;
    size_t start = 0;
    // Runs one step past the last character so the final field is closed by the same branch. An
    // empty line therefore yields one empty field.
    for (size_t i = 0; i <= line.size(); ++i) {
        const bool atEnd = i == line.size();
        if (!atEnd && line[i] == '"') quoted = !quoted;
        if (atEnd || (!quoted && line[i] == ',')) {
            fields.push_back(makeField(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    return fields;
}

ConversionResult convertTable(const std::string& inputPath, const std::string& outputPath) {
    FILE* input = fopen(inputPath.c_str(), "r");
    if (!input) return ConversionResult::InputUnreadable;
    // The whole output is built first: a field too long for the format must
    // leave no half-written file behind.
    std::string records;
    std::string line;
    bool tooLong = false;
    while (!tooLong && readLine(input, line)) {
        for (const Field& field : splitLine(line)) {
            // The rest of the line is still encoded, but the records are dropped below.
            if (field.second.size() > size_t(maxFieldLength)) tooLong = true;
            records += fieldRecord(field.first, field.second);
        }
    }
    fclose(input);
    if (tooLong) return ConversionResult::FieldTooLong;
    PACKFILE* output = pack_fopen(outputPath.c_str(), "w");
    if (!output) return ConversionResult::OutputUnwritable;
    if (!records.empty()) pack_fwrite(records.data(), long(records.size()), output);
    pack_fclose(output);
    return ConversionResult::Converted;
}

ConversionResult convertFile(const std::string& inputPath) {
    return convertTable(inputPath, outputPathFor(inputPath));
}
