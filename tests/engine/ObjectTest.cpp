/*
 * Checks how objects, components and the services around them behave as frames pass, above all
 * when something is destroyed, removed or switched off in the middle of its own callback. Probe
 * passes the name of each hook to a function given by the test, which either records the order or
 * strikes at that moment. The remaining tests cover handles, positions, events, scene loading and
 * input.
 */
#include <gmock/gmock.h>

#include "engine/core/DispatchQueue.h"
#include "engine/core/Event.h"
#include "engine/core/Messenger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestWorld.h"

namespace {

// Reports each of its hooks by name.
class Probe : public Component {
public:
    using Report = std::function<void(Probe&, std::string_view hook)>;

    explicit Probe(Report report) : report(std::move(report)) {}

private:
    Routine CoWait() {
        co_await NextFrame();
        report(*this, "routine");
        co_await EndOfFrame();
        report(*this, "end");
    }

    void Awake() override { report(*this, "awake"); }
    void OnEnable() override {
        // The report may destroy or deactivate the owner, so the calls below must also cope with
        // an object that has just been struck.
        report(*this, "enable");
        StartRoutine(CoWait());
        // Even a tween of no length completes in the frame's tween step, after the routines, and
        // not inside this call.
        Tween::Scale(Owner(), 2, 0).OnComplete([this] { report(*this, "tween"); });
        Messenger::AddListener("news", *this, [this] { report(*this, "event"); });
    }
    void Start() override { report(*this, "start"); }
    void Update() override { report(*this, "update"); }
    void LateUpdate() override { report(*this, "late"); }
    void OnDisable() override { report(*this, "disable"); }
    void OnDestroy() override { report(*this, "destroy"); }

    Report report;
};

TEST(Object, HooksRunInTheOrderOfTheFrame) {
    TestWorld world;
    std::string seen;
    Object& object = Object::Create("thing");
    // Switched off before the probe is added, so that even awake has to wait.
    object.SetActive(false);
    object.Add<Probe>([&](Probe&, std::string_view hook) { seen += std::string(hook) + " "; });
    world.Frames();
    EXPECT_EQ(seen, "");

    object.SetActive(true);
    DispatchQueue::Main()->Post([&] { seen += "posted "; });
    world.Frames(2);
    object.Destroy();
    world.Frames();
    // The first frame runs from start to end. The second has only update and late, since the
    // start, the posted job, the routine and the tween each happen once.
    EXPECT_EQ(seen, "awake enable start update posted routine tween late end update late disable destroy ");
}

TEST(Object, MayBeDestroyedOrDeactivatedFromInsideAnythingOfItsOwn) {
    for (const std::string_view place :
         {"awake", "enable", "start", "update", "late", "routine", "end", "tween", "event", "disable"}) {
        for (const bool destroy : {true, false}) {
            SCOPED_TRACE(fmt::format("{} in {}", destroy ? "destroy" : "deactivate", place));
            TestWorld world;
            const std::size_t objectsBefore = world->GetScene().ObjectCount();
            // A handle, because the parent may be gone by the time it is checked.
            const Handle<Object> parent = Object::Create("parent");
            bool struck = false;
            int updatesAfter = 0;
            parent->AddChild("child").Add<Probe>([&](Probe&, std::string_view hook) {
                // Counted before struck is set below, so the hook that strikes does not count
                // itself, only those that follow.
                updatesAfter += struck && (hook == "update" || hook == "late" || hook == "end");
                // The exchange lets only the first matching hook strike, however often it comes
                // again.
                if (hook != place || std::exchange(struck, true)) return;
                destroy ? parent->Destroy() : parent->SetActive(false);
            });
            world.Frames(2);
            Messenger::Broadcast("news");
            // Nothing else would disable the child in this case. Destroying it brings on the hook,
            // which then strikes the parent while the child is going down.
            if (place == "disable") parent->Children()[0]->Destroy();
            world.Frames(2);

            EXPECT_TRUE(struck);
            EXPECT_EQ(updatesAfter, 0);
            EXPECT_EQ(!parent, destroy);
            EXPECT_EQ(world->GetScene().ObjectCount() == objectsBefore, destroy);
        }
    }
}

TEST(Object, LeasesEndWithAUseAndHandlesWithTheObject) {
    TestWorld world;
    Object& object = Object::Create("pooled");
    Object& child = object.AddChild("layer");
    const Handle<Object> handle = child;
    const Lease<Object> lease = child;
    // Ending the parent's use also ends leases on its children, while the objects themselves live
    // on in the pool.
    object.EndUse();
    EXPECT_TRUE(handle);
    EXPECT_FALSE(lease);

    object.Destroy();
    world.Frames();
    // New objects may move into the freed places, and the old handle must not find them there.
    Object::Create("takes the slot").AddChild("too");
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST(Object, KeepsItsWorldPositionUnderATurnedAndScaledParent) {
    TestWorld world;
    Object& parent = Object::Create("parent");
    parent.SetLocalPosition({10, 0, 5});
    parent.SetRotation(90);
    parent.SetScale(2);
    Object& child = Object::Create("child");
    child.SetPosition({10, 4, 1});
    child.SetParent(&parent, true);
    // The child is (0, 4, -4) away from the parent. Undoing the turn of 90 degrees gives (4, 0,
    // -4), and undoing the scale halves x and y but leaves z alone.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, -4)), 1e-4f);
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 4, 1)), 1e-4f);
    // A parent cannot become the child of its own child.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST(UiRect, FollowsItsParentAndItsObject) {
    TestWorld world;
    UiRect& parent = UiRect::Create(Object::Create("top"), "parent", {}, {200, 100});
    UiRect& filling = UiRect::Create(parent.Owner(), "filling").Stretch({10, 5});
    UiRect& corner = UiRect::Create(filling.Owner(), "corner", {-20, 0}, {8, 8}).SetAnchor(Anchor::kTopRight);
    parent.SetSize({400, 300});
    EXPECT_EQ(filling.Size(), Vec2(380, 290));
    // The filling reaches 190 to the right and 145 up from the origin, so 20 units left of its top
    // right corner is (170, 145). Moving the corner to the origin below gives the reverse, (-190,
    // -145).
    EXPECT_EQ(corner.Owner().Position(), Vec3(170, 145, 0));

    corner.Owner().SetPosition({0, 0, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-190, -145));
}

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    TestWorld world;
    auto& first = Object::Create("first").Add<Component>();
    auto& second = Object::Create("second").Add<Component>();
    Event<int> event;
    std::vector<int> heard;
    event.Add(first, [&](int value) {
        // The listener goes on using its captures after removing itself, so its function has to
        // outlast the call. The second listener is removed before its turn and must stay silent,
        // and the one added here first hears the next raise.
        event.Remove(first);
        event.Remove(second);
        event.Add([&](int later) { heard.push_back(-later); });
        heard.push_back(value);
    });
    event.Add(second, [&](int) { ADD_FAILURE(); });
    event(1);
    event(2);
    EXPECT_THAT(heard, testing::ElementsAre(1, -2));
}

