/*
 * Writes each input to a file, runs the given table loader on it and frees the tables before the
 * next.
 */
#include "TableTarget.h"

#include <string>

#include "FuzzSupport.h"
#include "game/data/Catalogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadless();
    return 0;
}

int fuzzTable(void (*load)(const char* path), const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeFile("input-table.dat", data, size);
    load(path.c_str());
    freeTables();
    return 0;
}
