#pragma once
// A radio: taps cycle off, track 1 ... track n, off; a track plays as the background music,
// off brings back the map's own music.

#include <memory>
#include <vector>

#include "world/models/TwoState3DModel.h"

namespace vg {

class Radio3DModel : public TwoState3DModel {
public:
    // Configured.
    std::vector<std::shared_ptr<engine::AudioClip>> _bgm;

    int CurrentBGM() const { return _currentBGM; }

    void ChangeToNextState() override;
    void ChangeToDefaultState() override;

private:
    void UpdateBGM();
    int _currentBGM = -1;
};

}  // namespace vg
