#include "tools/content_gen/StoreClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/video/OggVideoWriter.h"
#include "gameplay/tools/ToolContent.h"
#include "tools/content_gen/Canvas.h"
#include "tools/content_gen/ModelPicture.h"
#include "tools/content_gen/Rng.h"

namespace content {

namespace {

using Faces = std::array<const Canvas*, 6>;

// The block kinds the clips use, by their type numbers.
constexpr uint8_t kGrass = 0, kStone = 1, kRedBricks = 6, kPlanks = 13, kCobble = 14;

// The tools are shown larger than in the hand, so they read beside whole blocks.
constexpr float kToolScale = 2.4f;

const Rgba kSkyTop{120, 190, 240, 255}, kSkyLow{200, 230, 250, 255};

// Every clip looks at the same patch of ground from the same place.
ModelView ClipView() {
    ModelView view;
    view.yawDegrees = -30;
    view.pitchDegrees = 22;
    view.pixelsPerUnit = 17;
    view.pivot = {0, 0.5f, 0};
    view.centre = {50, 30};
    return view;
}

struct Scene {
    const BlockCatalog& blocks;
    ModelTriangles triangles;
    ModelView view = ClipView();

    void Block(glm::vec3 centre, uint8_t type, float size = 1) {
        ModelPicture::AddBlock(triangles, centre, glm::vec3(size), blocks.FaceTiles(type));
    }
    void Block(glm::vec3 centre, const Faces& faces, glm::vec3 size) {
        ModelPicture::AddBlock(triangles, centre, size, faces);
    }
    // The grass the scene stands on, out past the picture's edges: blocks whose tops are at height 0.
    void Ground() {
        for (int z = -3; z <= 3; ++z)
            for (int x = -6; x <= 5; ++x) Block({float(x), -0.5f, float(z)}, kGrass);
    }
    // A tool model turned by `turn` and placed by its origin at `at`.
    void Tool(const ModelTriangles& model, glm::vec3 at, const glm::mat4& turn) {
        const glm::mat4 place = glm::translate(glm::mat4(1), at) * turn * glm::scale(glm::mat4(1), glm::vec3(kToolScale));
        const ModelTriangles moved = ModelPicture::Transformed(model, place);
        triangles.insert(triangles.end(), moved.begin(), moved.end());
    }
    Canvas Draw() const {
        Canvas c(StoreClips::Width, StoreClips::Height);
        for (int y = 0; y < c.Height(); ++y) c.Fill(0, y, c.Width(), 1, Mix(kSkyTop, kSkyLow, float(y) / float(c.Height())));
        ModelPicture::Draw(c, triangles, view, 3);
        return c;
    }
};

glm::mat4 Turn(float radians, glm::vec3 axis) {
    return glm::rotate(glm::mat4(1), radians, axis);
}

// The tile with cracks across it, deeper at each stage.
Canvas Cracked(const Canvas& tile, int stage, uint64_t seed) {
    Canvas c = tile;
    Rng rng(seed);
    for (int s = 0; s < stage; ++s) {
        float x = float(c.Width()) / 2, y = float(c.Height()) / 2;
        for (int i = 0; i < 5 + 3 * s; ++i) {
            x += rng.Range(-2.5f, 2.5f);
            y += rng.Range(-2.5f, 2.5f);
            c.Blend(int(x), int(y), Rgba{30, 20, 10, 220});
        }
    }
    return c;
}

// Small pieces of a block thrown out from `from` at frame t of their flight.
void Pieces(Scene& scene, glm::vec3 from, const Faces& faces, int t, int count, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 velocity{rng.Range(-0.25f, 0.25f), rng.Range(0.2f, 0.4f), rng.Range(-0.1f, 0.25f)};
        const float ft = float(t);
        const glm::vec3 at = from + velocity * ft - glm::vec3(0, 0.05f * ft * ft, 0);
        if (at.y > -0.2f) scene.Block(at, faces, glm::vec3(0.28f));
    }
}

// Three swings at a grass block; the third breaks it into pieces, then it grows back.
Canvas PickaxeFrame(int f, const BlockCatalog& blocks, const ModelTriangles& pickaxe) {
    Scene scene{blocks, {}, ClipView()};
    scene.Ground();
    scene.Block({1, 0.5f, 0}, kGrass);
    const Faces grass = blocks.FaceTiles(kGrass);
    const int swing = f % 8, hits = f / 8;  // a swing every 0.8 s
    const glm::vec3 target{0, 0.5f, 0};
    Canvas crackedSide = Cracked(*grass[2], hits, 7), crackedTop = Cracked(*grass[0], hits, 9);
    if (hits < 3) {
        const Faces cracked{&crackedTop, grass[1], &crackedSide, &crackedSide, &crackedSide, &crackedSide};
        scene.Block(target, cracked, glm::vec3(1));
    } else {
        const int t = f - 24;
        Pieces(scene, target, grass, t, 7, 11);
        if (t >= 3) {
            const float grown = std::min(1.0f, float(t - 2) * 0.34f);
            scene.Block({0, grown * 0.5f, 0}, grass, glm::vec3(grown));
        }
    }
    // Raised back, then brought down onto the block's top: turned about the view's depth.
    const float phase = float(swing) / 8.0f;
    const float angle = hits < 3 ? (phase < 0.6f ? 0.5f - phase * 0.5f : 0.2f - (phase - 0.6f) * 4.7f) : 0.4f;
    scene.Tool(pickaxe, {-1.05f, 0.75f, 0.2f}, Turn(angle, {0, 0, 1}));
    return scene.Draw();
}

// The drill pushes into a stone block, which is bored away, then grows back.
Canvas DrillFrame(int f, const BlockCatalog& blocks, const ModelTriangles& drill) {
    Scene scene{blocks, {}, ClipView()};
    scene.Ground();
    const Faces stone = blocks.FaceTiles(kStone);
    scene.Block({0.5f, 0.5f, -1}, kStone);
    const float eaten = f < 20 ? float(f) / 20.0f : 1.0f;
    if (f < 20) {
        scene.Block({0.5f + eaten * 0.5f, 0.5f, 0}, stone, {1 - eaten, 1, 1});
    } else if (f >= 24) {
        const float grown = std::min(1.0f, float(f - 23) * 0.2f);
        scene.Block({0.5f, grown * 0.5f, 0}, stone, glm::vec3(grown));
    }
    // Pointing its bit (+z in the hand) along +x, shaking while it bores.
    const float shake = f < 20 ? (f % 2 ? 0.03f : -0.03f) : 0.0f;
    const float tipX = -0.95f + eaten;
    scene.Tool(drill, {tipX, 0.5f + shake, 0}, Turn(1.5707963f, {0, 1, 0}));
    if (f < 20) Pieces(scene, {tipX + 1.1f, 0.5f, 0.2f}, stone, f % 4, 4, uint64_t(f / 4) + 3);
    return scene.Draw();
}

// The builder's wand waves and blocks of the theme drop one by one into a small house.
Canvas BuildFrame(int f, const BlockCatalog& blocks, const ModelTriangles& wand) {
    Scene scene{blocks, {}, ClipView()};
    // Back and up a little: the house is three blocks high.
    scene.view.pixelsPerUnit = 14;
    scene.view.pivot = {0.3f, 1.1f, -0.5f};
    scene.view.centre = {52, 32};
    scene.Ground();
    const struct {
        float x, y;
        uint8_t type;
    } places[] = {{0, 0.5f, kRedBricks},   {2, 0.5f, kRedBricks}, {0, 1.5f, kPlanks}, {2, 1.5f, kPlanks},
                  {1, 0.5f, kCobble},      {1, 1.5f, kPlanks},    {0.5f, 2.5f, kCobble}, {1.5f, 2.5f, kCobble}};
    int placed = 0;
    for (const auto& p : places) {
        const int start = placed * 3;  // one block every 0.3 s
        ++placed;
        if (f < start) break;
        const int t = f - start;
        const float drop = t >= 3 ? 0 : float(3 - t) * 0.9f;
        scene.Block({p.x - 0.5f, p.y + drop, -0.5f}, p.type);
    }
    const float wave = 0.35f * float(std::sin(double(f) * 0.6));
    scene.Tool(wand, {-2.1f, 0.4f, 0.4f}, Turn(-0.5f + wave, {0, 0, 1}));
    return scene.Draw();
}

// The TNT charge on a row of stone sparks at its fuse, flashes and blows the blocks under and
// beside it away; they grow back and a new charge drops in for the loop.
Canvas TntFrame(int f, const BlockCatalog& blocks, const ModelTriangles& tnt) {
    Scene scene{blocks, {}, ClipView()};
    scene.Ground();
    const Faces stone = blocks.FaceTiles(kStone);
    constexpr int Blast = 12;  // the frame it goes off
    for (int i = 0; i < 4; ++i) {
        const float x = float(i) - 1.5f;
        const bool blown = i == 1 || i == 2;
        if (!blown || f < Blast) {
            scene.Block({x, 0.5f, 0}, kStone);
        } else if (f >= 20) {
            const float grown = std::min(1.0f, float(f - 19) * 0.25f);
            scene.Block({x, grown * 0.5f, 0}, stone, glm::vec3(grown));
        }
    }
    const glm::vec3 charge{0, 1.0f + 0.3f * kToolScale * 0.5f, 0};
    if (f < Blast) scene.Tool(tnt, charge, glm::mat4(1));
    if (f >= Blast && f < 20) Pieces(scene, {0, 0.6f, 0}, stone, f - Blast, 10, 23);
    if (f >= 26) scene.Tool(tnt, charge + glm::vec3(0, float(29 - f) * 0.8f, 0), glm::mat4(1));
    Canvas c = scene.Draw();
    const ModelView view = ClipView();
    if (f < Blast) {
        // The fuse's spark flickers at its tip.
        const glm::vec2 fuse = ModelPicture::Project(view, charge + glm::vec3(0, 0.25f * kToolScale, 0));
        Rng rng(uint64_t(f) + 17);
        for (int i = 0; i < 4; ++i)
            c.FillCircle(fuse.x + rng.Range(-2.0f, 2.0f), fuse.y + rng.Range(-2.0f, 1.0f), 0.9f,
                         i % 2 ? Rgba{255, 220, 80, 255} : Rgba{255, 140, 40, 255});
        if (f >= 8 && f % 2 == 0)
            for (int y = 0; y < c.Height(); ++y)
                for (int x = 0; x < c.Width(); ++x) {
                    const glm::vec2 at = ModelPicture::Project(view, charge);
                    if (std::hypot(float(x) - at.x, float(y) - at.y) < 6) c.Blend(x, y, Rgba{255, 255, 255, 150});
                }
    } else if (f < 20) {
        // The blast grows and fades.
        const int t = f - Blast;
        const glm::vec2 at = ModelPicture::Project(view, charge);
        const float radius = 6.0f + float(t) * 4.0f;
        const uint8_t alpha = uint8_t(220 - t * 25);
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const float d = std::hypot(float(x) - at.x, float(y) - at.y);
                if (d < radius * 0.55f)
                    c.Blend(x, y, Rgba{255, 240, 150, alpha});
                else if (d < radius)
                    c.Blend(x, y, Rgba{250, 130, 40, alpha});
            }
    }
    return c;
}

