/*
 * Answers for the version, the identifier and the links asked for, and passes links to an opener
 * when one is set. The list of links and the opener are process-wide, so they do not belong to any
 * one World. ConsoleNode offers the same three values as a tree of nodes whose getters read them
 * at the time of the call.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetFile.h"
#include "engine/data/Assets.h"

namespace roomie {
namespace {

std::vector<std::string> gOpened;
std::function<bool(const std::string&)> gOpener;

std::string readIdentifier() {
    const std::filesystem::path file = Assets::Resolve(Application::kSettingsFile, {".json"});
    Json j;
    std::string error;
    // The order of the tests matters: the file must be read and known to be an object holding the
    // key before j is indexed. The error text is filled only when reading failed, so the warning
    // adds it only then.
    if (file.empty() || !AssetFile::ReadJson(file, j, error) || !j.is_object() || !j.contains("identifier") ||
        !j["identifier"].is_string()) {
        Log::Warning("application settings: no identifier in " + std::string(Application::kSettingsFile) +
                     ".json" + (error.empty() ? "" : " (" + error + ")"));
        return {};
    }
    return j["identifier"].get<std::string>();
}

}  // namespace

std::string Application::version() { return ROOMIE_VERSION; }

std::string Application::identifier() {
    // Read once, on the first call. A missing identifier warns once and stays empty for the rest
    // of the run, and later edits to the file are not seen.
    static const std::string id = readIdentifier();
    return id;
}

void Application::OpenURL(const std::string& url) {
    // Noted before the opener is consulted, so the list also holds links that were only logged or
    // that the device refused.
    gOpened.push_back(url);
    if (!gOpener) {
        Log::Info("link (not opened without a player's window): " + url);
        return;
    }
    Log::Info("opening link: " + url);
    if (!gOpener(url)) Log::Warning("the device could not open the link " + url);
}

void Application::Quit() {
    // Does nothing when there is no current world.
    if (World* w = World::CurrentOrNull()) w->Quit();
}

const std::vector<std::string>& Application::openedURLs() { return gOpened; }

void Application::SetURLOpener(std::function<bool(const std::string&)> opener) { gOpener = std::move(opener); }

ValueNode Application::ConsoleNode() {
    // Makes a leaf: it has a value, and asking for anything below it is an error.
    auto field = [](std::function<Json()> get) {
        ValueNode n;
        n.get = std::move(get);
        n.child = [](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
            error = "'" + seg + "' is not a part of this field";
            return std::nullopt;
        };
        return n;
    };
    ValueNode root;
    root.get = [] { return Json{{"version", version()}, {"identifier", identifier()}, {"openedURLs", gOpened}}; };
    // The helper is captured by value because this lambda outlives the call that creates it.
    root.child = [field](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        if (seg == "version") return field([] { return Json(version()); });
        if (seg == "identifier") return field([] { return Json(identifier()); });
        if (seg == "openedURLs") return field([] { return Json(gOpened); });
        error = "Application has no field '" + seg + "'";
        return std::nullopt;
    };
    return root;
}

}  // namespace roomie
