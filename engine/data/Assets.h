#pragma once
// Loading assets by path. Each asset type registers one loader; paths are relative to the asset
// folders (the source assets and the ones generated at build time) and may leave out the file
// extension when the loader lists the extensions it tries. Loaded assets are cached by path.
// Files that cost their decoding (sounds, pictures) can be decoded ahead on worker threads
// (Prefetch); Load then takes the result, so what it returns and its errors stay the same.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/Asset.h"

namespace roomie {

class Assets {
public:
    // Reads the file at `file` (an existing, resolved path) or returns null with an error.
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string& error)>;

    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        RegisterLoader(std::type_index(typeid(T)), std::move(extensions), std::move(loader));
    }

    // A loader in two steps. `decode` reads and decodes the file touching nothing shared, so it may
    // run on a worker thread; `make` turns what it made into the asset on the main thread.
    using Decoded = std::shared_ptr<void>;
    using Decoder = std::function<Decoded(const std::filesystem::path& file, std::string& error)>;
    using Maker = std::function<std::shared_ptr<Asset>(Decoded decoded, std::string& error)>;
    static void RegisterDecoder(std::type_index type, std::vector<std::string> extensions, Decoder decode, Maker make);
    template <class T>
    static void RegisterDecoder(std::vector<std::string> extensions, Decoder decode, Maker make) {
        RegisterDecoder(std::type_index(typeid(T)), std::move(extensions), std::move(decode), std::move(make));
    }

    // Starts decoding on worker threads the files that `paths` name for two-step loaders, unless they
    // are loaded or under way. Strings that name no such file are passed over, so callers may hand
    // in any strings that might be asset paths.
    static void Prefetch(const std::vector<std::string>& paths);
    // Forgets the decodes that no Load took (a prefetched path no one loaded), freeing their results.
    static void DropPrefetched();

    // Asset folders, searched in order. The defaults are the source and generated folders.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // The file a path names, or empty when none exists. Paths that climb out of the asset folders
    // ("..", absolute paths) name nothing.
    static std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions = {});

    static std::shared_ptr<Asset> Load(std::type_index type, const std::string& path, std::string& error);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, std::string& error) {
        return std::dynamic_pointer_cast<T>(Load(std::type_index(typeid(T)), path, error));
    }
    // Loads or returns null, logging nothing (resource lookups that may miss, e.g. "Sounds/x").
    template <class T>
    static std::shared_ptr<T> TryLoad(const std::string& path) {
        std::string ignored;
        return Load<T>(path, ignored);
    }
    static void ClearCache();
};

}  // namespace roomie
