#pragma once
// Three, two, one, go: shown when the event world is built; its end action starts the run.

#include <functional>
#include <string>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/CountdownWindowIntent.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace vg {

class CountdownWindowController : public TypedWindowController<CountdownWindowIntent> {
public:
    static constexpr const char* GoKey = "StarhuntGoKey";

    // Configured.
    engine::Ref<engine::Text> _countText;
    std::string _countSoundIdPrefix = "Countdown";
    std::string _goSoundId = "CountdownGo";
    // Plays a sound (id, pitch) and answers how long it lasts in seconds; 0 or less when it
    // cannot be played (then it is not waited for).
    std::function<float(const std::string&, float)> _playSound;

    WindowId Id() const override { return WindowId::CountdownWindow; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    bool Finished() const { return _finished; }

private:
    engine::Routine Countdown();
    // Waits the sound's length, counting the frame time.
    engine::Routine WaitFor(float seconds);

    bool _finished = false;
};

}  // namespace vg
