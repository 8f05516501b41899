#include "game/shell/QuitSignals.h"

#include <signal.h>

#include <initializer_list>

volatile std::sig_atomic_t quitSignalled = 0;

namespace {

// Only the flag: nothing else is safe inside a signal handler.
void onQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void catchQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // A read or write that the signal interrupts goes on, so a save is never cut.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}