TEST(SceneLoader, KeepsTheNewSceneAsleepUntilItIsLetIn) {
    TestWorld world;
    bool woke = false;
    const SceneLoader::Step step = [&](Object& scene) {
        scene.Add<Probe>([&](Probe&, std::string_view) { woke = true; });
    };
    // Held by a handle because the loader goes away once the new scene is let in.
    const Handle<SceneLoader> loader =
        Object::Create("Boot").Add<SceneLoader>("Play", std::vector{step, step});
    world.Frames();
    EXPECT_FLOAT_EQ(loader->Progress(), 0.45f);
    world.Frames(5);
    EXPECT_FALSE(woke);
    loader->AllowActivation();
    world.Frames();
    EXPECT_TRUE(woke);
    EXPECT_FALSE(loader);
    // The probes write to woke, which is declared after the world and so dies before it.
    // Restarting lets go of them while it still exists.
    world.Restart();
}

TEST(Input, TheQuickestTapIsAPressAndAReleaseWhereTheyHappened) {
    TestWorld world;
    Input& input = Input::Get();
    input.FeedPointer({1, 1});
    input.FeedButton(MouseButton::Left, true);
    input.FeedButton(MouseButton::Left, false);
    input.FeedPointer({9, 9});
    // All four inputs arrive before one frame, but are dealt out over three: the press, then the
    // release still at (1, 1), and only then the move to (9, 9).
    world.Frames();
    EXPECT_TRUE(input.WasPressed());
    world.Frames();
    EXPECT_TRUE(input.WasReleased());
    EXPECT_EQ(input.Pointer(), Vec2(1, 1));
    world.Frames();
    EXPECT_FALSE(input.WasReleased());
    EXPECT_EQ(input.Pointer(), Vec2(9, 9));
}

}  // namespace
