// Sequence commands that use the shared message box: messages, scripted
// gifts, and holding the box still.
#include "game/data/Item.h"
#include "game/party/Party.h"
#include "game/sequence/SequenceCommand.h"
#include "game/sequence/SequenceSteps.h"
#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/world/MapArea.h"
#include "game/world/MessageBox.h"
#include "game/world/TileMap.h"
#include "game/world/TreasureChest.h"

namespace {

// Colour choices of a scripted message; -1 keeps the box's colour.
int messageColour(int choice) {
    switch (choice) {
    case SequenceCommand::BlueFrame: return colour::darkBlue;
    case SequenceCommand::RedFrame: return colour::darkRed;
    case SequenceCommand::GreenFrame: return colour::darkGreen;
    default: return -1;
    }
}

// A command that waits for the box it opened: done once the box has closed.
bool finishedWithBox(SequenceCommand& command) {
    if (!command.started) return false;
    if (!game.messageBox || game.messageBox->isClosed()) command.done = true;
    return true;
}

}  // namespace

namespace sequencestep {

void showMessage(SequenceCommand& command) {
    MessageBox* box = game.messageBox.get();
    if (command.started) {
        if (box && !box->isClosed()) return;
        if (box) box->setFrameColour(colour::darkBlue);
        command.done = true;
        return;
    }
    command.started = true;
    if (!box) return;
    box->setPosition(command.a, command.b);
    box->open();
    box->setText(command.text.c_str());
    const int frame = messageColour(command.c);
    if (frame >= 0) box->setFrameColour(frame);
}

// The gift comes out of a chest that appears for the moment at tile (20, 15)
// of the area's map (or at the top left without an area); it is not
// remembered among the opened chests, so every gift gives its item.
void giveItem(SequenceCommand& command) {
    if (finishedWithBox(command)) return;
    command.started = true;
    static const TileMap noMap;
    TreasureChest chest(game.mapArea ? game.mapArea->tileMap : noMap, -1, 20, 15, command.a, command.b);
    chest.remembered = false;
    chest.open(game.party.get(), chest.x, chest.y - 50);
}

void freezeMessage(SequenceCommand& command, bool freeze) {
    if (game.messageBox) {
        if (freeze)
            game.messageBox->freeze();
        else
            game.messageBox->unfreeze();
    }
    command.done = true;
}

}  // namespace sequencestep