std::vector<uint8_t> Pixels(const Canvas& c) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(c.Width() * c.Height() * 4));
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba p = c.Get(x, y);
            rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
        }
    return rgba;
}

bool WriteClip(const std::string& path, const std::function<Canvas(int)>& frame, std::string& error) {
    std::vector<std::vector<uint8_t>> frames;
    for (int f = 0; f < StoreClips::Frames; ++f) frames.push_back(Pixels(frame(f)));
    std::vector<uint8_t> bytes;
    if (!engine::OggVideoWriter::Encode(StoreClips::Width, StoreClips::Height, StoreClips::FramesPerSecond, frames,
                                        bytes, error))
        return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool StoreClips::Write(const std::string& folder, GameModels& models, const BlockCatalog& blocks, std::string& error) {
    std::filesystem::create_directories(folder);
    const struct {
        const char* file;
        const char* model;
        Canvas (*frame)(int, const BlockCatalog&, const ModelTriangles&);
    } clips[] = {{"StoreVideo_Pickaxe.bytes", vg::ToolContent::PickaxeThirdPerson, PickaxeFrame},
                 {"StoreVideo_Drill.bytes", vg::ToolContent::DrillThirdPerson, DrillFrame},
                 {"StoreVideo_Blocks.bytes", vg::ToolContent::MultiBlockThirdPerson, BuildFrame},
                 {"StoreVideo_Tnt.bytes", vg::ToolContent::TntThirdPerson, TntFrame}};
    for (const auto& clip : clips) {
        const ModelTriangles model = models.Of(clip.model);
        if (model.empty()) {
            error = std::string("the game has no model ") + clip.model;
            return false;
        }
        if (!WriteClip(
                folder + "/" + clip.file, [&](int f) { return clip.frame(f, blocks, model); }, error))
            return false;
    }
    return true;
}

}  // namespace content
