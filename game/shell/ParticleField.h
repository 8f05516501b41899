#pragma once

#include <allegro.h>

#include <vector>

struct Particle {
    float x = 0.0f;
    float y = 0.0f;
    int fallSpeed = 1;  // 1..3: fall speed and radius
    int alpha = 0;      // 0..254
    int drift = 0;      // -1, 0 or 1
    int lastTick = 0;
};

// Translucent white flakes that fall and drift (title screen, in-game menu).
class ParticleField {
public:
    std::vector<Particle> particles;

    void update();
    void draw(BITMAP* bitmap) const;
    void clear();

private:
    void spawn(Particle& particle) const;
};
