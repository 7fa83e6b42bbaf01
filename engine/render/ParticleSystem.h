#pragma once
// Camera-facing billboard particles simulated on the CPU in world space and drawn in one call
// with the material's "_MainTex", optionally cut into a texture sheet of tiles.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position{0};
        Vector3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        int frame = 0;
    };

    float duration = 5;  // seconds of emission per cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Vector4 startColor{1, 1, 1, 1};
    Vector4 endColor{1, 1, 1, 1};  // colour at the end of a particle's life
    float emissionRate = 10;       // particles per second
    int maxParticles = 100;
    float gravityModifier = 0;
    float shapeRadius = 0;  // particles start in a sphere of this radius
    float coneAngle = 25;   // spread around the entity's up axis, degrees
    int sheetTilesX = 1, sheetTilesY = 1;
    int sheetFrame = -1;  // a fixed tile, or -1 to run through every tile over a particle's life
    uint32_t randomSeed = 1;
    std::shared_ptr<Material> material;

    void Play();
    // Ends emission; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emitting (until Stop, or until a non-looping cycle and its particles are done).
    bool IsPlaying() const { return _playing; }
    void Emit(int count);
    size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    Vector4 ColorOf(const Particle& p) const;
    // The uv rectangle (x, y, width, height) of a particle's sheet tile.
    Vector4 FrameRect(const Particle& p) const;

    // Advances the simulation; OnFrame calls it with the frame time.
    void Simulate(float dt);

    void OnEnable() override;
    void OnFrame() override;

private:
    float Random01();
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _started = false;
    float _cycleTime = 0;
    float _emitDebt = 0;
    uint32_t _rng = 0;
};

}  // namespace engine
