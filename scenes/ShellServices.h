#pragma once
// Connects the shell to the layers above it: scene bundles through the asset bundle manager,
// window templates through the "windows" bundle, texts through localisation, UI sounds (the
// notification permission question's too) through the audio manager and save deletion through
// the world's save files.

namespace vg {

struct ShellServices {
    static void Install();
    static void Uninstall();
};

}  // namespace vg
