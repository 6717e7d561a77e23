/*
 * Loads a model file into a list of meshes and hands textures to them. The parser serves to check
 * the file and count its shapes; the geometry is not kept. Textures named by file go through the
 * shared texture cache.
 */
#include "engine/nodes/Sprite3D.h"

#include <tiny_obj_loader.h>

#include "engine/base/Log.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"

namespace eng {

Mesh* Mesh::create() { return make<Mesh>(); }

void Mesh::setTexture(Texture2D* texture) {
    // Ignoring null is what lets a failed load in the overload below keep the old texture.
    if (texture) _texture = texture;
}

void Mesh::setTexture(const std::string& file) { setTexture(TextureCache::getInstance().addImage(file)); }

Sprite3D* Sprite3D::create() { return make<Sprite3D>(); }

Sprite3D* Sprite3D::create(const std::string& modelFile) {
    Sprite3D* sprite = create();
    return sprite->initWithFile(modelFile) ? sprite : nullptr;
}

bool Sprite3D::initWithFile(const std::string& modelFile) {
    // Tested first so that a missing model is one log line, ours.
    const FileUtils& files = FileUtils::getInstance();
    const std::string text = files.isFileExist(modelFile) ? files.getStringFromFile(modelFile) : "";
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    tinyobj::ObjReader reader;
    // Materials are not read: the app gives every model its texture itself.
    if (text.empty() || !reader.ParseFromString(text, "", config) || reader.GetShapes().empty()) {
        // The parser's error is empty when the file was missing or empty, and then the colon is
        // left out too.
        log("Sprite3D: cannot read the model %s%s%s", modelFile.c_str(), reader.Error().empty() ? "" : ": ",
            reader.Error().c_str());
        return false;
    }
    std::vector<RefPtr<Mesh>> meshes;
    // New meshes have no texture, so one set before loading does not carry over and must be set
    // again.
    for (size_t i = 0; i < reader.GetShapes().size(); ++i) meshes.emplace_back(Mesh::create());
    // Meshes and path are replaced only after the model has been accepted, so a refused file
    // leaves both as they were.
    _meshes = std::move(meshes);
    _modelPath = modelFile;
    return true;
}

void Sprite3D::setTexture(Texture2D* texture) {
    // Reaches only the meshes present now; before a model is loaded this does nothing.
    for (const auto& mesh : _meshes) mesh->setTexture(texture);
}

void Sprite3D::setTexture(const std::string& file) { setTexture(TextureCache::getInstance().addImage(file)); }

Texture2D* Sprite3D::getTexture() const { return _meshes.empty() ? nullptr : _meshes.front()->getTexture(); }

}  // namespace eng
