#pragma once

// Brings Allegro up (configuration, graphics mode, timers, input, sound,
// off-screen buffer); every fatal failure ends the program with a message.
void startUp();
// Loads what lives for the whole run; the frame loop calls it first.
void loadResources();
// Frees what loadResources made, in a fixed order; the frame loop calls it last.
void freeResources();
void shutDown();
