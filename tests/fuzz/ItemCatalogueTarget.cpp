// The table loader loadItemCatalogue on the input.
#include "TableTarget.h"
#include "game/data/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzTable(loadItemCatalogue, data, size);
}
