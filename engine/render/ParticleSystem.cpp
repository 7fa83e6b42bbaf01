/*
 * Moves particles on the CPU and emits new ones at a steady rate. Each frame Simulate ages and
 * moves the live particles, removes the expired ones, then turns the elapsed time into a whole
 * number for Emit. Play and Stop only switch that emission, so live particles go on moving after a
 * stop, and Emit also works on a stopped system.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    // Only the first enable seeds the generator and starts play; enabling again resumes the state
    // as it was.
    if (!_started) {
        _started = true;
        _rng = randomSeed ? randomSeed : 1;
        if (playOnAwake) Play();
    }
}

void ParticleSystem::OnFrame() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    if (_rng == 0) _rng = randomSeed ? randomSeed : 1;
    // Calling Play while already playing does not restart the cycle.
    if (!_playing) {
        _cycleTime = 0;
        _emitDebt = 0;
    }
    _playing = true;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _emitDebt = 0;
    if (clear) _particles.clear();
}

float ParticleSystem::Random01() {
    // xorshift32: cheap and repeatable from the seed
    _rng ^= _rng << 13;
    // A state of 0 would stay 0 through these shifts, which is why a zero seed is replaced by 1.
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(_rng & 0xffffff) / static_cast<float>(0x1000000);
}

void ParticleSystem::Emit(int count) {
    if (_rng == 0) _rng = randomSeed ? randomSeed : 1;
    const Transform& t = GetTransform();
    Vector3 origin = t.Position();
    Quaternion rot = t.Rotation();
    float spread = glm::clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad;
    // Particles past the cap are dropped, not postponed: with 95 alive and a cap of 100, Emit(10)
    // adds 5.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < std::max(0, maxParticles); ++i) {
        Particle p;
        Vector3 offset(Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1);
        p.position = origin + offset * shapeRadius;
        float theta = Random01() * spread, phi = Random01() * 2 * kPi;
        Vector3 dir(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
        p.velocity = rot * dir * startSpeed;
        // Keeps the division by lifetime in Simulate away from zero.
        p.lifetime = startLifetime > 0 ? startLifetime : 0.001f;
        p.size = startSize;
        int tiles = std::max(1, sheetTilesX) * std::max(1, sheetTilesY);
        p.frame = sheetFrame >= 0 ? sheetFrame % tiles : 0;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    Vector3 gravity(0, -9.81f * gravityModifier, 0);
    int tiles = std::max(1, sheetTilesX) * std::max(1, sheetTilesY);
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (sheetFrame < 0) p.frame = std::min(tiles - 1, static_cast<int>(p.age / p.lifetime * tiles));
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!_playing) return;
    _cycleTime += dt;
    if (!loop && _cycleTime >= duration) {
        // The last part of the cycle still emits, then the system winds down.
        float emitting = std::max(0.0f, dt - (_cycleTime - duration));
        // Only the time before the end counts: with duration 5, a step of 0.1 that reaches 5.05
        // emits for 0.05 seconds.
        _emitDebt += emissionRate * emitting;
    } else {
        _emitDebt += emissionRate * dt;
        if (loop && duration > 0) _cycleTime = std::fmod(_cycleTime, duration);
    }
    // The fraction is carried over, so low rates still emit: a debt of 1.12 emits 1 and keeps
    // 0.12.
    int n = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(n);
    Emit(n);
    if (!loop && _cycleTime >= duration) _playing = false;
}

Vector4 ParticleSystem::ColorOf(const Particle& p) const {
    float k = p.lifetime > 0 ? glm::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return glm::mix(startColor, endColor, k);
}

Vector4 ParticleSystem::FrameRect(const Particle& p) const {
    int tx = std::max(1, sheetTilesX), ty = std::max(1, sheetTilesY);
    float w = 1.0f / static_cast<float>(tx), h = 1.0f / static_cast<float>(ty);
    // With 4 x 2 tiles, frame 5 is column 1, row 1, giving the rectangle (0.25, 0, 0.25, 0.5).
    int col = p.frame % tx, row = (p.frame / tx) % ty;
    // Tiles count from the top-left, as sheets are drawn; texture rows start at the bottom.
    return {static_cast<float>(col) * w, 1.0f - static_cast<float>(row + 1) * h, w, h};
}

}  // namespace engine
