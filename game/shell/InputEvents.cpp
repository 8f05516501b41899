#include "game/shell/InputEvents.h"

#include <allegro.h>

#include <atomic>

namespace {

// A press and its release are two events: 256 hold about two seconds of a
// player hammering keys while the game does not run at all.
constexpr int ringSize = 256;

InputEvent ring[ringSize];
// One writer (Allegro's input thread) and one reader (the game's thread):
// the writer owns `head`, the reader `tail`.
std::atomic<int> head{0};
std::atomic<int> tail{0};
std::atomic<int> lost{0};
// Held by a writer: keyboard and mouse may come from two threads on some drivers.
std::atomic_flag writing = ATOMIC_FLAG_INIT;

void put(InputDevice device, int code, bool down) {
    while (writing.test_and_set(std::memory_order_acquire)) {
    }
    const int at = head.load(std::memory_order_relaxed);
    const int next = (at + 1) % ringSize;
    if (next == tail.load(std::memory_order_acquire)) {
        lost.fetch_add(1, std::memory_order_relaxed);
    } else {
        ring[at] = InputEvent{device, static_cast<std::uint8_t>(code), down};
        head.store(next, std::memory_order_release);
    }
    writing.clear(std::memory_order_release);
}
END_OF_STATIC_FUNCTION(put)

void onKey(int scancode) { receiveKeyEvent(scancode); }
END_OF_STATIC_FUNCTION(onKey)

void onMouse(int flags) { receiveMouseFlags(flags); }
END_OF_STATIC_FUNCTION(onMouse)

}  // namespace

void receiveKeyEvent(int scancode) {
    const int code = scancode & 0x7f;
    if (code == 0) return;
    put(InputDevice::Key, code, (scancode & 0x80) == 0);
}
END_OF_FUNCTION(receiveKeyEvent)

void receiveMouseFlags(int flags) {
    static const int downFlags[mouseButtonCount] = {MOUSE_FLAG_LEFT_DOWN, MOUSE_FLAG_RIGHT_DOWN, MOUSE_FLAG_MIDDLE_DOWN};
    static const int upFlags[mouseButtonCount] = {MOUSE_FLAG_LEFT_UP, MOUSE_FLAG_RIGHT_UP, MOUSE_FLAG_MIDDLE_UP};
    for (int button = 0; button < mouseButtonCount; ++button) {
        if (flags & downFlags[button]) put(InputDevice::Mouse, button, true);
        if (flags & upFlags[button]) put(InputDevice::Mouse, button, false);
    }
}
END_OF_FUNCTION(receiveMouseFlags)

void startInputEvents() {
    LOCK_VARIABLE(ring);
    LOCK_VARIABLE(head);
    LOCK_VARIABLE(tail);
    LOCK_VARIABLE(lost);
    LOCK_VARIABLE(writing);
    LOCK_FUNCTION(put);
    LOCK_FUNCTION(receiveKeyEvent);
    LOCK_FUNCTION(receiveMouseFlags);
    LOCK_FUNCTION(onKey);
    LOCK_FUNCTION(onMouse);
    keyboard_lowlevel_callback = onKey;
    mouse_callback = onMouse;
}

bool peekInputEvent(InputEvent& event) {
    const int at = tail.load(std::memory_order_relaxed);
    if (at == head.load(std::memory_order_acquire)) return false;
    event = ring[at];
    return true;
}

bool takeInputEvent(InputEvent& event) {
    if (!peekInputEvent(event)) return false;
    tail.store((tail.load(std::memory_order_relaxed) + 1) % ringSize, std::memory_order_release);
    return true;
}

void dropInputEvents() {
    InputEvent event;
    while (takeInputEvent(event)) {
    }
    lost.store(0);
}

int lostInputEvents() { return lost.load(); }
