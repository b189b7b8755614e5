/*
 * Builds one JSON state from a scene and walks two such states to find where they first part. The
 * sections come from GameBindings, taken while the scene is active; entries tied to the folder or
 * the app bridge are then removed, so that runs in different places can be compared. The
 * comparison is recursive and stops at its first difference.
 */
#include "console/ReplayState.h"

#include "console/GameBindings.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace drift {

using nlohmann::json;

json ReplayState::Of(Scene& scene) {
    OperationRegistry operations;
    SnapshotRegistry snapshots;
    GameBindings::Register(operations, snapshots);
    // Section callbacks find their objects through Scene::Active(), so the scene must be active
    // before Snapshot runs.
    Scene::ActiveScope active(scene);
    json state = snapshots.Snapshot();
    state["frame"] = scene.time().frameCount;
    if (scene.services().trustedClock) state["clock"] = scene.services().trustedClock->Now().ToString();
    if (state.contains("save") && state["save"].is_object()) state["save"].erase("loadedFrom");
    // The links a test's app bridge kept: the window's own bridge opens them and keeps none.
    if (state.contains("options") && state["options"].is_object()) state["options"].erase("browserOpened");
    return state;
}

namespace {

std::string Short(const json& v) {
    std::string s = v.dump();
    return s.size() > 200 ? s.substr(0, 200) + "..." : s;
}

// Recurses with the path grown by one key or index: {"a":[1,2]} against {"a":[1,3]} gives "/a/1:
// expected 2, got 3".
std::string Diff(const json& a, const json& b, const std::string& path) {
    // The JSON library gives integers and floats different types though 1 equals 1.0, so two
    // numbers go on to the value comparison.
    if (a.type() != b.type() && !(a.is_number() && b.is_number()))
        return (path.empty() ? "/" : path) + ": expected " + Short(a) + ", got " + Short(b);
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) return path + "/" + it.key() + ": expected " + Short(it.value()) + ", missing";
            if (std::string d = Diff(it.value(), b.at(it.key()), path + "/" + it.key()); !d.empty()) return d;
        }
        for (auto it = b.begin(); it != b.end(); ++it)
            if (!a.contains(it.key())) return path + "/" + it.key() + ": not expected, got " + Short(it.value());
        return "";
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (std::string d = Diff(a[i], b[i], path + "/" + std::to_string(i)); !d.empty()) return d;
        // Shared entries are compared first, so a changed entry is reported ahead of a differing
        // length.
        if (a.size() != b.size())
            return path + ": expected " + std::to_string(a.size()) + " entries, got " + std::to_string(b.size());
        return "";
    }
    if (a != b) return (path.empty() ? "/" : path) + ": expected " + Short(a) + ", got " + Short(b);
    return "";
}

}  // namespace

std::string ReplayState::FirstDifference(const json& expected, const json& got) { return Diff(expected, got, ""); }

}  // namespace drift
