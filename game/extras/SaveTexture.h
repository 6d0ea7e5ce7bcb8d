#pragma once
// Writes its texture as a PNG under the data folder's RenderOutput at start-up, under a generated
// name; nothing from outside chooses the path.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Texture;

class SaveTexture : public Behaviour {
    ROOMIE_REFLECT(SaveTexture)

    static constexpr const char* kFolderName = "/RenderOutput";
    static constexpr const char* kFilePrefix = "/R_";
    static constexpr int kNameNumbers = 100000;   // names R_0 .. R_99999

    std::shared_ptr<Texture> texture;

    void SaveTexturee();

protected:
    void Start() override { SaveTexturee(); }

private:
    // The export folder exists, is a folder, and lies inside the data folder; else logged, false.
    static bool ExportFolderReady(const std::string& dataPath, const std::string& folder);
};

}  // namespace roomie
