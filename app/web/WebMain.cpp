// roomie in a browser page. The page's address takes a few of the command line's settings
// (?scene=Game2&seed=7&ads=off&mic=0); ?console=1 turns on the page's console bridge (docs/web.md).
// The saves folder is read back from IndexedDB before the engine opens the store and the browser
// is asked whether it has a microphone; then the browser drives the frames.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "engine/console/Console.h"
#include "engine/platform/Engine.h"
#include "engine/platform/web/WebLoop.h"
#include "engine/platform/web/WebPage.h"
#include "engine/platform/web/WebWindow.h"

namespace roomie {
namespace {

constexpr const char* kDataDir = "/data";   // mounted over IndexedDB

std::unique_ptr<Engine> gEngine;
std::unique_ptr<Console> gConsole;

// A scene name from the address reaches the asset folders: letters, digits and '_' only.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (const unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// The command line the address asks for; false (with the reason) when it asks for a scene name
// that cannot be one.
bool argumentsFromAddress(bool microphone, std::vector<std::string>& args, std::string& error) {
    args = {"--data-dir", kDataDir};
    const std::string scene = WebPage::QueryParameter("scene");
    if (!scene.empty()) {
        if (!plainName(scene)) {
            error = "there is no scene '" + scene + "'";
            return false;
        }
        args.insert(args.end(), {"--scene", scene});
    }
    for (const char* flag : {"seed", "ads"}) {
        const std::string value = WebPage::QueryParameter(flag);
        if (!value.empty()) args.insert(args.end(), {std::string("--") + flag, value});
    }
    // A browser without a microphone gets none, so the record control says so.
    if (!microphone || WebPage::QueryParameter("mic") == "0") args.push_back("--no-mic");
    return true;
}

// Every way the start can fail ends on the page saying so (WebPage::Fail), never on a black page.
void start(bool microphone) {
    CommandLineOptions options;
    std::vector<std::string> args;
    std::string error;
    if (!argumentsFromAddress(microphone, args, error) || !CommandLine::Parse(args, options, error))
        return WebPage::Fail("address", error);
    options.engine.registerTypes = RegisterAllTypes;
    gEngine = std::make_unique<Engine>(options.engine);
    if (!gEngine->setupError().empty()) return WebPage::Fail("start", gEngine->setupError());
    std::unique_ptr<WebWindow> window = WebWindow::Open(gEngine->world(), error);
    if (!window) return WebPage::Fail("nowebgl", "cannot draw into the page: " + error);
    gEngine->SetPlatform(std::move(window));
    if (!gEngine->LoadFirstScene(error)) {
        const bool asked = !WebPage::QueryParameter("scene").empty();
        return WebPage::Fail(asked ? "address" : "start", error);
    }
    if (WebPage::QueryParameter("console") == "1") {
        gConsole = std::make_unique<Console>(*gEngine);
        WebPage::InstallConsole([](const std::string& line) {
            std::string answer = gConsole->Execute(line);
            WebLoop::Saved();   // a command may have stepped frames that committed
            return answer;
        });
    }
    WebLoop::Start(*gEngine);
}

}  // namespace
}  // namespace roomie

int main() {
    using roomie::WebPage;
    WebPage::MountPersistent(roomie::kDataDir, [] { WebPage::FindMicrophone(roomie::start); });
    return 0;
}
