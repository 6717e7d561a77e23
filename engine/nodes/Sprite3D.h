#pragma once
// A 3D model as the scene graph knows it: its meshes (one per object or group of a
// Wavefront OBJ file), each with its vertex and triangle counts and a texture. Nothing
// is drawn; the counts and textures are what the app and its tests can see.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

class Mesh : public Ref {
public:
    static Mesh* create(std::string name, size_t vertexCount, size_t triangleCount);

    const std::string& getName() const { return _name; }
    size_t getVertexCount() const { return _vertexCount; }
    size_t getTriangleCount() const { return _triangleCount; }

    // Null is ignored.
    void setTexture(Texture2D* texture);
    // Through the texture cache; a picture that cannot be loaded leaves the texture as it was.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return _texture.get(); }

private:
    Mesh(std::string name, size_t vertexCount, size_t triangleCount)
        : _name(std::move(name)), _vertexCount(vertexCount), _triangleCount(triangleCount) {}

    std::string _name;
    size_t _vertexCount = 0;
    size_t _triangleCount = 0;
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
    size_t getMeshCount() const { return _meshes.size(); }
    Mesh* getMeshByIndex(size_t index) const { return index < _meshes.size() ? _meshes[index].get() : nullptr; }
    Mesh* getMeshByName(const std::string& name) const;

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
