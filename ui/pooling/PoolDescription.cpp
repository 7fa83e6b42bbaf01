#include "ui/pooling/PoolDescription.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "ui/extensions/TransformUtils.h"
#include "ui/pooling/DynamicObjectPool.h"

namespace vg {

void PoolDescription::Initialize(DynamicObjectPool& owner) {
    Owner = &owner;
    Pool.assign(static_cast<size_t>(std::max(_poolSize, 0)), {});
    owner.StartRoutine(Fill(), "PoolDescription.Fill " + _template);
}

engine::Routine PoolDescription::Fill() {
    // The size is re-read on every pass: GrowUp may add slots while this runs.
    for (int i = 0; i < _poolSize && i < static_cast<int>(Pool.size()); ++i) {
        // GrowUp fills its slot at once; never replace a copy that may be lent out.
        if (!Pool[static_cast<size_t>(i)]) Pool[static_cast<size_t>(i)] = Instantiate(i);
        // Pools sized in fives are the big ones: spread them over frames.
        if (_poolSize % 5 == 0) co_await engine::NextFrame{};
    }
}

engine::Entity* PoolDescription::Instantiate(int slot) {
    engine::Entity* copy = engine::Runtime::Get().Instantiate(_template);
    if (!copy) return nullptr;
    if (Owner) TransformUtils::SetParentAndKeepScale(copy->GetTransform(), &Owner->GetTransform());
    copy->SetActive(false);
    copy->SetName(fmt::format("{} {:04d}", copy->GetName(), slot));
    return copy;
}

void PoolDescription::GrowUp() {
    int oldSize = static_cast<int>(Pool.size());
    Pool.emplace_back();
    _poolSize = oldSize + 1;
    Pool.back() = Instantiate(oldSize);
}

int PoolDescription::FilledCount() const {
    int n = 0;
    for (auto& slot : Pool)
        if (slot) ++n;
    return n;
}

engine::Entity* PoolDescription::Create(const engine::Vector3& position) {
    if (!Owner) return nullptr;
    while (Owner->frame >= DenyUntilFrame) {
        size_t count = Pool.size();
        for (size_t k = 0; k < count; ++k) {
            size_t slot = (k + static_cast<size_t>(Iterator)) % count;
            engine::Entity* copy = Pool[slot].Get();
            if (!copy || copy->ActiveSelf()) continue;
            copy->GetTransform().SetPosition(position);
            copy->SetActive(true);
            Iterator = static_cast<int>((slot + 1) % count);
            return copy;
        }
        if (!_growable) {
            // Spare a full fixed pool from being scanned every frame.
            DenyUntilFrame = Owner->frame + DynamicObjectPool::kDenyFrames;
            return nullptr;
        }
        GrowUp();
        // A template that cannot be built would grow the pool forever.
        if (!Pool.back()) return nullptr;
    }
    return nullptr;
}

}  // namespace vg
