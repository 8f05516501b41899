#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// Shared set-up of the fuzz targets: a headless Allegro (no display, no
// timers) with 32-bit memory bitmaps, inputs written to files in memory
// (/dev/shm), and the small game files that the readers need around them.
namespace fuzz {

// Once per process: Allegro without a system driver, the game's
// configuration for a 640x480 window, and a blank stand-in for every
// picture that cannot be loaded (the game itself would end there).
void startHeadless();

// A per-process folder under /dev/shm for this target's files.
const std::string& workFolder();

// Writes the bytes to <work folder>/<name> and returns the path.
std::string writeFile(const std::string& name, const void* data, std::size_t size);
std::string writeFile(const std::string& name, const std::string& bytes);

// A 6x5 map of grass and walls, and a map area file naming it with no
// sections: the ground a map area or saved game stands on.
const std::string& smallMapPath();
const std::string& smallAreaPath();

// Makes the work folder the working folder, with blank walking sheets of
// the given names in its ./data/images.
void enterFolderWithPictures(std::initializer_list<const char*> names);

// Loads the real item catalogue kept in the item target's seeds, so that
// saves and shops name items that exist.
void loadSeedCatalogue();

}  // namespace fuzz
