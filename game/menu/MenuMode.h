#pragma once

// What the in-game menu is doing, and so what its list panel shows.
enum MenuMode {
    MainMenu = 1,
    ItemList = 2,
    ChooseUser = 3,  // the list of the mode it came from, while a user is picked
    ShopMenu = 4,
    BuyList = 5,
    SellList = 6,
    EquipList = 7,
    TabsClosing = 8,  // the current list, while the item tabs fold down
    TabsOpening = 9,  // the current list, while the item tabs rise
    // 10 was the save prompt's notice, now a screen of its own (SavePromptScreen).
    QuitPrompt = 11   // "Quit Game?" and its Y/N answer, drawn like the save prompt
};
