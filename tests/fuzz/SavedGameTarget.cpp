// The saved-game reader (the new-game file has the same format): the
// leader's tile, area index, gold, leader, members with their worn items,
// the tutorial flag, the carried items, the play time and the date saved, as
// the slot list reads them and as a load does; then the game is written back.
// The area the save names is fixed: the map area target reads area files,
// and a fuzzed name could name any file on the machine.
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "common/RecordStream.h"
#include "game/data/SaveSlots.h"
#include "game/menu/GameMenu.h"
#include "game/party/Party.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/shell/SaveAndLoad.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadless();
    fuzz::loadSeedCatalogue();
    // A save whose members' pictures do not load is refused before the rest
    // is read: the seeds' pictures exist, relative to the working folder.
    fuzz::enterFolderWithPictures({"caspar.bmp", "melchior.bmp", "balthasar.bmp"});
    game.messageBox = std::make_unique<MessageBox>();
    std::atexit([] {
        endSession();
        game.messageBox.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes =
        fieldRecord(Plain, fuzz::smallAreaPath()) + std::string(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::writeFile("input-save.dat", bytes);
    readSlotSummary(path.c_str());
    loadGame(path.c_str());
    savedGameBytes();
    endSession();
    return 0;
}
