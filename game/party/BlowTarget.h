#pragma once

// What a member's attack or Special lands on: a monster in battle. The party
// knows only that it takes a blow, so that it needs nothing of the battle.
class BlowTarget {
public:
    virtual ~BlowTarget() = default;
    // raw: the blow before the target's block.
    virtual void takeBlow(int raw) = 0;
};
