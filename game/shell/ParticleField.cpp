#include "game/shell/ParticleField.h"

#include <cstdlib>

#include "game/shell/Colours.h"
#include "game/shell/Game.h"
#include "game/shell/Ticks.h"

namespace {
// The field fills up one flake per tick until it holds this many.
const std::size_t maxParticles = 400;
}  // namespace

void ParticleField::spawn(Particle& particle) const {
    int width = screenWidth();
    int height = screenHeight();
    particle.x = static_cast<float>(rand() % width);
    // New flakes start anywhere from half a screen above the top to half a screen down.
    particle.y = static_cast<float>(rand() % height - height / 2);
    particle.fallSpeed = rand() % 3 + 1;
    particle.alpha = rand() % 255;
    int towardsRight = rand() % 2;
    int towardsLeft = rand() % 2;
    particle.drift = towardsRight - towardsLeft;
    particle.lastTick = 0;
}

void ParticleField::update() {
    if (particles.size() < maxParticles) {
        Particle fresh;
        spawn(fresh);
        particles.push_back(fresh);
    }
    int height = screenHeight();
    for (Particle& particle : particles) {
        if (std::abs(tickCounter - particle.lastTick) <= 0) continue;
        particle.lastTick = tickCounter;
        particle.y += particle.fallSpeed * 0.8f;
        // A drift of 0 moves left as well.
        particle.x += particle.drift > 0 ? 0.5f : -0.5f;
        if (rand() % 100 > 95) particle.drift = -particle.drift;
        if (particle.y > height) spawn(particle);
    }
}

void ParticleField::draw(BITMAP* bitmap) const {
    for (const Particle& particle : particles) {
        set_trans_blender(0, 0, 0, particle.alpha);
        drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
        circlefill(bitmap, static_cast<int>(particle.x), static_cast<int>(particle.y),
                   particle.fallSpeed, colour::white);
        drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
    }
}

void ParticleField::clear() { particles.clear(); }
