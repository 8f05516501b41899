/*
 * Runs the map compiler from its command line: one Tiled map goes in, and a map file and an area
 * file come out under the data directory. runMapCompiler parses the arguments, calls compile and
 * turns its exceptions into messages and exit codes. compile reads and converts the whole map
 * before it touches the output directories, so an error in the map's content leaves existing
 * output as it was.
 */
#include "tools/mapc/MapCompiler.h"

#include <filesystem>

#include "game/world/MapAreaFormat.h"
#include "game/world/MapAreaWriter.h"
#include "game/world/TileMap.h"
#include "game/world/TileMapWriter.h"
#include "tools/mapc/AreaObjects.h"
#include "tools/mapc/MapBuilder.h"
#include "tools/mapc/MapcError.h"
#include "tools/mapc/TiledMap.h"
#include "tools/mapc/TilesetPictures.h"

namespace fs = std::filesystem;

namespace {

const char* usage =
    "usage: mapc <input.tmj> <data-dir> --image-dir <dir> [--depth 24|32]\n";

struct Options {
    fs::path input, dataDir, imageDir;
    int depth = 24;
};

bool parseOptions(const std::vector<std::string>& args, Options& options) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option given last without a value fails the first two tests and is then refused for
        // its leading dashes.
        if (args[i] == "--image-dir" && i + 1 < args.size()) options.imageDir = args[++i];
        else if (args[i] == "--depth" && i + 1 < args.size()) options.depth = std::atoi(args[++i].c_str());
        else if (args[i].rfind("--", 0) == 0) return false;
        else positional.push_back(args[i]);
    }
    if (positional.size() != 2 || options.imageDir.empty()) return false;
    options.input = positional[0];
    options.dataDir = positional[1];
    // atoi gives 0 for text that is not a number, so "--depth abc" is refused here.
    return options.depth == 24 || options.depth == 32;
}

// A map's area file is a teleport target "./data/areas/<stem>.dat", which
// must fit the game's field.
std::string stemOf(const fs::path& input) {
    // The room left for the stem once the fixed directory and extension, 17 characters together,
    // are taken off the limit. That text must stay the same as the one teleport() puts around its
    // target.
    const std::size_t longestStem = areaformat::maxTeleportFile - std::string("./data/areas/.dat").size();
    std::string stem = input.stem().string();
    if (stem.empty() || stem.size() > longestStem)
        throw MapcError(input.string() + ": the file name \"" + stem +
                        "\" is too long for a teleport target (" + std::to_string(longestStem) +
                        " characters at most)");
    return stem;
}

void compile(const Options& options) {
    std::string stem = stemOf(options.input);
    TiledMap map = readTiledMap(options.input);
    // Built before the pictures are loaded, so mistakes in the objects are reported first.
    MapAreaContent area = buildAreaFile(map, stem);
    TilesetPictures pictures(map, options.imageDir);
    MapFileContent content = buildMapFile(map, pictures, options.depth);

    fs::create_directories(options.dataDir / "maps");
    fs::create_directories(options.dataDir / "areas");
    std::string mapPath = (options.dataDir / "maps" / (stem + ".fmp")).string();
    std::string areaPath = (options.dataDir / "areas" / (stem + ".dat")).string();
    if (!writeMapFile(mapPath.c_str(), content, false)) throw MapcError(mapPath + ": cannot write");
    // The game's own loader must accept what was written.
    TileMap check;
    // A load failure stops the run before the area file is written, though the map file just
    // written stays on disk.
    if (check.load(mapPath.c_str()) != 0)
        throw MapcError(mapPath + ": the written map does not load (status " +
                        std::to_string(check.status()) + ")");
    if (!writeMapAreaFile(areaPath, area)) throw MapcError(areaPath + ": cannot write");
}

}  // namespace

// Returns 0 on success, 1 when the map could not be compiled and 2 for a wrong command line.
// Messages go to the errors stream passed in.
int runMapCompiler(const std::vector<std::string>& args, std::ostream& errors) {
    Options options;
    if (!parseOptions(args, options)) {
        errors << usage;
        return 2;
    }
    try {
        compile(options);
    } catch (const MapcError& e) {
        errors << "mapc: " << e.what() << "\n";
        return 1;
    } catch (const nlohmann::json::exception& e) {
        // JSON errors know nothing of the input file, so its path is added here; the other two
        // handlers print the exception's text as it is.
        errors << "mapc: " << options.input.string() << ": unexpected content (" << e.what() << ")\n";
        return 1;
    } catch (const fs::filesystem_error& e) {
        errors << "mapc: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
