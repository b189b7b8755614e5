/*
 * Drives a Scene frame by frame and checks, from what small test components record, when and in
 * what order hooks, updates and coroutine routines run. The hook tests compare whole lists of
 * calls, so a missing, doubled or misplaced call fails alike. Awake and OnEnable come during
 * AddComponent, at the end of a build or on first activation, while Start, Update and deferred
 * destruction need a Step. Transforms, sibling order, per-scene state, events and random ranges
 * are checked by direct reads, and routines by the frame numbers or step counts they leave behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

// Records its hooks in a shared list.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>* out, std::string tag = "p") : out_(out), tag_(std::move(tag)) {}
    void Awake() override { out_->push_back(tag_ + ".Awake"); }
    void OnEnable() override { out_->push_back(tag_ + ".OnEnable"); }
    void OnDisable() override { out_->push_back(tag_ + ".OnDisable"); }
    void Start() override { out_->push_back(tag_ + ".Start"); }
    // Counted, not logged, so that calls.back() still shows the last lifecycle hook after many
    // frames.
    void Update() override { ++updates; }
    void OnDestroy() override { out_->push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { out_->push_back(tag_ + (p ? ".Pause" : ".Resume")); }
    int updates = 0;

private:
    std::vector<std::string>* out_;
    std::string tag_;
};

TEST(Lifecycle, HooksRunInEngineOrder) {
    Scene scene;
    std::vector<std::string> calls;
    GameObject* go = scene.CreateObject("A");
    Probe* p = go->AddComponent<Probe>(&calls);
    // Awake and OnEnable run inside AddComponent itself; Start waits for the first Step.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    scene.Step(1 / 60.f);
    scene.Step(1 / 60.f);
    EXPECT_EQ(calls.back(), "p.Start");
    // Two steps give two updates, so the frame that ran Start ran Update as well.
    EXPECT_EQ(p->updates, 2);
    go->SetActive(false);
    scene.Step(1 / 60.f);
    EXPECT_EQ(p->updates, 2);
    EXPECT_EQ(calls.back(), "p.OnDisable");
    scene.Destroy(go);
    EXPECT_FALSE(go->destroyed());  // deferred to the end of the frame
    scene.Step(1 / 60.f);
    // OnDisable was logged when the object was switched off, so destruction adds OnDestroy after
    // it. go must not be touched from here on.
    EXPECT_EQ(calls.back(), "p.OnDestroy");
    EXPECT_EQ(scene.Roots().size(), 0u);
}

TEST(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    Scene scene;
    std::vector<std::string> calls;
    GameObject* parent = scene.CreateObject("P");
    // The child's own flag is never cleared: it is inactive only through its parent, and that
    // alone must hold back Awake.
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("C");
    child->AddComponent<Probe>(&calls);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST(Lifecycle, BuildHoldsAwakeUntilTheRecipeHasWiredItsFields) {
    Scene scene;
    std::vector<std::string> calls;
    Prefab recipe = [&](Scene& s, GameObject* parent) {
        GameObject* root = s.CreateObject("Root", parent);
        root->AddComponent<Probe>(&calls, "root");
        // Logged between AddComponent and the end of the recipe: had AddComponent woken the
        // component at once, root.Awake would stand before this entry.
        calls.push_back("wired");
        root->CreateChild("Child")->AddComponent<Probe>(&calls, "child");
        return root;
    };
    GameObject* root = scene.Instantiate(recipe);
    // Objects wake in the order they were built, and each component gets its Awake and OnEnable
    // together before the next one wakes.
    EXPECT_EQ(calls, (std::vector<std::string>{"wired", "root.Awake", "root.OnEnable", "child.Awake",
                                               "child.OnEnable"}));
    EXPECT_EQ(root->Find("Child")->Path(), "Root/Child");
}

// Both fail only as a use after free: under the asan preset or valgrind.
TEST(Lifecycle, ObjectDestroyedDuringABuildIsNeverWoken) {
    Scene scene;
    std::vector<std::string> calls;
    scene.Build([&] {
        GameObject* gone = scene.CreateObject("Gone");
        gone->AddComponent<Probe>(&calls, "gone");
        scene.CreateObject("Kept")->AddComponent<Probe>(&calls, "kept");
        // Gone still has its Awake pending here, so destroying it must also take it out of what
        // the build will wake.
        scene.DestroyImmediate(gone);
    });
    // Nothing at all is logged for gone, not even OnDestroy, as it was never woken.
    EXPECT_EQ(calls, (std::vector<std::string>{"kept.Awake", "kept.OnEnable"}));
    EXPECT_EQ(scene.Roots().size(), 1u);
}

// A component's Awake at the end of a build destroys objects built in the same build, not yet woken.
class Sweeper : public Component {
public:
    GameObject* target = nullptr;
    // Runs while the build is waking its objects, so the set still to be woken shrinks during the
    // walk over it.
    void Awake() override { scene().DestroyImmediate(target); }
};

TEST(Lifecycle, AwakeDestroyingObjectsOfItsOwnBuildWakesOnlyTheRest) {
    Scene scene;
    std::vector<std::string> calls;
    scene.Build([&] {
        // Created first so that it wakes first, while Doomed and Kept are both still waiting.
        Sweeper* sweeper = scene.CreateObject("Sweeper")->AddComponent<Sweeper>();
        GameObject* doomed = scene.CreateObject("Doomed");
        doomed->AddComponent<Probe>(&calls, "doomed");
        scene.CreateObject("Kept")->AddComponent<Probe>(&calls, "kept");
        // Setting the target this late works because Build holds every Awake until the lambda has
        // returned.
        sweeper->target = doomed;
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"kept.Awake", "kept.OnEnable"}));
    // Sweeper and Kept remain.
    EXPECT_EQ(scene.Roots().size(), 2u);
}

TEST(Lifecycle, PauseReachesActiveComponents) {
    Scene scene;
    std::vector<std::string> calls;
    scene.CreateObject("A")->AddComponent<Probe>(&calls, "a");
    GameObject* b = scene.CreateObject("B");
    b->AddComponent<Probe>(&calls, "b");
    b->SetActive(false);
    // Drops the Awake, OnEnable and OnDisable entries of the setup, leaving just what the pause
    // calls add.
    calls.clear();
    scene.SetPaused(true);
    scene.SetPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

// Logs "tag" at each Update, and Start as "tag.Start"; a Quiet logs its Start only (no Update).
class Tracer : public Component {
public:
    Tracer(std::vector<std::string>* out, std::string tag) : out_(out), tag_(std::move(tag)) {}
    void Start() override {
        out_->push_back(tag_ + ".Start");
        // Called after the entry is logged, so whatever the callback changes shows up behind this
        // component's own line.
        if (onStart) onStart();
    }
    void Update() override {
        out_->push_back(tag_);
        if (onUpdate) onUpdate();
    }
    std::function<void()> onStart, onUpdate;

private:
    std::vector<std::string>* out_;
    std::string tag_;
};
class Quiet : public Component {
public:
    Quiet(std::vector<std::string>* out, std::string tag) : out_(out), tag_(std::move(tag)) {}
    void Start() override { out_->push_back(tag_ + ".Start"); }

private:
    std::vector<std::string>* out_;
    std::string tag_;
};

using Lines = std::vector<std::string>;

// A scene whose components log into `log`; Frame steps one frame and returns what it logged.
struct FrameLog {
    Scene scene;
    Lines log;
    Lines Frame() {
        // Cleared before the step, so a frame's result never carries entries of an earlier frame.
        // The caller gets a copy, which the next Frame leaves alone.
        log.clear();
        scene.Step(1 / 60.f);
        return log;
    }
};

// The frame visits the components of objects active at its start, depth first in sibling order,
// whatever was switched, reordered or added before; what a frame switches on waits for the next one.
TEST(Lifecycle, FrameVisitsActiveComponentsInSceneOrderAfterEveryChange) {
    FrameLog f;
    Scene& scene = f.scene;
    std::vector<std::string>& log = f.log;
    auto frame = [&] { return f.Frame(); };
    GameObject* a = scene.CreateObject("A");
    GameObject* a1 = a->CreateChild("A1");
    GameObject* b = scene.CreateObject("B");
    a->AddComponent<Tracer>(&log, "a");
    a1->AddComponent<Tracer>(&log, "a1");
    Tracer* tb = b->AddComponent<Tracer>(&log, "b");
    b->AddComponent<Quiet>(&log, "q");
    // The Start pass goes over the whole scene before the first Update: a1 and b start before a
    // updates. q has no Update and appears once.
    EXPECT_EQ(frame(), (Lines{"a.Start", "a1.Start", "b.Start", "q.Start", "a", "a1", "b"}));
    EXPECT_EQ(frame(), (Lines{"a", "a1", "b"}));

    a->SetActive(false);
    EXPECT_EQ(frame(), (Lines{"b"}));
    a->SetActive(true);
    b->SetAsFirstSibling();
    // Moving b to the front moves its turn; a1 still follows a because children come right after
    // their parent. Switching a back on does not start it again.
    EXPECT_EQ(frame(), (Lines{"b", "a", "a1"}));

    // Switched on by b's Update: after a, which already ran this frame, so from the next frame on.
    GameObject* late = a->CreateChild("Late");
    late->AddComponent<Tracer>(&log, "late");
    late->AddComponent<Quiet>(&log, "lateQuiet");
    late->SetActive(false);
    EXPECT_EQ(frame(), (Lines{"b", "a", "a1"}));
    tb->onUpdate = [&] { late->SetActive(true); };
    // b runs first, so late is already active when its place after a1 comes up, yet it is skipped
    // because it was inactive when the frame began.
    EXPECT_EQ(frame(), (Lines{"b", "a", "a1"}));
    tb->onUpdate = nullptr;
    // Both components of late start in the pass before any Update, though late itself is last in
    // scene order.
    EXPECT_EQ(frame(), (Lines{"late.Start", "lateQuiet.Start", "b", "a", "a1", "late"}));

    a1->SetParent(b);
    // Reparenting carries a1 to its new place under b, ahead of a, without a second Start.
    EXPECT_EQ(frame(), (Lines{"b", "a1", "a", "late"}));
    a1->AddComponent<Quiet>(&log, "q1");
    scene.Destroy(a);  // between frames: gone when the next one starts
    // Destroying a takes its child late along; a1 survives because it was moved under b before.
    EXPECT_EQ(frame(), (Lines{"q1.Start", "b", "a1"}));
    tb->onUpdate = [&] { scene.Destroy(b); };  // during a frame: gone after it
    // a1 still gets its Update after b asked for the destruction of the object both belong to, as
    // the subtree goes when the frame is over.
    EXPECT_EQ(frame(), (Lines{"b", "a1"}));
    EXPECT_EQ(frame(), (Lines{}));
}

// The Start pass looks for unstarted components only while it knows of enabled ones: a component
// enabled later, when everything else has long started, must still start, on the frame after it was
// enabled (or in the same pass when an earlier Start enabled it), before its first Update.
TEST(Lifecycle, AComponentEnabledLateStartsWhenAllElseHasStarted) {
    FrameLog f;
    Scene& scene = f.scene;
    std::vector<std::string>& log = f.log;
    auto frame = [&] { return f.Frame(); };
    scene.CreateObject("A")->AddComponent<Tracer>(&log, "a");
    Tracer* b = scene.CreateObject("B")->AddComponent<Tracer>(&log, "b");
    Tracer* c = scene.CreateObject("C")->AddComponent<Tracer>(&log, "c");
    // Disabled before the first frame, so b and c miss the one Start pass that starts a.
    b->SetEnabled(false);
    c->SetEnabled(false);
    EXPECT_EQ(frame(), (Lines{"a.Start", "a"}));
    EXPECT_EQ(frame(), (Lines{"a"}));

    b->SetEnabled(true);  // between frames
    EXPECT_EQ(frame(), (Lines{"b.Start", "a", "b"}));

    Tracer* d = scene.CreateObject("D")->AddComponent<Tracer>(&log, "d");
    Tracer* e = scene.CreateObject("E")->AddComponent<Tracer>(&log, "e");
    e->SetEnabled(false);
    d->onStart = [&] { e->SetEnabled(true); };  // by an earlier Start of the same pass
    // e stands after d in scene order, so the pass has yet to reach it when d's Start enables it,
    // and its Update follows in the same frame.
    EXPECT_EQ(frame(), (Lines{"d.Start", "e.Start", "a", "b", "d", "e"}));

    struct Enabler : Component {
        Component* target = nullptr;
        void Update() override {
            if (target) target->SetEnabled(true);
            // Cleared so that c is enabled once and later frames run with no further change.
            target = nullptr;
        }
    };
    // During an Update, after c's turn in the pass: c starts on the next frame.
    scene.CreateObject("F")->AddComponent<Enabler>()->target = c;
    EXPECT_EQ(frame(), (Lines{"a", "b", "d", "e"}));
    EXPECT_EQ(frame(), (Lines{"c.Start", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d", "e"}));
}

TEST(Transform, WorldPositionFollowsParentRotationAndScale) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    p->localPosition = {10, 0, 0};
    p->localRotation = 90;
    p->localScale = {2, 2, 1};
    GameObject* c = p->CreateChild("C");
    c->localPosition = {1, 0, 0};
    // Scale, then rotation, then position of the parent: {1, 0, 0} becomes {2, 0, 0}, turned by 90
    // degrees {0, 2, 0}, moved {10, 2, 0}. The tolerance is for the cosine of 90 degrees, which is
    // not exactly 0 in float.
    Vec3 w = c->WorldPosition();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // The setter has to undo the parent's move, turn and scale: world {0, 0, 0} is about {0, 5, 0}
    // in the parent's space.
    c->SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(c->WorldPosition().x, 0, 1e-5);
    EXPECT_NEAR(c->WorldPosition().y, 0, 1e-5);
}

TEST(Hierarchy, SiblingOrderAndReparenting) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    GameObject* a = p->CreateChild("a");
    GameObject* b = p->CreateChild("b");
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->GetChild(1), a);
    GameObject* q = scene.CreateObject("Q");
    q->SetActive(false);
    a->SetParent(q);
    EXPECT_EQ(p->childCount(), 1);
    // a was never switched off itself; it takes on the inactive state of its new parent.
    EXPECT_FALSE(a->activeInHierarchy());
    // The path lookup finds objects under an inactive root too, and the old path must stop
    // matching after the move.
    EXPECT_EQ(scene.Find("Q/a"), a);
    EXPECT_EQ(scene.Find("P/a"), nullptr);
}

class Manager : public Component {};

TEST(Instances, StoredInstanceElseSceneSearchIncludingInactive) {
    Scene scene;
    EXPECT_EQ(scene.Instance<Manager>(), nullptr);
    GameObject* g = scene.CreateObject("M");
    g->SetActive(false);
    Manager* m = g->AddComponent<Manager>();
    // The test stores no instance, so this comes from the search, which has to look at inactive
    // objects.
    EXPECT_EQ(scene.Instance<Manager>(), m);
    scene.Destroy(g);
    // Destroy is deferred, so the instance goes away only with a step.
    scene.Step(0.1f);
    EXPECT_EQ(scene.Instance<Manager>(), nullptr);
}

TEST(Instances, ScenesDoNotShareState) {
    struct Counter { int n = 0; };
    Scene a, b;
    // Statics creates the Counter on first use, one for each scene, so writing a's leaves b's at
    // 0.
    a.Statics<Counter>().n = 5;
    EXPECT_EQ(b.Statics<Counter>().n, 0);
    // The scene constructed last is the active one; the scope below switches to a and puts b back
    // when its block ends.
    EXPECT_EQ(Scene::Active(), &b);
    {
        Scene::ActiveScope scope(a);
        EXPECT_EQ(Scene::Active(), &a);
    }
    EXPECT_EQ(Scene::Active(), &b);
}

TEST(Events, UnsubscribeDuringRaiseIsSafe) {
    Event<int> e;
    std::vector<int> seen;
    // Captured by reference, because the first handler is subscribed before the second one's id
    // exists.
    Subscription second = 0;
    e.Subscribe([&](int v) {
        seen.push_back(v);
        e.Unsubscribe(second);
    });
    second = e.Subscribe([&](int v) { seen.push_back(v * 10); });
    Subscription self = 0;
    self = e.Subscribe([&](int v) {
        seen.push_back(v * 100);
        e.Unsubscribe(self);
    });
    EXPECT_TRUE(e.HasHandlers());
    e.Raise(1);
    e.Raise(2);
    // Raise(1): the first handler logs 1 and removes the second before its turn, so 10 never
    // appears; the third logs 100 and removes itself. Raise(2) reaches the first alone, whose
    // repeated Unsubscribe of a gone id changes nothing.
    EXPECT_EQ(seen, (std::vector<int>{1, 100, 2}));
    EXPECT_EQ(e.HandlerCount(), 1u);
}

TEST(RandomSource, RangesFollowTheirBoundRules) {
    Random r(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range
        // below allows both ends.
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    Random a(42), b(42);
    // Equal seeds must give equal sequences.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// --- Routines ---

class Runner : public Component {
public:
    std::vector<int> marks;
    Routine Timed() {
        marks.push_back(time().frameCount);
        co_await WaitSeconds{0.5f};
        marks.push_back(time().frameCount);
        co_await NextFrame{};
        marks.push_back(time().frameCount);
        co_await WaitFrames{3};
        marks.push_back(time().frameCount);
    }
    Routine Child() {
        co_await WaitFrames{2};
        // Negative, to tell the child's entry from the parent's in the shared list.
        marks.push_back(-time().frameCount);
    }
    Routine Parent() {
        co_await Child();
        marks.push_back(time().frameCount);
    }
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        ++ticks;
        // Stops the coroutine while its own body is running, so its frame may be freed only once
        // it has suspended; the second increment must never run.
        StopRoutine(self);
        co_await NextFrame{};
        ++ticks;
    }
    int ticks = 0;
    RoutineHandle self;
};

TEST(Routines, WaitSecondsResumesAfterThirtyFramesAtSixtyHertz) {
    Scene scene;
    Runner* r = scene.CreateObject("R")->AddComponent<Runner>();
    scene.Step(1 / 60.f);  // frame 1
    r->StartRoutine(r->Timed());
    scene.Advance(2.0);
    // The body runs up to its first wait inside StartRoutine, in frame 1. Half a second is 30
    // frames, giving 31, then one frame gives 32 and three more 35.
    EXPECT_EQ(r->marks, (std::vector<int>{1, 31, 32, 35}));
}

TEST(Routines, AwaitingARoutineWaitsForItsEnd) {
    Scene scene;
    Runner* r = scene.CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(r->Parent());
    scene.Advance(0.2);
    // Started before any step, the child ends in frame 2; the parent resumes in the frame after
    // that, not in the same one.
    EXPECT_EQ(r->marks, (std::vector<int>{-2, 3}));
}

TEST(Routines, StopWhenObjectDeactivatedOrByHandle) {
    Scene scene;
    GameObject* g = scene.CreateObject("R");
    Runner* r = g->AddComponent<Runner>();
    RoutineHandle h = r->StartRoutine(r->Forever());
    scene.Advance(5 / 60.0);
    EXPECT_EQ(r->ticks, 6);  // first step at start, then one a frame
    g->SetActive(false);
    EXPECT_FALSE(scene.routines().IsRunning(h));
    // Reactivation does not revive the stopped routine: the one tick added below is the first step
    // of the new one.
    g->SetActive(true);
    h = r->StartRoutine(r->Forever());
    r->StopRoutine(h);
    scene.Advance(0.1);
    EXPECT_EQ(r->ticks, 7);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST(Routines, StoppingItselfMidStepEndsAfterTheStep) {
    Scene scene;
    Runner* r = scene.CreateObject("R")->AddComponent<Runner>();
    // Set in advance because the first step runs inside StartRoutine, before the caller has the
    // returned handle.
    r->self = RoutineHandle{scene.routines().Count() + 1};  // ids count from 1
    r->StartRoutine(r->StopsItself());
    scene.Advance(0.1);
    EXPECT_EQ(r->ticks, 1);
}

TEST(Routines, InactiveObjectCannotStartOne) {
    Scene scene;
    GameObject* g = scene.CreateObject("R");
    Runner* r = g->AddComponent<Runner>();
    g->SetActive(false);
    EXPECT_FALSE(r->StartRoutine(r->Forever()));
    // Calling Forever() only creates the coroutine; as the start is refused, not even its first
    // step runs.
    EXPECT_EQ(r->ticks, 0);
}

}  // namespace
}  // namespace drift

namespace drift {
namespace {
TEST(Events, ScopedSubscriptionOutlivingItsEventIsHarmless) {
    // Declared outside the block so that the event is destroyed first, while the subscription is
    // still bound to it.
    ScopedSubscription<int> sub;
    {
        Event<int> e;
        sub.Bind(e, [](int) {});
        EXPECT_TRUE(e.HasHandlers());
    }
    sub.Reset();  // the event is gone: nothing to unsubscribe from
    EXPECT_FALSE(sub.Bound());
}
}  // namespace
}  // namespace drift
