#pragma once
// The scene: root objects in order, the frame loop, time, randomness, input, log, services, routines,
// and the per-scene home of every single instance and every "static" event of the game. Nothing of the
// game lives outside a scene, so tests build independent scenes side by side.
//
// Frame order (Step): input is already set; Start for components that have not started, then Update,
// each in scene order; then routines; then the objects marked for destruction are destroyed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace drift {

struct Services;

// A recipe that builds an object subtree under a parent and returns its root.
using Prefab = std::function<GameObject*(Scene&, GameObject* parent)>;

class Scene {
public:
    explicit Scene(uint64_t seed = 12345);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that static accessors (Instance(), static events) refer to. A new scene makes itself
    // active; ActiveScope switches for a block.
    static Scene* Active();
    void MakeActive();
    class ActiveScope {
    public:
        explicit ActiveScope(Scene& s) : previous_(Active()) { s.MakeActive(); }
        ~ActiveScope();
    private:
        Scene* previous_;
    };

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // A root named by the first part of path, then its descendants ("Canvas/Shop/Title").
    GameObject* Find(std::string_view path) const;
    // Runs fn with Awake/OnEnable held back, then wakes everything fn created in scene order, so a
    // recipe can wire its fields before any component runs.
    void Build(const std::function<void()>& fn);
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // Deferred to the end of the frame (or the next Step when called outside one).
    void Destroy(GameObject* obj);
    void DestroyImmediate(GameObject* obj);
    bool building() const { return buildDepth_ > 0; }

    // Frame loop.
    void Step(float dt) { Step(dt, dt); }
    void Step(float dt, float realDt);
    // Runs whole 1/60 s frames for the given game seconds; returns the frames run.
    int Advance(double seconds, float frameDt = 1.0f / 60.0f);
    // Application pause (to background) and resume; quit.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void Quit();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Services& services() { return *services_; }
    void SetServices(std::unique_ptr<Services> s);
    RoutineScheduler& routines() { return routines_; }

    // Single instances: the registered one when alive, else the first found by scene search.
    template <typename T>
    T* Instance() {
        Component*& slot = InstanceSlot(typeid(T));
        if (slot && !slot->destroyed()) return static_cast<T*>(slot);
        T* found = FindObjectOfType<T>();
        if (found) slot = found;
        return found;
    }
    template <typename T>
    T* StoredInstance() const {
        auto it = instances_.find(typeid(T));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <typename T>
    void SetInstance(T* t) { instances_[typeid(T)] = t; }

    // Per-scene storage for a class's "static" fields and events, created on first use.
    template <typename T>
    T& Statics() {
        const std::type_info* key = &typeid(T);
        if (auto hit = staticsByAddress_.find(key); hit != staticsByAddress_.end()) return *static_cast<T*>(hit->second);
        auto it = statics_.find(typeid(T));
        if (it == statics_.end()) it = statics_.emplace(typeid(T), std::make_shared<T>()).first;
        staticsByAddress_.emplace(key, it->second.get());
        return *static_cast<T*>(it->second.get());
    }

    // Scene search, inactive objects included, root by root in order, each subtree depth first.
    template <typename T>
    T* FindObjectOfType() const {
        for (auto& r : roots_)
            if (!r->destroyed())
                if (T* t = r->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAllObjectsOfType() const {
        std::vector<T*> out;
        for (auto& r : roots_)
            if (!r->destroyed()) r->GetComponentsInChildren<T>(out, true);
        return out;
    }
    // Only objects active in the hierarchy.
    template <typename T>
    std::vector<T*> FindActiveObjectsOfType() const {
        std::vector<T*> out;
        for (auto& r : roots_)
            if (!r->destroyed()) r->GetComponentsInChildren<T>(out, false);
        return out;
    }

    // Engine internals used by GameObject and Component. MarkHierarchyChanged: objects or components
    // were added, removed or reordered; MarkActivationChanged: an object's activeInHierarchy changed.
    void MarkHierarchyChanged() {
        ++structureVersion_;
        ++hierarchyVersion_;
    }
    void MarkActivationChanged() { ++hierarchyVersion_; }
    void WakeComponent(Component* c);
    void SendActivation(GameObject* obj);    // object became active in hierarchy
    void SendDeactivation(GameObject* obj);  // object stopped being active in hierarchy
    void ForgetInstance(const Component* c);
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    void AdoptRoot(std::unique_ptr<GameObject> obj);
    std::vector<std::unique_ptr<GameObject>>& MutableRoots() { return roots_; }

private:
    // The instances_ entry of a type (made empty when new).
    Component*& InstanceSlot(const std::type_info& type);
    void CollectCandidates();
    void CollectUpdatables();
    void FlushDestroyed();
    void DestroyTree(GameObject* obj);
    void ForEachComponent(const std::function<void(Component*)>& fn);

    // Lookups by type run many times a frame. The maps are keyed by type_index, whose hash reads the
    // type's whole name; the ...ByAddress maps remember each answer by the address of the type's
    // type_info, which is cheap to hash. Entries of both maps are never removed, so what they point
    // at stays valid for the scene's life.
    std::unordered_map<std::type_index, std::shared_ptr<void>> statics_;
    std::unordered_map<const std::type_info*, void*> staticsByAddress_;
    std::unordered_map<const std::type_info*, Component**> instancesByAddress_;
    std::unique_ptr<Services> services_;
    Time time_;
    Random random_;
    Input input_;
    Log log_;
    RoutineScheduler routines_;
    std::unordered_map<std::type_index, Component*> instances_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> toDestroy_;
    // The frame loop's lists. candidates_: every object's components in scene order (depth first),
    // less those that are started and have no Update of their own, rebuilt when the structure
    // changes. updatables_: the candidates on objects active in the hierarchy, refiltered when any
    // activation or the structure changes. Filtering a flat list keeps the scene order of a full walk
    // of the active tree at a fraction of its cost, since lasers and cargo ships switch on and off
    // nearly every frame of a busy field.
    std::vector<Component*> candidates_;
    std::vector<Component*> updatables_;
    // Of updatables_, those not started yet and enabled: the frame's Start pass visits the list only
    // while there are some. Enabling an unstarted component marks an activation change, so the list
    // is counted again.
    size_t pendingStarts_ = 0;
    uint64_t structureVersion_ = 1;
    uint64_t candidatesVersion_ = 0;
    uint64_t hierarchyVersion_ = 1;
    uint64_t collectedVersion_ = 0;
    int buildDepth_ = 0;
    std::vector<Component*> pendingWake_;
    std::vector<std::vector<Component*>*> wakeBatches_;  // the batches Build is waking, innermost last
    bool paused_ = false;
    bool tearingDown_ = false;
};

}  // namespace drift
