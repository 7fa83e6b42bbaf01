/*
 * Places the expansion of one macro from the included header into this program.
 */
#include "tests/engine/render/GlDriverSanitizers.h"

ENGINETEST_GL_DRIVER_SANITIZER_SUPPRESSIONS
