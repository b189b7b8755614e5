/*
 * Owns the object tree and drives it frame by frame. Step advances time, frees objects marked for
 * destruction, starts and updates components, runs routines, then frees what the frame marked.
 * Instantiate goes through Build, which holds back waking until the outermost build is done, so
 * Awake meets a finished hierarchy. Destroy only queues an object, and FlushDestroyed runs its
 * hooks and frees it. Two version counters tell the frame loop when its component lists are stale.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/services/Services.h"

namespace drift {

namespace {
// Per thread, so scenes stepped on different threads do not replace each other here.
thread_local Scene* g_activeScene = nullptr;
}

Scene* Scene::Active() { return g_activeScene; }
void Scene::MakeActive() { g_activeScene = this; }
Scene::ActiveScope::~ActiveScope() { g_activeScene = previous_; }

Scene::Scene(uint64_t seed)
    : services_(Services::Headless()), random_(seed), routines_(time_, log_) {
    MakeActive();
}

Scene::~Scene() {
    tearingDown_ = true;
    Scene* previous = g_activeScene;
    g_activeScene = this;
    // Routines go first, while the components that their frames may refer to still exist. The
    // scene stays active meanwhile, so destructors can reach it through Active().
    routines_.StopAllNow();
    roots_.clear();
    instancesByAddress_.clear();
    instances_.clear();
    g_activeScene = previous == this ? nullptr : previous;
}

Component*& Scene::InstanceSlot(const std::type_info& type) {
    // A quick lookup by address comes first. One type may have several type_info objects, so a
    // miss goes through type_index, which leads them all to the same slot. The cached pointers
    // need the entries of instances_ to stay in place.
    if (auto hit = instancesByAddress_.find(&type); hit != instancesByAddress_.end()) return *hit->second;
    Component*& slot = instances_[std::type_index(type)];
    instancesByAddress_.emplace(&type, &slot);
    return slot;
}

void Scene::SetServices(std::unique_ptr<Services> s) { services_ = std::move(s); }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        obj->parent_ = parent;
        // A new child starts with its parent's active state and layer.
        obj->activeInHierarchy_ = parent->activeInHierarchy_;
        obj->layer_ = parent->layer_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    MarkHierarchyChanged();
    return raw;
}

// obj must be a root. Neither this nor AdoptRoot marks the hierarchy as changed; the destroying
// callers do so afterwards.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == obj; });
    assert(it != roots_.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> obj) {
    obj->parent_ = nullptr;
    roots_.push_back(std::move(obj));
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->destroyed() || r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // A root that matches by name but lacks the rest of the path does not end the search: with
        // two roots "A", "A/B" can be found under the second.
        if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

void Scene::Build(const std::function<void()>& fn) {
    ++buildDepth_;
    fn();
    // A nested build leaves its components queued for the outermost one.
    if (--buildDepth_ > 0) return;
    // Waking may build more (a component instantiating in Awake); take the list first. An Awake may
    // also destroy objects of this batch, which DestroyTree then blanks out here.
    std::vector<Component*> pending;
    pending.swap(pendingWake_);
    struct BatchScope {
        std::vector<std::vector<Component*>*>& batches;
        ~BatchScope() { batches.pop_back(); }
    } scope{wakeBatches_};
    // Registered so that DestroyTree can reach this local list. It is a stack because an Awake may
    // run another Build; the scope object pops it even if a hook throws.
    wakeBatches_.push_back(&pending);
    for (size_t i = 0; i < pending.size(); ++i)
        if (Component* c = pending[i]) WakeComponent(c);
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    GameObject* root = nullptr;
    Build([&] { root = prefab(*this, parent); });
    return root;
}

void Scene::WakeComponent(Component* c) {
    // A component on an inactive object is not queued; SendActivation wakes it when the object
    // becomes active.
    if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) return;
    if (buildDepth_ > 0) {
        pendingWake_.push_back(c);
        return;
    }
    if (!c->awoken_) {
        // Set before the call, so waking the component again from inside its own Awake does not
        // repeat it.
        c->awoken_ = true;
        c->Awake();
    }
    // Checked only now, since Awake may have disabled the component or deactivated its object.
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Scene::SendActivation(GameObject* obj) {
    if (!obj->activeInHierarchy()) return;
    // Copy: a hook may add components or children.
    std::vector<Component*> comps;
    for (auto& c : obj->components_) comps.push_back(c.get());
    for (Component* c : comps) WakeComponent(c);
    std::vector<GameObject*> kids;
    for (auto& ch : obj->children_) kids.push_back(ch.get());
    // A child switched off itself stays inactive, and its whole subtree is skipped.
    for (GameObject* ch : kids)
        if (ch->activeSelf()) SendActivation(ch);
}

void Scene::SendDeactivation(GameObject* obj) {
    std::vector<Component*> comps;
    for (auto& c : obj->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Routines stop even for a component that was never enabled. The flag below is cleared
        // before OnDisable, so each OnEnable is paired with at most one OnDisable.
        routines_.StopAll(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    std::vector<GameObject*> kids;
    for (auto& ch : obj->children_) kids.push_back(ch.get());
    for (GameObject* ch : kids) SendDeactivation(ch);
}

void Scene::ForgetInstance(const Component* c) {
    // Entries are nulled, not erased, because instancesByAddress_ holds pointers to them.
    for (auto& [type, inst] : instances_)
        if (inst == c) inst = nullptr;
}

// Only queues the object, once however often it is called; it stays in the tree until the next
// flush.
void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    if (std::find(toDestroy_.begin(), toDestroy_.end(), obj) == toDestroy_.end()) toDestroy_.push_back(obj);
}

// Runs the hooks, children before parents, and sets the destroyed flags, but frees nothing: the
// callers detach and release the tree. OnDestroy goes only to components that had their Awake.
void Scene::DestroyTree(GameObject* obj) {
    for (auto& ch : obj->children_) DestroyTree(ch.get());
    for (auto& c : obj->components_) {
        if (c->destroyed_) continue;
        routines_.StopAll(c.get());
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        ForgetInstance(c.get());
        // Destroyed inside a Build before it woke: it must not be woken once freed.
        std::erase(pendingWake_, c.get());
        // Nulled in place, so the index loop in Build keeps its position.
        for (std::vector<Component*>* batch : wakeBatches_) std::replace(batch->begin(), batch->end(), c.get(), (Component*)nullptr);
    }
    obj->destroyed_ = true;
}

void Scene::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    if (!obj->destroyed_) DestroyTree(obj);
    // A pending Destroy of this object is dropped, as the pointer is about to dangle.
    std::erase(toDestroy_, obj);
    if (obj->parent_)
        obj->parent_->DetachChild(obj).reset();
    else
        DetachRoot(obj).reset();
    MarkHierarchyChanged();
}

void Scene::FlushDestroyed() {
    // Hooks may mark further objects. They land in the emptied toDestroy_ and are handled by
    // another round.
    while (!toDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(toDestroy_);
        for (GameObject* g : batch)
            if (!g->destroyed_) DestroyTree(g);
        // A batch entry may sit inside another entry's subtree: remove outermost first.
        for (GameObject* g : batch) {
            bool insideOther = false;
            for (GameObject* a = g->parent_; a && !insideOther; a = a->parent_)
                insideOther = std::find(batch.begin(), batch.end(), a) != batch.end();
            if (insideOther) continue;
            if (g->parent_)
                g->parent_->DetachChild(g).reset();
            else
                DetachRoot(g).reset();
        }
        MarkHierarchyChanged();
    }
}

void Scene::CollectCandidates() {
    candidates_.clear();
    std::vector<GameObject*> stack;
    // Pushed in reverse, so that the stack hands out roots, and children below, in their own
    // order.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->destroyed()) continue;
        // Components on inactive objects are kept too, so a mere change of activation needs no new
        // walk.
        for (auto& c : g->components_)
            if (!(c->started_ && c->noUpdate_)) candidates_.push_back(c.get());
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    candidatesVersion_ = structureVersion_;
    // Marks the filtered list as stale, provided hierarchyVersion_ is not 0.
    collectedVersion_ = 0;
}

// The components the frame visits: those on objects active in the hierarchy, in scene order, as a
// depth-first walk of the active tree would list them. A started component whose Update turned out
// to be the base one needs nothing more from the frame loop and leaves the candidates here.
void Scene::CollectUpdatables() {
    // A structural change repeats the tree walk; a change of hierarchyVersion_ alone only repeats
    // the filtering below.
    if (candidatesVersion_ != structureVersion_) CollectCandidates();
    if (collectedVersion_ == hierarchyVersion_) return;
    updatables_.clear();
    pendingStarts_ = 0;
    size_t kept = 0;
    for (Component* c : candidates_) {
        if (c->started_ && c->noUpdate_) continue;
        // Compacts the list in place and keeps its order; kept never passes the read position.
        candidates_[kept++] = c;
        if (!c->gameObject_->activeInHierarchy()) continue;
        updatables_.push_back(c);
        if (!c->started_ && c->enabled_) ++pendingStarts_;
    }
    candidates_.resize(kept);
    collectedVersion_ = hierarchyVersion_;
}

void Scene::Step(float dt, float realDt) {
    Scene::ActiveScope scope(*this);
    // Raised before any hook runs: a routine started in Start or Update carries this number, so
    // Tick leaves it for the next frame.
    time_.frameCount += 1;
    time_.unscaledDeltaTime = realDt;
    // Only game time is scaled: dt 0.02 at timeScale 0.5 advances time by 0.01, while real time
    // moves by realDt.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += double(time_.deltaTime);
    time_.realtimeSinceStartup += double(realDt);

    FlushDestroyed();  // what was marked between frames
    CollectUpdatables();
    // Index loops over a snapshot: the list is rebuilt only at the next frame.
    std::vector<Component*> list = updatables_;
    // Component::isActiveAndEnabled, inline for the two passes over every component.
    auto ActiveAndEnabled = [](const Component* c) {
        return c->enabled_ && !c->destroyed_ && c->gameObject_ && c->gameObject_->activeInHierarchy();
    };
    // Only this pass starts components: once those of the list that are enabled have started (most
    // frames), it has nothing to visit.
    if (pendingStarts_ > 0) {
        // Counts enabled components that could not start because their object is inactive, so the
        // pass runs again next frame.
        size_t left = 0;
        for (Component* c : list) {
            if (c->started_) continue;
            if (!ActiveAndEnabled(c)) {
                if (c->enabled_) ++left;
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        pendingStarts_ = left;
    }
    // Begins after the whole start pass. The state is tested right before each call, so a
    // component disabled by an earlier Update is skipped.
    for (Component* c : list)
        if (c->started_ && !c->noUpdate_ && ActiveAndEnabled(c)) c->Update();
    routines_.Tick();
    // Freeing waits until here because list still holds plain pointers during the passes above.
    FlushDestroyed();
    input_.EndFrame();
}

int Scene::Advance(double seconds, float frameDt) {
    // Rounds to the nearest whole frame: 1 second at 0.02f gives 50 steps although 0.02f is
    // inexact. frameDt must not be zero.
    int frames = int(std::llround(seconds / double(frameDt)));
    for (int i = 0; i < frames; ++i) Step(frameDt);
    return frames;
}

void Scene::ForEachComponent(const std::function<void(Component*)>& fn) {
    // Gathered before the first call, so a hook that adds objects does not disturb the walk.
    // Disabled components are included if they are awake and their object is active.
    std::vector<Component*> all;
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy() || g->destroyed()) continue;
        for (auto& c : g->components_) all.push_back(c.get());
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (Component* c : all)
        if (c->awoken_ && !c->destroyed_) fn(c);
}

void Scene::SetPaused(bool paused) {
    Scene::ActiveScope scope(*this);
    // Set before the hooks, so they already see the new state.
    paused_ = paused;
    ForEachComponent([&](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::Quit() {
    Scene::ActiveScope scope(*this);
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace drift
