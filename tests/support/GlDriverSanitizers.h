#pragma once
// Mesa's software GL driver keeps allocations for the life of the process and is unloaded
// before the leak checker runs, which then cannot name it. Pinning the driver's libraries once a
// context exists keeps their names, so the suppressions (GlDriverSanitizers.cpp, linked into
// every test) match them and nothing else.

namespace vgtest {

void KeepGlDriverLoaded();

}  // namespace vgtest
