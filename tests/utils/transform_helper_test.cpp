/*
 * Builds small object trees and checks which objects or components the lookup helpers return, and
 * in what order. Comparing addresses rather than values tells apart two components of the same
 * type on one object. The rest covers point and rectangle conversions and a cacher that must look
 * up once.
 */
#include "utils/transform_helper.h"

#include "support/test_engine.h"
#include "utils/component_cacher.h"

#include <gmock/gmock.h>

namespace {

using namespace Utils::TransformHelper;
using testing::ElementsAre;

struct Mark : Behaviour {
    int rank = 0;
};

TEST(TransformHelper, WalksChildrenInOrderAndTreesBreadthFirst) {
    TestEngine engine;
    SceneObject& root = Scenes::NewObject("root");
    SceneObject& a = root.AddChild("a");
    SceneObject& deep = a.AddChild("deep");
    SceneObject& b = root.AddChild("b");
    SceneObject& c = root.AddChild("c");
    Mark& onDeep = deep.Add<Mark>();
    Mark& first = b.Add<Mark>();
    Mark& second = b.Add<Mark>();
    const auto isLeaf = [](SceneObject& object) { return object.ChildCount() == 0; };

    // The root itself comes first, and `deep` comes after `c` because a whole level is finished
    // before the next.
    EXPECT_THAT(GetAllChildren(root), ElementsAre(&root, &a, &b, &c, &deep));
    EXPECT_THAT(GetAllChildren<Mark>(root), ElementsAre(&first, &onDeep));
    // This form yields one Mark per child, the next one every Mark of each child. Neither reaches
    // `deep`, a grandchild.
    EXPECT_THAT(GetChildren<Mark>(root, true), ElementsAre(&first));
    EXPECT_THAT(GetChildrenWithComponenets<Mark>(root), ElementsAre(&first, &second));
    EXPECT_THAT(GetChildren(root, isLeaf), ElementsAre(&b, &c));
    EXPECT_EQ(GetChild(root, isLeaf), &b);
    // Siblings wrap round at both ends, and an object without siblings is its own neighbour.
    EXPECT_EQ(&NextChild(c), &a);
    EXPECT_EQ(&PrevChild(a), &c);
    EXPECT_EQ(&PrevChild(b), &a);
    EXPECT_EQ(&NextChild(root), &root);
}

TEST(TransformHelper, LooksUpwardsFiftyLevelsAtMost) {
    TestEngine engine;
    SceneObject& top = Scenes::NewObject("top");
    Mark& mark = top.Add<Mark>();
    SceneObject* leaf = &top;
    for (int level = 0; level < 50; ++level) leaf = &leaf->AddChild("level");

    EXPECT_EQ(GetParent<Mark>(top), &mark);
    // GetParent starts at the object itself. From the leaf's parent, the top is the 50th object
    // looked at and is found; from the leaf it would be the 51st.
    EXPECT_EQ(GetParent<Mark>(*leaf->Parent()), &mark);
    EXPECT_EQ(GetParent<Mark>(*leaf), nullptr);
    // GetComponentInParent starts one level higher, so the same leaf still reaches the top, while
    // the top's own Mark does not count.
    EXPECT_EQ(GetComponentInParent<Mark>(*leaf), &mark);
    EXPECT_EQ(GetComponentInParent<Mark>(top), nullptr);
}

TEST(TransformHelper, OrdersTargetsByDistanceWithTiesToTheEarlier) {
    TestEngine engine;
    const SceneObject& from = Scenes::NewObject("from");
    const auto markAt = [](Vec2 position) { return &Scenes::NewObject("target", position).Add<Mark>(); };
    Mark* far = markAt({1000, 0});
    Mark* left = markAt({-3, 0});
    Mark* right = markAt({3, 0});
    // Rank outweighs distance: `far` with rank 0 comes before `left` with rank 1, although it is
    // 1000 away against 3.
    left->rank = 1;
    const std::vector targets{far, left, right};

    EXPECT_THAT(GetNearestTargets(from, targets), ElementsAre(left, right, far));
    EXPECT_THAT(GetNearestTargetsWithOrder(from, targets, &Mark::rank), ElementsAre(right, far, left));
    EXPECT_EQ(&GetNearestTarget(from, targets), left);
    // The result is a reference, so an empty list has nothing to return and throws.
    EXPECT_THROW(GetNearestTarget<Mark>(from, {}), std::out_of_range);
    EXPECT_EQ(GetClosestTarget({&far->Object(), &left->Object(), &right->Object()}, from), &left->Object());
    // Unlike GetNearestTarget, this one has a limited reach: 1000 is too far even for the only
    // candidate.
    EXPECT_EQ(GetClosestTarget({&far->Object()}, from), nullptr);
}

TEST(TransformHelper, MovesAndTurnsPoints) {
    TestEngine engine;
    EXPECT_LT(glm::distance(RotatePoint({1, 5, 0}, 90), Vec3{0, 5, 1}), 0.001F);

    SceneObject& parent = Scenes::NewObject("parent", {1, 1});
    SceneObject& child = parent.AddChild("child", Vec2{2, 0});
    // The child keeps its offset of (2, 0), so the parent has to stop at (8, 10) for the child to
    // land on (10, 10).
    SetPositionByChild(parent, child, {10, 10, 0});
    EXPECT_EQ(parent.Position(), Vec2(8, 10));
    EXPECT_EQ(child.Position(), Vec2(10, 10));

    SceneObject& sheet = parent.AddChild("sheet", Rect::At({}, Vec2{500}));
    SceneObject& from =
        sheet.AddChild("from", Rect::At({30, 40}, {20, 60}, Anchor::Left, Anchor::BottomLeft));
    SceneObject& to = sheet.AddChild("to", Rect::At({-5, 7}, Vec2{100}, Anchor::Top, Anchor::TopRight));
    // The two rectangles differ in size and anchors, so copying the anchored position across would
    // not make their centres meet.
    to.SetAnchoredPosition(SwitchToRectTransform(from, to));
    EXPECT_EQ(to.WorldBox().Centre(), from.WorldBox().Centre());
}

TEST(ComponentCacher, KeepsTheFirstLookupEvenWhenItFindsNothing) {
    int lookups = 0;
    Utils::ComponentCacher<int*> cacher;
    cacher.Init([&] {
        ++lookups;
        return nullptr;
    });
    // A second Init must not replace the first, and a null result must count as found: otherwise
    // Get would return an address or look up again.
    cacher.Init([&] { return &lookups; });

    EXPECT_EQ(cacher.Get(), nullptr);
    EXPECT_EQ(cacher.Get(), nullptr);
    EXPECT_EQ(lookups, 1);
}

}  // namespace
