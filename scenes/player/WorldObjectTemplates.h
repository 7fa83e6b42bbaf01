#pragma once
// The meadow's world objects, the extra scene objects its map lists: each template places itself
// on the meadow's ground (the factory that makes them sits at the world's origin). A portal that
// sends the player to one of three far spots of the meadow, a force-field gate that shimmers where
// the player walks into it, an electric arc between two poles, and a toadstool that fades away
// when a block is placed into it.

namespace engine {
class Runtime;
}

namespace vg {

struct WorldObjectTemplates {
    static constexpr const char* MeadowPortal = "MeadowPortal";
    static constexpr const char* MeadowForceFieldGate = "MeadowForceFieldGate";
    static constexpr const char* MeadowElectricArc = "MeadowElectricArc";
    static constexpr const char* MeadowToadstool = "MeadowToadstool";
    // The burst that follows a teleported player, borrowed from the scene's pool.
    static constexpr const char* TeleportSparkles = "TeleportSparkles";
    // The interface sound the portal plays as its whoosh.
    static constexpr const char* TeleportSound = "DailyRewardOpening";
    // The portal's particles draw after the world's transparent faces (water, glass), so the
    // pond and the windows never hide them.
    static constexpr int ParticleRenderQueue = 3100;

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
