// The map area file after its map's path: area index, zones, teleports,
// people, shops, chests, scripted sequences and the save point; then one
// tick of the area and one frame drawn. The map path itself is fixed (a map
// that cannot be loaded ends the game; the tile map target reads maps).
#include <allegro.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "common/RecordStream.h"
#include "game/data/Catalogue.h"
#include "game/data/MonsterGroup.h"
#include "game/party/Character.h"
#include "game/party/Party.h"
#include "game/shell/FloatingText.h"
#include "game/shell/Game.h"
#include "game/shell/GameEnd.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadless();
    fuzz::loadSeedCatalogue();
    MonsterGroup* group = new MonsterGroup;
    group->id = 1;
    group->weight = 1;
    game.monsterGroups.push_back(group);
    game.party = std::make_unique<Party>();
    Character* leader = new Character;
    leader->initialise("hero.bmp", "Caspar", 30, 30, 5, 5, 8, 6, 0, 3, 1, 29, 1, 0, 10);
    game.party->addMember(leader);
    game.party->setLeaderByIndex(0);
    game.messageBox = std::make_unique<MessageBox>();
    std::atexit([] {
        endSession();
        game.messageBox.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BITMAP* canvas = create_bitmap(640, 480);
    const std::string bytes =
        fieldRecord(Plain, fuzz::smallMapPath()) + std::string(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::writeFile("input-area.dat", bytes);
    game.state = Walking;
    game.mapArea = std::make_unique<MapArea>(path.c_str());
    game.mapArea->party = game.party.get();
    game.mapArea->placeLeader(2, 2);
    game.mapArea->update();
    game.mapArea->draw(canvas);
    game.mapArea.reset();
    // Each input starts as the first: no title left from the last area (an
    // object kept from one input to the next makes libFuzzer look for leaks).
    game.areaTitle.reset();
    return 0;
}
