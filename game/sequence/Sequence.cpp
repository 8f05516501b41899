#include "game/sequence/Sequence.h"

#include <allegro.h>

#include <algorithm>

#include "common/RecordStream.h"
#include "game/sequence/SequenceSteps.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"

void Sequence::read(PACKFILE* file) {
    triggerKind = readInt(file);
    hasTriggerName = triggerKind == talkTrigger;
    if (hasTriggerName) triggerName = readText(file);
    const int count = readInt(file);
    for (int i = 0; i < count && !pack_feof(file); ++i) {
        SequenceCommand command;
        command.opcode = readInt(file);
        if (command.readFields(file)) commands.push_back(command);
    }
}

void Sequence::update() {
    if (running && game.state == RunningSequence && tickCounter != lastTick) {
        lastTick = tickCounter;
        runNextCommand();
    }
    checkTrigger();
}

void Sequence::checkTrigger() {
    if (triggerKind != talkTrigger || !hasTriggerName || !game.mapArea) return;
    // One scene at a time: another scene of the area already holds the game.
    if (game.state == RunningSequence) return;
    const MapPerson* person = game.mapArea->talkingTo;
    if (!person || triggerName != person->nameText()) return;
    if (storyHasPassed()) return;
    rememberStart();
    begin(game.state);
}

void Sequence::begin(int fromState) {
    savedState = fromState;
    running = true;
    game.state = RunningSequence;
}

// A scene advances the story and gives gifts. Played again on a later visit
// it would push the story past what the party has done (talking to the elder
// again would "beat" the beast), so it waits while the story stage is beyond
// the one it began at; a new game, back at that stage, plays it again.
bool Sequence::storyHasPassed() const { return finishedIn(sceneKey(), game.startedScenes, game.storyStage); }

bool Sequence::finishedIn(const std::string& key, const std::vector<std::pair<std::string, int>>& startedScenes,
                          int storyStage) {
    for (const auto& [scene, stage] : startedScenes)
        if (scene == key) return storyStage > stage;
    return false;
}

std::string Sequence::keyOf(const char* areaFile, size_t place) {
    return std::string(areaFile) + "#" + std::to_string(place);
}

// The walks as the scene plays them: STEP pixels a tick until DISTANCE is
// covered, so whole steps; no walls, as in the scene.
void Sequence::placePeopleAsLeft(const std::vector<MapPerson*>& people) const {
    for (const SequenceCommand& command : commands) {
        if (command.opcode != SequenceCommand::WalkPerson || command.c <= 0 || command.b <= 0) continue;
        const auto person = std::find_if(people.begin(), people.end(), [&command](const MapPerson* p) {
            return command.name == p->nameText();
        });
        if (person == people.end()) continue;
        const long steps = (static_cast<long>(command.b) + command.c - 1) / command.c;
        (*person)->walk(command.a, static_cast<int>(std::min<long>(steps * command.c, 1L << 20)));
    }
}

void Sequence::rememberStart() const {
    const std::string key = sceneKey();
    if (key.empty()) return;
    for (auto& [scene, stage] : game.startedScenes)
        if (scene == key) {
            stage = game.storyStage;
            return;
        }
    game.startedScenes.emplace_back(key, game.storyStage);
}

std::string Sequence::sceneKey() const {
    if (!game.mapArea) return std::string();
    const std::vector<Sequence*>& list = game.mapArea->sequences;
    const auto place = std::find(list.begin(), list.end(), this);
    if (place == list.end()) return std::string();
    return keyOf(game.mapArea->fileName, static_cast<size_t>(place - list.begin()));
}

void Sequence::runNextCommand() {
    for (SequenceCommand& command : commands) {
        if (command.done) continue;
        step(command);
        return;
    }
    running = false;
    game.state = savedState;
}

void Sequence::step(SequenceCommand& command) {
    using Op = SequenceCommand;
    switch (command.opcode) {
    case Op::WalkPerson: sequencestep::walkPerson(command); break;
    case Op::PersonSays: sequencestep::personSays(command); break;
    case Op::ShowMessage: sequencestep::showMessage(command); break;
    case Op::StartBattle: sequencestep::startBattle(command); break;
    case Op::AdvanceStory: sequencestep::advanceStory(command); break;
    case Op::GiveItem: sequencestep::giveItem(command); break;
    case Op::Wait: sequencestep::wait(command, waitStart); break;
    case Op::FreezeMessage: sequencestep::freezeMessage(command, true); break;
    case Op::UnfreezeMessage: sequencestep::freezeMessage(command, false); break;
    case Op::PlayMusic: sequencestep::playMusic(command); break;
    case Op::AreaMusic: sequencestep::areaMusic(command); break;
    case Op::FadeVolume: sequencestep::fadeVolume(command); break;
    case Op::FadeScreenOut: sequencestep::fadeScreenOut(command); break;
    case Op::FadeScreenIn: sequencestep::fadeScreenIn(command); break;
    case Op::EndGame: sequencestep::endGame(command); break;
    default: command.done = true; break;  // never stored; cannot hold the scene
    }
}
