// Sequence commands that move people of the map area and let them speak.
#include <cstring>

#include "game/sequence/SequenceCommand.h"
#include "game/sequence/SequenceSteps.h"
#include "game/shell/Game.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"
#include "game/world/MessageBox.h"

namespace {

// The first person of the area with exactly that name, or null.
MapPerson* findPerson(const std::string& name) {
    if (!game.mapArea) return nullptr;
    for (MapPerson* person : game.mapArea->people)
        if (name == person->nameText()) return person;
    return nullptr;
}

}  // namespace

namespace sequencestep {

// A name nobody on the map has finishes at once rather than holding the
// game in the scene for ever.
void walkPerson(SequenceCommand& command) {
    MapPerson* person = findPerson(command.name);
    if (!person || command.c <= 0) {  // a step of no pixels would never arrive
        command.done = true;
        return;
    }
    person->walk(command.a, command.c);
    command.b -= command.c;
    if (command.b <= 0) command.done = true;
}

void personSays(SequenceCommand& command) {
    MessageBox* box = game.messageBox.get();
    if (command.started) {
        if (!box || box->isClosed()) command.done = true;
        return;
    }
    MapPerson* person = findPerson(command.name);
    if (!person || !box) {
        command.done = true;
        return;
    }
    person->talk(*game.mapArea);
    command.started = true;
    if (person->isShop) return;  // the shop opens instead of a message
    box->setTitledText(command.name.c_str(), command.text.c_str());
    box->snap();
}

}  // namespace sequencestep
