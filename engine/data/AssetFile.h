#pragma once
// Helpers for loaders of assets written as JSON files (materials, sprites, animation).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/data/Assets.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

class AssetFile {
public:
    // The path of a resolved file relative to the asset folder holding it ("Textures/eyes.png").
    static std::string RelativePath(const std::filesystem::path& file);
    // Parses a JSON file; false with the parser's reason.
    static bool ReadJson(const std::filesystem::path& file, Json& out, std::string& error);

    // A record's fields from a JSON object file. References to scene objects are not allowed here.
    template <class T>
    static std::shared_ptr<T> ReadRecord(const std::filesystem::path& file, std::string& error) {
        Json j;
        if (!ReadJson(file, j, error)) return nullptr;
        if (!j.is_object()) {
            error = "expected an object of fields";
            return nullptr;
        }
        std::shared_ptr<T> made;
        try {
            // The same reading as an asset written in place in scene data.
            FieldCodec<std::shared_ptr<T>>::FromJson(j, made, NoObjects());
        } catch (const ReflectError& e) {
            error = e.what();
            return nullptr;
        }
        return made;
    }

private:
    class NoObjects : public RefResolver {
    public:
        SceneObject* ResolveObject(const Json&, std::string& error) const override {
            error = "an asset file cannot refer to scene objects";
            return nullptr;
        }
    };
};

}  // namespace roomie
