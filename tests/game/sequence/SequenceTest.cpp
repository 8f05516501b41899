/*
 * Drives the scripted scenes of a map area from the bytes of an area file up to their effects on
 * the game. The helpers write records to disk, build a MapArea from them and hand out the Sequence
 * it read; a test then starts it, through checkTrigger or straight through begin, and steps it
 * tick by tick. Results show up in the shared game object: its state, story stage, message box,
 * party, fade and music volume. An area must therefore be entered before people or sequences are
 * looked up, and what lives in game outlasts the area that changed it.
 */
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "support/HeadlessAllegro.h"
#include "game/battle/Battle.h"
#include "game/data/Item.h"
#include "game/party/Party.h"
#include "game/party/Sprite.h"
#include "game/data/StatBlock.h"
#include "game/sequence/Sequence.h"
#include "game/shell/Colours.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"
#include "game/world/MapArea.h"
#include "game/world/MapPerson.h"
#include "game/world/MessageBox.h"
#include "support/FileBytes.h"
#include "support/MapAreaFixture.h"
#include "support/ScopedGameConfig.h"

namespace {

using worldfiles::Records;
using Op = SequenceCommand;

// An area with the Elder on tile (10, 5) and a Guard on (14, 5), and one
// sequence that talking to the Elder starts.
class SequenceTest : public MapAreaFixture {
protected:
    // The Elder on tile (10, 5) and the Guard on (14, 5).
    static Records elderAndGuard() {
        // Positions are in tiles of 16 pixels, so the Elder on (10, 5) has his sprite at (160, 80)
        // and the Guard on (14, 5) has his at x 224.
        Records sections;
        sections.text("NPC").number(2);
        sections.number(0).number(10).number(5).text("./data/images/person.bmp").text("Elder");
        sections.number(1).text("Welcome!");
        sections.number(0).number(14).number(5).text("./data/images/person.bmp").text("Guard");
        sections.number(1).text("Halt.");
        return sections;
    }

    // The area with the sequence's commands after its header.
    Sequence& sceneOf(int commandCount, const Records& commands) {
        // commandCount is written as given and not worked out from the commands, so the caller
        // must count each opcode in the file, even one that the reader drops.
        Records sections = elderAndGuard();
        sections.text("SEQUENCE").number(1).number(0).text("Elder").number(commandCount);
        MapArea& area = enterBytes(sections.bytes() + commands.bytes());
        // The sequence belongs to the area just entered, so use the reference only until
        // game.mapArea is reset or replaced. at() throws if no sequence was read, which fails the
        // test at this point.
        return *area.sequences.at(0);
    }

    // Writes a 40 by 30 tile map and an area file made of a short header and the given sections,
    // then loads it as the game's current area. The new MapArea is built before the assignment
    // drops the old one, so tests that enter an area twice reset game.mapArea first.
    MapArea& enterBytes(const std::string& sectionBytes) {
        worldfiles::writeMap("./data/maps/test.fmp", 40, 30, {});
        Records head;
        head.text("./data/maps/test.fmp").number(0);
        EXPECT_TRUE(writeBytes("./data/areas/test.dat", head.bytes() + sectionBytes));
        game.mapArea = std::make_unique<MapArea>("./data/areas/test.dat");
        return *game.mapArea;
    }

    // Returns the first person of the current area with that name. A name that is not there
    // throws, so a mistyped test fails here instead of going on with a null person.
    MapPerson& person(const char* name) {
        for (MapPerson* p : game.mapArea->people)
            if (std::string(name) == p->nameText()) return *p;
        throw std::runtime_error("no such person");
    }

    // Runs the sequence alone for the given number of ticks.
    void run(Sequence& sequence, int ticks) {
        // The clock moves on before each update, so the sequence sees a new tick every time.
        // Nothing else is updated: the box, the fade and the map stand still unless the test moves
        // them itself.
        for (int i = 0; i < ticks; ++i) {
            headless::nextTick();
            sequence.update();
        }
    }

