/*
 * Writes the game's state out as one text and hashes that text. Of appends the preferences, the
 * scene name and then a line for each object, in the order the world lists them, so a change of
 * that order changes the digest too.
 */
#include "engine/platform/StateHash.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace roomie {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr double kRounding = 1000.0;  // 3 decimals: small float noise does not change the digest

void appendRounded(std::string& out, float v) {
    double r = std::round(static_cast<double>(v) * kRounding) / kRounding;
    // For example, -0.0004 rounds to negative zero and would print as -0.000; assigning plain 0
    // drops the sign.
    if (r == 0) r = 0;  // -0.000 and 0.000 are the same pose
    char buf[48];
    std::snprintf(buf, sizeof buf, " %.3f", r);
    out += buf;
}

void appendPrefs(std::string& out, const PrefsStore& prefs) {
    for (const auto& [key, value] : prefs.values()) {  // a map: sorted by key
        out += key;
        out += '\x1f';
        // The letter keeps types apart: the integer 1 gives i1, the string 1 gives s1.
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out += "i" + std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            char buf[32];
            // Nine significant digits tell any two different floats apart, so preferences are not
            // rounded as poses are.
            std::snprintf(buf, sizeof buf, "f%.9g", static_cast<double>(*f));
            out += buf;
        } else {
            out += "s" + std::get<std::string>(value);
        }
        out += '\n';
    }
}

void appendObject(std::string& out, const SceneObject& o) {
    const Transform& t = o.transform();
    Quaternion q = glm::normalize(t.localRotation());
    if (q.w < 0) q = -q;  // q and -q are the same rotation
    out += o.path();
    out += o.activeSelf() ? " 1" : " 0";
    const Vector3 p = t.localPosition(), s = t.localScale();
    for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z}) appendRounded(out, v);
    out += '\n';
}

}  // namespace

std::uint64_t StateHash::Fnv1a(const std::string& bytes) {
    std::uint64_t h = kFnvOffset;
    // Unsigned, so that bytes from 0x80 up are not sign-extended into the upper bits of the hash.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= kFnvPrime;
    }
    return h;
}

std::string StateHash::Of(const World& world, const PrefsStore& prefs) {
    std::string text = "prefs\n";
    appendPrefs(text, prefs);
    text += "scene " + world.activeSceneName() + "\n";
    for (const SceneObject* o : world.AllObjects(true)) appendObject(text, *o);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
    return hex;
}

}  // namespace roomie
