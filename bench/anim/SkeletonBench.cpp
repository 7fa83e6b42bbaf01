// Finding bones and slots by name on a posed skeleton (a map), beside a search from the front of
// the skeleton data's list (the baseline), for skeletons of 16 to 1024 bones.
// Run: build/<dir>/bench/anim/bench_anim

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton/Skeleton.h"

namespace {

using namespace engine::skeleton;

std::shared_ptr<SkeletonData> Chain(int bones) {
    auto data = std::make_shared<SkeletonData>();
    for (int i = 0; i < bones; ++i) {
        data->bones.push_back({.name = "bone_" + std::to_string(i), .parent = i - 1});
        data->slots.push_back({.name = "slot_" + std::to_string(i), .bone = i});
    }
    return data;
}

// Every name once per iteration, the last ones (the far end of a list) included.
std::vector<std::string> Names(int bones) {
    std::vector<std::string> names;
    for (int i = 0; i < bones; ++i) names.push_back("bone_" + std::to_string(i));
    return names;
}

void BM_FindBoneBySearch(benchmark::State& state) {
    auto data = Chain(int(state.range(0)));
    auto names = Names(int(state.range(0)));
    for (auto _ : state)
        for (const auto& n : names) benchmark::DoNotOptimize(data->FindBoneIndex(n));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FindBoneByMap(benchmark::State& state) {
    Skeleton skeleton(Chain(int(state.range(0))));
    auto names = Names(int(state.range(0)));
    for (auto _ : state)
        for (const auto& n : names) benchmark::DoNotOptimize(skeleton.FindBone(n));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FindBoneBySearch)->Arg(16)->Arg(128)->Arg(1024);
BENCHMARK(BM_FindBoneByMap)->Arg(16)->Arg(128)->Arg(1024);
BENCHMARK_MAIN();
