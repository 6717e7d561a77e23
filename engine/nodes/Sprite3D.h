#pragma once
// A 3D model as the scene graph knows it: its meshes (one per object or group of a
// Wavefront OBJ file), each with a texture. Nothing is drawn; the textures are what the
// app and its tests can see.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

class Mesh : public Ref {
public:
    static Mesh* create();

    // Null is ignored.
    void setTexture(Texture2D* texture);
    // Through the texture cache; a picture that cannot be loaded leaves the texture as it was.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return _texture.get(); }

private:
    friend class Making;
    Mesh() = default;

    RefPtr<Texture2D> _texture;
};

class Sprite3D : public Node {
public:
    static Sprite3D* create();
    // Null (one log line) when the model cannot be read.
    static Sprite3D* create(const std::string& modelFile);
    // False (one log line), and nothing changes, when the model cannot be read.
    bool initWithFile(const std::string& modelFile);

    const std::string& getModelPath() const { return _modelPath; }
    Mesh* getMeshByIndex(size_t index) const { return index < _meshes.size() ? _meshes[index].get() : nullptr; }

    // Every mesh takes the texture.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    // The first mesh's texture.
    Texture2D* getTexture() const;

private:
    std::string _modelPath;
    std::vector<RefPtr<Mesh>> _meshes;
};

}  // namespace eng
