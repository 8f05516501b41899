#pragma once

// The top-level states of the game; 13 is not used.
enum GameState {
    Title = 1,
    Walking = 2,
    InMenu = 3,
    BattleIntro = 4,
    InBattle = 5,
    BattleOutro = 6,
    SavePrompt = 7,
    PartyDead = 8,
    GameOver = 9,
    GameOverFade = 10,
    MapTransition = 11,
    TitleMenu = 12,
    Dialogue = 14,
    RunningSequence = 15,
    Options = 16,  // over the title menu or the in-game menu, which it returns to
    LoadSlots = 17,  // the title's Load: the slot list over the title picture
    SaveSlots = 18   // the save point's Yes: the slot list over the map
};

// Direction of the screen fade; fadeAlpha steps by 5 every second tick.
enum FadeDirection {
    Hold = 0,
    FadeIn = 1,
    FadeOut = 2,
    HoldFaded = 3
};
