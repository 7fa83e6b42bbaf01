/*
 * Renders the store's product images in three passes that share one folder and one error string:
 * characters, tools, then block packs. Characters and tools take their triangles from GameModels,
 * while a pack's triangles are built from the block tiles the catalogue's offers lead to. They all
 * meet in WritePicture, which fits, draws, outlines and saves. The first failure fills the error
 * and ends the run, leaving the pictures already written in place.
 */
#include "tools/content_gen/StorePictures.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "gameplay/tools/ToolContent.h"
#include "world/BlockTypes.h"
#include "world/data/BlockTypeNames.h"

namespace content {

namespace {

const Rgba kRim{40, 44, 60, 255};

// The caller's view supplies the angles, and Fit turns it into the view that is drawn, so the
// subject fills the square whatever the model's size. The outline has to follow Draw, because it
// goes round what is already on the canvas.
bool WritePicture(const std::string& path, const ModelTriangles& triangles, ModelView view, std::string& error) {
    Canvas picture(StorePictures::Size, StorePictures::Size);
    view = ModelPicture::Fit(triangles, view, picture.Width(), picture.Height(), 0.07f);
    ModelPicture::Draw(picture, triangles, view, 4);
    ModelPicture::Outline(picture, kRim);
    if (!picture.WritePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The pack's blocks as a cube of two by two by two, the blocks taking turns so that every one
// shows on the faces that face the viewer.
ModelTriangles PackCube(const std::vector<std::array<const Canvas*, 6>>& blocks) {
    // The index is taken modulo the number of blocks, so the list must not be empty; Write checks
    // that first. With three blocks, the cube at x 1, y 0, z 1 gets 1 + 2 = 3, which wraps to
    // block 0.
    ModelTriangles triangles;
    for (int y = 0; y < 2; ++y)
        for (int z = 0; z < 2; ++z)
            for (int x = 0; x < 2; ++x) {
                const size_t block = size_t(x + 2 * z + 3 * y) % blocks.size();
                ModelPicture::AddBlock(triangles, {float(x) - 0.5f, float(y) - 0.5f, float(z) - 0.5f}, glm::vec3(1),
                                       blocks[block]);
            }
    return triangles;
}

}  // namespace

bool StorePictures::Write(const std::string& folder, const std::string& catalogue, GameModels& models,
                          const BlockCatalog& blocks, std::string& error) {
    std::filesystem::create_directories(folder);
    for (const auto& [id, modelTemplate] : models.Characters()) {
        const ModelTriangles model = models.Of(modelTemplate);
        if (model.empty()) {
            error = "the character " + id + " has no model " + modelTemplate;
            return false;
        }
        // From the front, a little from the right and above: the face and one side show.
        if (!WritePicture(folder + "/" + PictureName(id), model, ModelView{-25, 12, 1, {}, {}}, error)) return false;
    }

    for (const auto& tool : vg::ToolContent::Products()) {
        const std::string modelTemplate = vg::ToolContent::ThirdPersonModel(tool.kind);
        const ModelTriangles model = models.Of(modelTemplate);
        if (model.empty()) {
            error = std::string("the tool ") + tool.id + " has no model " + modelTemplate;
            return false;
        }
        // Turned so that its length shows, from a little above.
        if (!WritePicture(folder + "/" + PictureName(tool.id), model, ModelView{-55, 25, 1, {}, {}}, error)) return false;
    }

    // Only kinds that IsPremiumBlock accepts go into the "Store" output.
    if (!blocks.WriteAs(
            folder, "Store", [](uint8_t type) { return vg::BlockTypes::IsPremiumBlock(vg::BlockType(type)); }, error))
        return false;

    nlohmann::json data;
    try {
        std::ifstream in(catalogue);
        // A catalogue that cannot be opened needs no check of its own: parsing the empty stream
        // throws, and the handler reports it like malformed JSON.
        data = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        error = "cannot read the catalogue " + catalogue + ": " + e.what();
        return false;
    }
    for (const auto& packId : data["itemBoard"]["blockPacks"]) {
        std::vector<std::array<const Canvas*, 6>> faces;
        for (const auto& offer : data["offers"])
            if (offer["id"] == packId)
                for (const auto& item : offer["items"]) {
                    const auto type = vg::BlockTypeNames::Parse(item["id"].get<std::string>());
                    // Offers may hold other goods, so items that are not blocks, or whose name
                    // does not parse to a block type, are passed over without failing the pack.
                    if (item["type"] != "BLOCK" || !type) continue;
                    const auto tiles = blocks.FaceTiles(uint8_t(*type));
                    // A null first face marks a kind without tiles; only a pack left with no
                    // drawable block at all is an error.
                    if (tiles[0]) faces.push_back(tiles);
                }
        if (faces.empty()) {
            error = "the pack " + packId.get<std::string>() + " has no blocks the theme draws";
            return false;
        }
        if (!WritePicture(folder + "/" + PictureName(packId.get<std::string>()), PackCube(faces),
                          ModelView{-35, 28, 1, {}, {}}, error))
            return false;
    }
    return true;
}

}  // namespace content
