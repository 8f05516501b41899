// Tallyforge's conversion of one comma-separated table into a record file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "converter/TableConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::writeFile("input.csv", data, size);
    convertTable(input, fuzz::workFolder() + "/tally_input.csv");
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadless();
    return 0;
}
