#pragma once
// The star block's model: it announces itself when the world places it and reports the first
// touch of the player.

#include "engine/physics/ITriggerListener.h"
#include "world/models/Custom3DModel.h"

namespace vg {

class EventStar3DModel : public Custom3DModel, public engine::ITriggerListener {
public:
    static constexpr const char* PlayerTag = "Player";

    void Setup(const Block& block) override;
    void Reset() override { _willBeDestroyedAlready = false; }
    void OnTriggerEnter(engine::Collider& other) override;

    bool WillBeDestroyedAlready() const { return _willBeDestroyedAlready; }

private:
    bool _willBeDestroyedAlready = false;
};

}  // namespace vg
