/*
 * Hands out tokens that tie a waiting routine to one world and tells later whether that world is
 * still live. Take and Alive both raise one shared counter when they find no live world, which
 * voids the tokens taken earlier.
 */
#include "world/terrain/WorldGuard.h"

#include "world/Block.h"
#include "world/Chunk.h"
#include "world/World.h"

namespace vg {

uint64_t& WorldGuard::Generation() {
    static uint64_t generation = 1;  // main thread only
    return generation;
}

void WorldGuard::WorldGone() {
    ++Generation();
}

WorldGuard::Token WorldGuard::Take(const World* world) {
    const World* live = World::Instance();
    if (!live) {
        WorldGone();
        return {};
    }
    return live == world ? Token{world, Generation(), World::Generation()} : Token{};
}

bool WorldGuard::Alive(const Token& token) {
    const World* live = World::Instance();
    if (!live) WorldGone();
    // The empty token has a null world, so the first test fails it before any generation is
    // compared.
    return token.world && live == token.world && token.generation == Generation() &&
           token.worldGeneration == World::Generation();
}

World* WorldGuard::WorldOf(const Block& block) {
    Chunk* chunk = block.GetChunk();
    if (!chunk) return nullptr;
    // The chunk outlives its world: compare addresses before touching the world.
    World* live = World::Instance();
    return live && &chunk->GetWorld() == live ? live : nullptr;
}

engine::Routine WorldGuard::UntilLightingIdle() {
    while (World::LightningRunning()) co_await engine::NextFrame{};
}

}  // namespace vg
