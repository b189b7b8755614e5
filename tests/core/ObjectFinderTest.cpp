/*
 * Checks which components a search by type returns and in what order, including a search for an
 * interface that is not itself a component type. Numbered markers are placed in small scenes, and
 * the numbers found show the order of the walk.
 */
#include "core/ObjectFinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ISaveLoad.h"

namespace drift {
namespace {

class Marker : public Component, public ISaveLoad {
public:
    explicit Marker(int id) : id(id) {}
    void Save(SaveDictionary&) override {}
    void Load(SaveDataWrapper) override {}
    void LoadDefault() override {}
    int id;
};
class Plain : public Component {};

// The cast is valid because Marker is the one ISaveLoad implementer in these scenes; another would
// need dynamic_cast.
std::vector<int> Ids(const std::vector<ISaveLoad*>& found) {
    std::vector<int> ids;
    for (ISaveLoad* f : found) ids.push_back(static_cast<Marker*>(f)->id);
    return ids;
}

TEST(ObjectFinder, FindsInterfaceImplementersRootByRootDepthFirstInactiveIncluded) {
    Scene scene;
    scene.CreateObject("Empty")->AddComponent<Plain>();
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<Marker>(1);
    GameObject* hidden = a->CreateChild("Hidden");
    hidden->SetActive(false);
    // Numbered 2 ahead of the sibling's 3: the walk finishes a whole branch before it moves on,
    // even when the branch is inactive.
    hidden->CreateChild("Deep")->AddComponent<Marker>(2);
    a->CreateChild("Sibling")->AddComponent<Marker>(3);
    GameObject* off = scene.CreateObject("OffRoot");
    off->AddComponent<Marker>(4);
    off->SetActive(false);

    EXPECT_EQ(Ids(ObjectFinder::FindAllObjectsOfType<ISaveLoad>()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(static_cast<Marker*>(ObjectFinder::FindObjectOfType<ISaveLoad>())->id, 1);
    EXPECT_EQ(ObjectFinder::FindAllObjectsOfType<Plain>().size(), 1u);
}

TEST(ObjectFinder, SearchesTheActiveSceneOnlyAndSkipsDestroyedObjects) {
    Scene first;
    first.CreateObject("A")->AddComponent<Marker>(1);
    Scene second;  // becomes the active scene
    GameObject* gone = second.CreateObject("B");
    gone->AddComponent<Marker>(2);
    EXPECT_EQ(Ids(ObjectFinder::FindAllObjectsOfType<ISaveLoad>()), (std::vector<int>{2}));
    second.Destroy(gone);
    second.Step(1 / 60.f);
    EXPECT_EQ(ObjectFinder::FindObjectOfType<Marker>(), nullptr);
    {
        // Makes the older scene active for this block, and its marker is found again.
        Scene::ActiveScope scope(first);
        EXPECT_EQ(Ids(ObjectFinder::FindAllObjectsOfType<ISaveLoad>()), (std::vector<int>{1}));
    }
}

}  // namespace
}  // namespace drift
