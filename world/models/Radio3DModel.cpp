/*
 * Steps through a track list on each tap, with -1 as off, and flips the two-state pose only when
 * leaving or returning to off. With two tracks the index runs -1, 0, 1, -1.
 */
#include "world/models/Radio3DModel.h"

namespace vg {

void Radio3DModel::ChangeToNextState() {
    if (_currentBGM == -1) TwoState3DModel::ChangeToNextState();
    ++_currentBGM;
    if (_currentBGM >= int(_bgm.size())) {
        TwoState3DModel::ChangeToNextState();
        _currentBGM = -1;
    }
    UpdateBGM();
}

void Radio3DModel::ChangeToDefaultState() {
    _currentBGM = -1;
    UpdateBGM();
    TwoState3DModel::ChangeToDefaultState();
}

void Radio3DModel::UpdateBGM() {
    ModelSounds::PlayMusic(_currentBGM < 0 ? nullptr : _bgm[size_t(_currentBGM)]);
}

}  // namespace vg
