#pragma once
// What the renderer did: per-frame counts (reset at the start of every frame) and running
// totals of GPU uploads, so tests can see culling and re-upload decisions.

namespace engine {

struct RenderStats {
    // this frame
    int drawCalls = 0;
    int renderersVisible = 0;
    int renderersCulled = 0;
    int camerasRendered = 0;
    int uiCommands = 0;
    int glErrors = 0;
    int imageEffects = 0;         // image effects run
    int antiAliasingSamples = 0;  // samples per screen pixel the cameras drew with; 0: none
    // since the renderer started
    long meshUploads = 0;
    long textureUploads = 0;
    long programBuilds = 0;
    long framesRendered = 0;
};

}  // namespace engine