    // Skips the trigger and its checks. The second argument is the state that the sequence hands
    // back once its commands are done.
    void start(Sequence& sequence, int from = Dialogue) { sequence.begin(from); }

    // Closes the shared box the way Enter does and lets it shrink away.
    void closeBox() {
        // close() only begins the shrinking; the box counts as closed after enough updates. The
        // limit of 60 ticks makes a box that never closes fail the check below instead of hanging
        // the test.
        game.messageBox->close();
        for (int i = 0; i < 60 && !game.messageBox->isClosed(); ++i) {
            headless::nextTick();
            game.messageBox->update();
        }
        ASSERT_TRUE(game.messageBox->isClosed());
    }
};

TEST_F(SequenceTest, ReadingSkipsOpcodesThatAreNotStored) {
    Records commands;
    commands.number(6);  // not stored, no fields
    commands.number(2).text("Elder").text("Hello");
    commands.number(7);  // not stored
    commands.number(14).number(100).number(50).number(1);
    commands.number(3).number(320).number(240).number(1).text("Rumble");
    // The 5 includes opcodes 6 and 7. With 3 here, reading would end after opcode 7 and the last
    // two commands would be lost.
    Sequence& sequence = sceneOf(5, commands);
    EXPECT_EQ(0, sequence.triggerKind);
    EXPECT_EQ("Elder", sequence.triggerName);
    ASSERT_EQ(3u, sequence.commands.size());
    EXPECT_EQ(Op::PersonSays, sequence.commands[0].opcode);
    EXPECT_EQ("Elder", sequence.commands[0].name);
    EXPECT_EQ("Hello", sequence.commands[0].text);
    EXPECT_EQ(Op::FadeVolume, sequence.commands[1].opcode);
    EXPECT_EQ(100, sequence.commands[1].a);
    EXPECT_EQ(50, sequence.commands[1].b);
    EXPECT_EQ(1, sequence.commands[1].c);
    EXPECT_EQ(Op::ShowMessage, sequence.commands[2].opcode);
    EXPECT_EQ("Rumble", sequence.commands[2].text);
    EXPECT_EQ(1, sequence.commands[2].c);
    EXPECT_FALSE(sequence.commands[2].started);
}

TEST_F(SequenceTest, UnknownOpcodeMakesItsFieldsReadAsOpcodes) {
    // Opcode 99 reads no fields, so what was meant as its field 5 becomes AdvanceStory.
    Records commands;
    // Three opcodes are counted: 99 stores nothing, 5 takes no field, and 9 takes the 30 as its
    // ticks. That leaves two commands and uses up the data exactly.
    commands.number(99).number(5).number(9).number(30);
    Sequence& sequence = sceneOf(3, commands);
    ASSERT_EQ(2u, sequence.commands.size());
    EXPECT_EQ(Op::AdvanceStory, sequence.commands[0].opcode);
    EXPECT_EQ(Op::Wait, sequence.commands[1].opcode);
    EXPECT_EQ(30, sequence.commands[1].a);
}

// Each of the two sequences ends up with one command: the first because it asks for one, the
// second because the file ends after one although it asks for 40.
TEST_F(SequenceTest, OtherTriggerKindsHaveNoNameAndCountsStopAtTheFileEnd) {
    Records sections;
    sections.text("SEQUENCE").number(2);
    sections.number(1).number(1).number(5);                 // kind 1: no name follows
    sections.number(0).text("Elder").number(40).number(5);  // count beyond the file
    MapArea& area = enterBytes(sections.bytes());
    ASSERT_EQ(2u, area.sequences.size());
    EXPECT_EQ(1, area.sequences[0]->triggerKind);
    EXPECT_EQ(1u, area.sequences[0]->commands.size());
    EXPECT_EQ("Elder", area.sequences[1]->triggerName);
    EXPECT_EQ(1u, area.sequences[1]->commands.size());

    // Kind 1 never starts, whoever is talked to.
    area.people.clear();
    // A sequence that started would change this to RunningSequence, so finding Dialogue again
    // shows that nothing began.
    game.state = Dialogue;
    area.sequences[0]->checkTrigger();
    EXPECT_EQ(Dialogue, game.state);
}

TEST_F(SequenceTest, TalkingToTheNamedPersonStartsTheSequence) {
    Records commands;
    commands.number(5);
    Sequence& sequence = sceneOf(1, commands);
    MapArea& area = *game.mapArea;

    // checkTrigger compares the name of the person in talkingTo with the trigger's name. The Guard
    // does not match and leaves the state alone; the Elder does, and the state of that moment goes
    // into savedState before RunningSequence replaces it.
    area.talkingTo = &person("Guard");
    game.state = Dialogue;
    sequence.checkTrigger();
    EXPECT_EQ(Dialogue, game.state);

    area.talkingTo = &person("Elder");
    sequence.checkTrigger();
    EXPECT_EQ(RunningSequence, game.state);
    EXPECT_EQ(Dialogue, sequence.savedState);
}

// Unlike the tests that step the sequence alone, this one goes through tick(), so the search key,
// the trigger and the steps run in the order the map gives them.
TEST_F(SequenceTest, SearchKeyBesideTheElderRunsTheSceneThroughTheMapUpdate) {
    Records commands;
    commands.number(5).number(5);
    sceneOf(2, commands);
    game.mapArea->placeLeader(11, 6);
    // The key is down for one tick only, which makes it a single talk. That tick starts the scene
    // without running a command; the next two run one command each, and the fourth finds none left
    // and gives the state back.
    key[KEY_ENTER] = 1;
    tick();
    key[KEY_ENTER] = 0;
    EXPECT_EQ(RunningSequence, game.state);
    EXPECT_EQ(nullptr, game.mapArea->talkingTo) << "the trigger fires once per talk";
    tick();
    EXPECT_EQ(1, game.storyStage) << "one command step per tick";
    tick();
    EXPECT_EQ(2, game.storyStage);
    tick();
    EXPECT_EQ(Dialogue, game.state) << "back to the elder's message";

    // Talking again: the story has moved past the scene, which stays over.
    closeBox();
    // closeBox works on the box alone, so the walking state is restored by hand before the second
    // talk.
    game.state = Walking;
    key[KEY_ENTER] = 1;
    tick();
    key[KEY_ENTER] = 0;
    EXPECT_EQ(Dialogue, game.state);
    tick();
    EXPECT_EQ(2, game.storyStage);
}

// Two scenes in one area: the Elder's waits and then gives an item, the
// Guard's advances the story at once. Only the scene of the person talked to
// runs: the other neither steps nor, finishing first, hands back a state it
// never saved (which left the game on a black screen).
TEST_F(SequenceTest, OnlyTheTriggeredSceneOfTheAreaRuns) {
    struct Case {
        const char* talkedTo;
        int storyStage;
        int gifts;  // pieces of item 1 the party got
    } cases[] = {{"Elder", 0, 1}, {"Guard", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talkedTo);
        Records sections = elderAndGuard();
        sections.text("SEQUENCE").number(2);
        // The Elder's scene is a wait of 10 ticks followed by one piece of item 1. The Guard's is
        // a single AdvanceStory, which would be over long before the Elder's if both were stepped.
        sections.number(0).text("Elder").number(2).number(9).number(10).number(8).number(1).number(1);
        sections.number(0).text("Guard").number(1).number(5);
        enterBytes(sections.bytes());
        // Items are numbered from 1 in the file, so item 1 is items[0]. The party outlives the
        // area, so the gifts are counted as a difference from here.
        const int giftsBefore = game.party->count(game.items[0]);
        game.state = Walking;
        person(c.talkedTo).talk(*game.mapArea);
        game.mapArea->talkingTo = &person(c.talkedTo);  // as the search key does
        tick();  // the talk's own tick: the trigger fires
        ASSERT_EQ(RunningSequence, game.state);
        // The wait takes 12 steps, one to start and 11 until more than 10 ticks have passed, and
        // the gift then holds the scene until its box is closed. Closing whatever box is open
        // before each tick lets the scene end well within 30 ticks; the limit stops a scene that
        // never ends.
        for (int i = 0; i < 30 && game.state == RunningSequence; ++i) {
            if (!game.messageBox->isClosed()) closeBox();
            tick();
        }
        EXPECT_EQ(Dialogue, game.state) << "the scene hands back the talk it came from";
        EXPECT_EQ(c.storyStage, game.storyStage);
        EXPECT_EQ(c.gifts, game.party->count(game.items[0]) - giftsBefore);
        for (Sequence* scene : game.mapArea->sequences) EXPECT_FALSE(scene->running);
        // The story stage and the record of started scenes are kept in game, not in the area, so
        // both are cleared for the next case to begin from the same point.
        game.mapArea.reset();
        game.storyStage = 0;
        game.startedScenes.clear();
    }
}

TEST_F(SequenceTest, SceneThatLeftTheStoryAlonePlaysForATickWhenTalkedToAgain) {
    Records commands;
    // A wait of 0 still needs two steps: one to start it and one a tick later to find that more
    // than 0 ticks have passed. The third step of the run below finds no command left and returns
    // to Dialogue.
    commands.number(9).number(0);
    Sequence& sequence = sceneOf(1, commands);
    game.mapArea->talkingTo = &person("Elder");
    game.state = Dialogue;
    sequence.checkTrigger();
    game.mapArea->talkingTo = nullptr;  // as the map update does once the scene runs
    ASSERT_EQ(RunningSequence, game.state);
    run(sequence, 3);
    ASSERT_EQ(Dialogue, game.state);
    game.mapArea->talkingTo = &person("Elder");
    sequence.checkTrigger();  // every command is done: back at once
    game.mapArea->talkingTo = nullptr;
    EXPECT_EQ(RunningSequence, game.state);
    // The commands keep their done marks while the area stays loaded, so the second run has
    // nothing to do and one step is enough to hand the state back.
    run(sequence, 1);
    EXPECT_EQ(Dialogue, game.state);
}

TEST_F(SequenceTest, SceneWaitsOnLaterVisitsWhileTheStoryIsPastIt) {
    Records commands;
    commands.number(8).number(1).number(1);
    commands.number(5);
    // Answers whether the talk started the scene. talkingTo is cleared afterwards because a person
    // left there would match again at the next check.
    const auto talkToElder = [this](Sequence& sequence) {
        game.mapArea->talkingTo = &person("Elder");
        game.state = Dialogue;
        sequence.checkTrigger();
        game.mapArea->talkingTo = nullptr;  // as the map update does
        return game.state == RunningSequence;
    };
    ASSERT_TRUE(talkToElder(sceneOf(2, commands)));
    // One step gives the item and opens its box, and the scene then stands still until the box is
    // closed. The three steps after that end the gift, advance the story and restore the state.
    run(*game.mapArea->sequences[0], 1);
    closeBox();
    run(*game.mapArea->sequences[0], 3);
    ASSERT_EQ(1, game.storyStage);
    ASSERT_EQ(1, game.party->count(game.items[0]));

    // The area entered again (the scenes are read afresh): no second gift,
    // no second step of the story.
    game.mapArea.reset();
    // The commands were read afresh and none is marked done, so it is the story that keeps the
    // scene back: it began at stage 0 and the stage is now 1.
    EXPECT_FALSE(talkToElder(sceneOf(2, commands)));
    EXPECT_EQ(1, game.storyStage);

    // A new game starts the story over, and the scene with it.
    game.mapArea.reset();
    // Only the stage goes back, while startedScenes is left as it is: having been started once
    // does not block a scene as long as the story is not past it.
    game.storyStage = 0;
    EXPECT_TRUE(talkToElder(sceneOf(2, commands)));
}

TEST_F(SequenceTest, WalkPersonCoversTheDistanceInWholeSteps) {
    struct Case {
        int distance, ticks, moved;
    };
    // At 2 pixels a step, 32 pixels take 16 steps. 33 pixels take 17 and end at 34, because the
    // last step is not shortened to fit.
    for (const Case& c : {Case{32, 16, 32}, Case{33, 17, 34}}) {
        SCOPED_TRACE(c.distance);
        Records commands;
        // After the name come the direction, the distance, the pixels per step and a last field
        // that is 0 here. Direction 3 is up, so y gets smaller.
        commands.number(1).text("Elder").number(3).number(c.distance).number(2).number(0);
        Sequence& sequence = sceneOf(1, commands);
        MapPerson& elder = person("Elder");
        const int startY = elder.sprite->y;
        start(sequence);
        // Stops one step short, so that the next check pins the very step on which the walk ends.
        run(sequence, c.ticks - 1);
        EXPECT_FALSE(sequence.commands[0].done);
        run(sequence, 1);
        EXPECT_TRUE(sequence.commands[0].done);
        EXPECT_EQ(startY - c.moved, elder.sprite->y);
        EXPECT_EQ(0, elder.sprite->row) << "faces up";
        run(sequence, 1);
        EXPECT_EQ(Dialogue, game.state);
        EXPECT_EQ(startY - c.moved, elder.sprite->y);
        game.mapArea.reset();
    }
}

TEST_F(SequenceTest, CommandsNamingNobodyOnTheMapFinishAtOnce) {
    Records commands;
    commands.number(1).text("Nobody").number(3).number(32).number(2).number(0);
    commands.number(2).text("Nobody").text("Boo");
    // A walk of 0 pixels a step could never cover its 32 pixels, so it has to count as finished or
    // the scene would hold the game for good.
    commands.number(1).text("Elder").number(3).number(32).number(0).number(0);  // no pixels a step
    Sequence& sequence = sceneOf(3, commands);
    start(sequence, Walking);
    // One step for each of the three commands and one more to hand the state back. Walking is
    // passed to start so that the returned state differs from the helper's default.
    run(sequence, 4);
    EXPECT_EQ(Walking, game.state);
    EXPECT_TRUE(game.messageBox->isClosed());
}

TEST_F(SequenceTest, PersonSaysShowsTheScriptedLineAtFullSizeUntilTheBoxCloses) {
    Records commands;
    // The line comes from the command, not from the Guard's own "Halt." in the NPC section.
    commands.number(2).text("Guard").text("Go north!");
    commands.number(5);
    Sequence& sequence = sceneOf(2, commands);
    start(sequence);
    run(sequence, 1);
    MessageBox& box = *game.messageBox;
    EXPECT_EQ("Guard", box.title);
    EXPECT_EQ("Go north!", box.text);
    EXPECT_GT(box.width, 0);
    EXPECT_EQ(box.targetWidth, box.width) << "snapped to full size";
    EXPECT_EQ(RunningSequence, game.state);
    run(sequence, 5);
    EXPECT_EQ(0, game.storyStage) << "waits for the box";
    closeBox();
    // The first step notices the closed box and ends the speech; the second runs AdvanceStory.
    run(sequence, 2);
    EXPECT_EQ(1, game.storyStage);
}

TEST_F(SequenceTest, WaitEndsOnTheFirstStepMoreThanItsTicksAfterItStarted) {
    Records commands;
    commands.number(9).number(60);
    Sequence& sequence = sceneOf(1, commands);
    start(sequence);
    run(sequence, 1);  // started at this tick
    // After these updates exactly 60 ticks have passed since the start, which is not more than 60.
    // The next update makes it 61 and ends the wait.
    run(sequence, 60);
    EXPECT_FALSE(sequence.commands[0].done);
    run(sequence, 1);
    EXPECT_TRUE(sequence.commands[0].done);
}

TEST_F(SequenceTest, ShowMessageColourLastsUntilTheBoxCloses) {
    Records commands;
    // The fields are the centre of the box, the colour choice and the text. Choice 1 is dark red.
    commands.number(3).number(320).number(240).number(1).text("The ground trembles...");
    commands.number(3).number(320).number(240).number(7).text("Quiet again.");
    Sequence& sequence = sceneOf(2, commands);
    start(sequence);
    run(sequence, 1);
    MessageBox& box = *game.messageBox;
    EXPECT_EQ(colour::darkRed, box.frameColour);
    EXPECT_EQ("The ground trembles...", box.text);
    EXPECT_FALSE(box.hasTitle);
    // The box is placed around the given centre (320, 240): 100 pixels to the left gives 220, and
    // 50 pixels up gives 190.
    EXPECT_EQ(220, box.targetLeft);
    EXPECT_EQ(190, box.targetTop);
    closeBox();
    // This step sees that the box is closed, ends the command and puts the usual dark blue back.
    // The second message starts only on the step after.
    run(sequence, 1);
    EXPECT_TRUE(sequence.commands[0].done);
    EXPECT_EQ(colour::darkBlue, box.frameColour);
    run(sequence, 1);  // colour choice 7 leaves the colour as it is
    EXPECT_EQ("Quiet again.", box.text);
    EXPECT_EQ(colour::darkBlue, box.frameColour);
}

TEST_F(SequenceTest, FadeVolumeStepsByFiveAndSettlesOnTheTarget) {
    Config config;
    config.musicVolume = 255;
    // config is declared first, so it is destroyed after the object that was given its address.
    ScopedGameConfig usingConfig(&config);
    game.midiVolume = 255;
    Records commands;
    // The first field is the volume to reach. The other two set how long the command lasts, here
    // 50 counted off 1 per step, whatever the volume does meanwhile.
    commands.number(14).number(100).number(50).number(1);
    Sequence& sequence = sceneOf(1, commands);
    start(sequence);
    run(sequence, 1);
    EXPECT_EQ(250, game.midiVolume);
    // 30 steps of 5 bring 255 down to 105 and the 31st reaches 100. The command then holds that
    // volume for 19 more steps until its 50 are used up.
    run(sequence, 29);
    EXPECT_EQ(105, game.midiVolume);
    run(sequence, 1);
    EXPECT_EQ(100, game.midiVolume);
    run(sequence, 18);
    EXPECT_FALSE(sequence.commands[0].done);
    run(sequence, 1);
    EXPECT_TRUE(sequence.commands[0].done) << "50 steps of 1";
    EXPECT_EQ(100, game.midiVolume);
}

TEST_F(SequenceTest, FadeVolumeRisesOnlyWhileBelowTheConfiguredVolume) {
    Config config;
    config.musicVolume = 120;
    ScopedGameConfig usingConfig(&config);
    game.midiVolume = 100;
    Records commands;
    // The target of 200 lies above the configured 120. The volume goes 105, 110, 115, 120 in four
    // steps and, no longer below 120, jumps to 200 on the fifth.
    commands.number(14).number(200).number(30).number(1);
    Sequence& sequence = sceneOf(1, commands);
    start(sequence);
    run(sequence, 4);
    EXPECT_EQ(120, game.midiVolume);
    run(sequence, 1);
    EXPECT_EQ(200, game.midiVolume) << "no longer below the configured volume: the target at once";
}

TEST_F(SequenceTest, ScreenFadesOutToHeldDarknessAndBackIn) {
    Records commands;
    commands.number(15).number(16);
    Sequence& sequence = sceneOf(2, commands);
    // 255 is the fully visible screen. The sequence only sets the direction of the fade; nothing
    // in run() changes the alpha, so the test moves it by hand.
    game.fadeAlpha = 255;
    start(sequence);
    run(sequence, 1);
    EXPECT_EQ(FadeOut, game.fadeDirection);
    // 15 is still too bright to end the fade and 10 is dark enough. The screen is then held dark,
    // so it does not come back before the next command asks for it.
    game.fadeAlpha = 15;
    run(sequence, 1);
    EXPECT_FALSE(sequence.commands[0].done);
    game.fadeAlpha = 10;
    run(sequence, 1);
    EXPECT_TRUE(sequence.commands[0].done);
    EXPECT_EQ(HoldFaded, game.fadeDirection);

    run(sequence, 1);
    EXPECT_EQ(FadeIn, game.fadeDirection);
    // Fading in is stricter at its end: 250 is not enough, only the full 255 finishes the command
    // and returns the direction to Hold.
    game.fadeAlpha = 250;
    run(sequence, 1);
    EXPECT_FALSE(sequence.commands[1].done);
    game.fadeAlpha = 255;
    run(sequence, 1);
    EXPECT_TRUE(sequence.commands[1].done);
    EXPECT_EQ(Hold, game.fadeDirection);
}

TEST_F(SequenceTest, StartBattleWithAMissingGroupDoesNothing) {
    Records commands;
    commands.number(4).number(50).text("./data/music/battle.mid");
    commands.number(5);
    Sequence& sequence = sceneOf(2, commands);
    // A marker value. A battle that starts stores the music position here, so an unchanged 77
    // shows that the command stopped before touching anything.
    game.savedMusicPos = 77;
    start(sequence);
    run(sequence, 1);
    EXPECT_TRUE(sequence.commands[0].done);
    EXPECT_EQ(nullptr, game.battle);
    EXPECT_EQ(RunningSequence, game.state);
    EXPECT_EQ(77, game.savedMusicPos);
    EXPECT_EQ(Hold, game.fadeDirection);
    run(sequence, 1);
    EXPECT_EQ(1, game.storyStage);
}

TEST_F(SequenceTest, StartBattleFightsTheGroupAndReturnsToTheScene) {
    Records commands;
    commands.number(4).number(7).text("./data/music/boss.mid");
    Sequence& sequence = sceneOf(1, commands);
    // midi_pos is Allegro's global play position. No music plays in the test, so a recognisable
    // value is set for the command to save.
    midi_pos = 1234;
    start(sequence);
    run(sequence, 1);
    ASSERT_NE(nullptr, game.battle);
    EXPECT_EQ(BattleIntro, game.state);
    EXPECT_EQ(RunningSequence, game.battle->returnState);
    EXPECT_FALSE(game.battle->escapable) << "the scene goes on after it as if it had been won";
    EXPECT_EQ(FadeOut, game.fadeDirection);
    EXPECT_EQ(1234, game.savedMusicPos);
    // The command is done as soon as the battle exists, so the scene goes on with what follows it
    // when the battle returns to RunningSequence, without starting a second fight.
    EXPECT_TRUE(sequence.commands[0].done);
    // midi_pos goes back to -1, Allegro's value for no music playing, since a global would carry
    // over into later tests.
    game.battle.reset();
    midi_pos = -1;
}

TEST_F(SequenceTest, EveryScriptedGiftGivesItsItem) {
    Records commands;
    // The fields are the item's number, counted from 1, and how many pieces to give. Both commands
    // name the same item on purpose: the second must not be taken for a repeat of the first.
    commands.number(8).number(1).number(3);
    commands.number(8).number(1).number(1);
    Sequence& sequence = sceneOf(2, commands);
    Party& party = *game.party;
    // The box builds its text from the item's name, adding an s for several pieces and using "a"
    // for one.
    game.items[0]->bonuses->setName("Herb");
    const int before = party.count(game.items[0]);
    start(sequence);
    run(sequence, 1);
    MessageBox& box = *game.messageBox;
    EXPECT_EQ("Treasure!", box.title);
    EXPECT_EQ("You got 3 Herbs!", box.text);
    EXPECT_EQ(colour::darkGreen, box.frameColour);
    EXPECT_EQ(220, box.targetLeft) << "centred on (320, 190) whatever the camera";
    EXPECT_EQ(140, box.targetTop);
    EXPECT_EQ(before + 3, party.count(game.items[0]));
    closeBox();
    // The first step ends the gift whose box was closed, the second gives the next one.
    run(sequence, 2);
    EXPECT_EQ("You got a Herb!", box.text);
    EXPECT_EQ(before + 4, party.count(game.items[0]));
    EXPECT_TRUE(game.openedChests.empty());
}

TEST_F(SequenceTest, GiftRefusedForAFullListGivesNothing) {
    Records commands;
    // Item 2 is offered while the list is filled up with item 1, so a count of 0 for item 2 can
    // only mean that the gift was refused.
    commands.number(8).number(2).number(1);
    Sequence& sequence = sceneOf(1, commands);
    Party& party = *game.party;
    while (!party.itemsFull()) party.add(game.items[0]);
    start(sequence);
    run(sequence, 1);
    EXPECT_EQ("Sorry!", game.messageBox->title);
    EXPECT_EQ(0, party.count(game.items[1]));
}

TEST_F(SequenceTest, FreezeHidesTheBoxUntilUnfrozen) {
    Records commands;
    commands.number(10).number(11);
    Sequence& sequence = sceneOf(2, commands);
    start(sequence);
    run(sequence, 1);
    EXPECT_FALSE(game.messageBox->active);
    run(sequence, 1);
    EXPECT_TRUE(game.messageBox->active);
}

// A person a scene walked stays where the scene left them when the area is
// entered again or a saved game loads it: placed from the story's finished
// scenes, so the beast that stepped aside does not stand on its spot again.
TEST_F(SequenceTest, APersonAFinishedSceneMovedStaysThereOnEnteringAgain) {
    Records commands;
    commands.number(1).text("Elder").number(2).number(50).number(4).number(0);  // right 50, 4 a tick: 52
    commands.number(1).text("Elder").number(4).number(16).number(2).number(0);  // then down 16
    commands.number(5);                                                          // advance
    Sequence& sequence = sceneOf(3, commands);
    // The walks take 13 and 8 steps, since 50 pixels at 4 a step end at 52. With one step to
    // advance the story and one to hand back the state, the scene is over after 23 of the 40
    // updates below, and the rest change nothing.
    game.mapArea->talkingTo = &person("Elder");
    game.state = Walking;
    sequence.checkTrigger();
    game.mapArea->talkingTo = nullptr;
    run(sequence, 40);
    ASSERT_EQ(Walking, game.state);
    ASSERT_EQ(1, game.storyStage);
    // Copied as plain numbers because the people go away with the area when it is reset.
    const int playedX = person("Elder").sprite->x, playedY = person("Elder").sprite->y;
    ASSERT_EQ(10 * 16 + 52, playedX);
    ASSERT_EQ(5 * 16 + 16, playedY);

    const struct {
        int storyStage;
        bool finished;  // the story is past the stage the scene began at
    } cases[] = {{1, true}, {3, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyStage);
        // The stage has to be set before the area is entered, because people are placed while the
        // area is being built.
        game.storyStage = c.storyStage;
        game.mapArea.reset();
        sceneOf(3, commands);  // the area entered again (a door, or a loaded game)
        EXPECT_EQ(c.finished ? playedX : 10 * 16, person("Elder").sprite->x);
        EXPECT_EQ(c.finished ? playedY : 5 * 16, person("Elder").sprite->y);
        EXPECT_EQ(14 * 16, person("Guard").sprite->x) << "people no scene walks stay put";
    }
    // The stage alone does not move anybody: at stage 1 but without a record that the scene was
    // started, the Elder stands on his own tile.
    game.startedScenes.clear();
    game.storyStage = 1;
    game.mapArea.reset();
    sceneOf(3, commands);
    EXPECT_EQ(10 * 16, person("Elder").sprite->x) << "a scene that never started moved nobody";
}

}  // namespace
