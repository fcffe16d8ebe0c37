/*
 * Compares the tree inside a world with a plain look at each body while seeded random changes are
 * made, then checks the tree's pool, balance, order of results and enlarged boxes on small fixed
 * scenes. The random scene holds both the world and its own list of bodies, and the two must
 * change together for the comparison to mean anything. The last tests cover who owns shapes and
 * bodies: a body copies the shapes it is given, and a node and its world can go in either order.
 */
#include "battle/collision/SimpleWorld.h"

#include "battle/collision/CircleShape.h"
#include "battle/collision/NodeBody.h"
#include "engine/base/Random.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace vq {
namespace {

constexpr unsigned ROUND_TAG = 1;
constexpr unsigned OTHER_TAG = 2;

/// A world that keeps changing, with the answers that a look at every body gives.
class RandomScene {
public:
    explicit RandomScene(int seed) : random_(seed) {}

    // Elements in braces are evaluated from left to right, so x is drawn before y and a seed
    // repeats the same scene.
    Vec2 point() { return {random_.between(0.0f, 1000.0f), random_.between(0.0f, 1000.0f)}; }

    // Four of the ten choices add a body and two destroy one, so the scene tends to grow; an empty
    // scene can only add. Moves span -10 to 10 on each axis, since a point is divided by 50 before
    // 10 is taken off, which gives both small steps and larger ones.
    void change() {
        const int choice = random_.between(0, 9);
        if (choice < 4 || bodies_.empty())
            return add();
        const auto body = bodies_.begin() + random_.between(0, static_cast<int>(bodies_.size()) - 1);
        if (choice < 6) {
            (*body)->move(point() / 50 - Vec2{10, 10});
        } else if (choice == 6) {
            (*body)->setPosition(point());
        } else if (choice == 7) {
            (*body)->rotate(random_.between(0.0f, 360.0f));
        } else {
            // The body is read through the iterator, so it has to be destroyed before the erase
            // makes that iterator invalid.
            world.destroyBody(*body);
            bodies_.erase(body);
        }
    }

    // Looks at the first shape alone, which is enough because add() makes bodies through calls
    // that give one shape each.
    template <class Test>
    std::vector<Body*> bodiesWhere(Test test) const {
        std::vector<Body*> found;
        for (Body* body : bodies_) {
            if (test(*body->getFirstShape(), body->pose()))
                found.push_back(body);
        }
        return found;
    }

    [[nodiscard]] int size() const { return static_cast<int>(bodies_.size()); }

    SimpleWorld world;

private:
    void add() {
        // The tag depends on how many bodies there are at the time, so the first body, added at
        // size 0, is a round one.
        const BodyDef def{.position = point(),
                          .angle = random_.between(0.0f, 360.0f),
                          .tags = bodies_.size() % 3 == 0 ? ROUND_TAG : OTHER_TAG};
        const float size = random_.between(2.0f, 60.0f);
        switch (random_.between(0, 3)) {
        case 0: return bodies_.push_back(world.createCircleBody(def, {size, 0}, size));
        case 1: return bodies_.push_back(world.createBoxBody(def, {0, 0, size, 20}));
        case 2: return bodies_.push_back(world.createEdgeBody(def, {}, {size, 10}));
        default: return bodies_.push_back(world.createPolygonBody(def, std::array<Vec2, 3>{{{}, {size, 0}, {0, 30}}}));
        }
    }

    Random random_;
    std::vector<Body*> bodies_;
};

void expectQueriesToMatchBruteForce(RandomScene& scene) {
    const DynamicTree& tree = scene.world.tree;
    const RayCastInput2D ray{scene.point(), scene.point(), 0.9f};

    const AABB2D box = AABB2D::spanning(ray.from, ray.to);
    std::vector<Body*> found;
    // The tree keeps enlarged boxes, so a body whose enlarged box alone overlaps must be left out
    // of the answer: the comparison uses the exact bounds of the shape.
    tree.query(box, found);
    EXPECT_THAT(found, UnorderedElementsAreArray(scene.bodiesWhere([&](const Shape& shape, const Pose& pose) {
                    return aabbOverlap(box, shape.computeAABB(pose));
                })));

    // Those with a tag come in the same order, however they are asked for, and ask again, for it is kept.
    std::vector<Body*> tagged;
    // Copying in the order found makes this the expected order as well, which is why the check
    // below compares whole vectors.
    std::ranges::copy_if(found, std::back_inserter(tagged), [](const Body* body) { return body->tags() == ROUND_TAG; });
    for (const auto ask :
         {&DynamicTree::query<Body*>, &DynamicTree::queryTagged<Body*>, &DynamicTree::queryTagged<Body*>}) {
        std::vector<Body*> some;
        (tree.*ask)(box, some, ROUND_TAG);
        EXPECT_EQ(some, tagged);
    }

    found.clear();
    tree.querySegment(ray.from, ray.to, 14, found);
    EXPECT_THAT(found, UnorderedElementsAreArray(scene.bodiesWhere([&](const Shape& shape, const Pose& pose) {
                    return shape.intersectSegment(pose, ray.from, ray.to, 14);
                })));

    // Stays 1 when nothing is hit. The test passed to bodiesWhere lowers it as a side effect, so
    // that check has to run before the closest hit is compared.
    float nearest = 1;
    found.clear();
    tree.raycast(ray, found);
    EXPECT_THAT(found, UnorderedElementsAreArray(scene.bodiesWhere([&](const Shape& shape, const Pose& pose) {
                    // Starting at 1 keeps a miss from lowering the nearest fraction. A ray that
                    // starts inside a shape counts as met.
                    RayCastOutput2D hit{.fraction = 1};
                    const bool met = shape.raycast(pose, ray, hit) != RayCastResult::MISS;
                    nearest = std::min(nearest, hit.fraction);
                    return met;
                })));

    // Bound by pointer, so the hit is recorded in this object and not in a copy held by the
    // callable.
    RayCastClosetCallback closest;
    tree.raycast(std::bind_front(&RayCastClosetCallback::raycastCallback, &closest), ray);
    EXPECT_EQ(closest.getHit() ? closest.getFraction() : 1, nearest);
}

TEST(SimpleWorld, QueriesAgreeWithBruteForceWhileTheSceneChanges) {
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        RandomScene scene(seed);
        for (int round = 0; round < 150 && !HasFailure(); ++round) {
            for (int i = 0; i < 10; ++i)
                scene.change();
            expectQueriesToMatchBruteForce(scene);
            EXPECT_EQ(scene.world.tree.getHeight(), scene.world.tree.computeHeight());
            // A binary tree with n leaves has n - 1 inner nodes, so 3 bodies make 5 nodes; the
            // maximum covers the empty scene, where the formula gives -1.
            EXPECT_EQ(scene.world.tree.nodeCount(), std::max(0, 2 * scene.size() - 1));
        }
        scene.world.destroyAllBodies();
        EXPECT_EQ(scene.world.tree.nodeCount(), 0);
    }
}

TEST(SimpleWorld, TaggedPlacesStandForTheSameShapesWhileTheListingHolds) {
    const AABB2D everywhere{-1e6f, -1e6f, 1e6f, 1e6f};
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        RandomScene scene(seed);
        const DynamicTree& tree = scene.world.tree;
        std::vector<Body*> listed;
        unsigned listing = tree.taggedListing();
        int held = 0;
        for (int round = 0; round < 400 && !HasFailure(); ++round) {
            scene.change();
            std::vector<Body*> found;
            // Places count up from 0 in the order of the visit, with no gaps.
            tree.visitTagged<Body*>(everywhere, ROUND_TAG, [&](Body* body, int place) {
                EXPECT_EQ(place, std::ssize(found));
                found.push_back(body);
            });
            std::vector<Body*> asked;
            tree.queryTagged(everywhere, asked, ROUND_TAG);
            EXPECT_EQ(found, asked);
            // An unchanged listing number promises that places from the last round still mean the
            // same bodies, even though the scene has changed in between.
            if (tree.taggedListing() == listing) {
                EXPECT_EQ(found, listed) << round;
                ++held;
            }
            listing = tree.taggedListing();
            listed = found;
        }
        // Without this the test could pass with the listing changing in each round and the promise
        // never put to the test.
        EXPECT_GT(held, 0);
    }
}

TEST(SimpleWorld, TreeGrowsItsPoolAndStaysShallowUnderSortedInput) {
    SimpleWorld world;
    // The count lives in the lambda between calls, so the argument is a total: asking for 8 after
    // 1 adds 7.
    auto addUpTo = [&, count = 0](int total) mutable {
        for (; count < total; ++count)
            world.createCircleBody({.position = {count * 50.0f, 0}}, {}, 10);
    };
    EXPECT_EQ(world.tree.getAreaRatio(), 0);
    addUpTo(1);
    EXPECT_EQ(world.tree.getAreaRatio(), 1);
    // Eight bodies need 15 nodes and fit into 16; the ninth makes it 17 and the pool doubles.
    addUpTo(8);
    EXPECT_EQ(world.tree.poolCapacity(), 16);
    addUpTo(9);
    EXPECT_EQ(world.tree.poolCapacity(), 32);
    addUpTo(1024);
    // A perfectly balanced tree of 1024 leaves has height 10, while adding sorted bodies without
    // balancing could make a chain of 1023.
    EXPECT_LE(world.tree.getHeight(), 12);
}

TEST(SimpleWorld, NewerOfTwoShapesIsReportedFirstAndOnlyFarMovesTouchTheTree) {
    SimpleWorld world;
    // With radius 14 the two circles meet at x = 114, so the query is centred on the edge of both
    // boxes.
    Body* older = world.createCircleBody({.position = {100, 50}}, {}, 14);
    Body* newer = world.createCircleBody({.position = {128, 50}}, {}, 14);
    std::vector<Body*> found;
    world.tree.query(AABB2D::around({114, 50}), found);
    EXPECT_THAT(found, ElementsAre(newer, older));

    const auto fatBox = [&] { return world.tree.getFatAABB(older->getFirstShape()->getShapeProxy()->proxyId()); };
    older->move({5, 0});
    // The box was stored with a margin of 6.4, up to 100 + 14 + 6.4. After the move the circle
    // reaches 119, still inside, so the stored box stays.
    EXPECT_FLOAT_EQ(fatBox().maxX, 120.4f);
    older->move({7, 0});
    // Now the circle reaches 126, beyond 120.4, so the box is made anew around x = 112. It is
    // stretched by twice the last move, but only on the side the body is heading for.
    EXPECT_FLOAT_EQ(fatBox().minX, 112 - 14 - 6.4f);
    EXPECT_FLOAT_EQ(fatBox().maxX, 112 + 14 + 6.4f + 2 * 7);
}

TEST(SimpleWorld, BodyKeepsCopiesOfItsShapes) {
    SimpleWorld world;
    Body* body = world.createBody({.angle = 90});
    EXPECT_EQ(body->addShape(nullptr), nullptr);
    EXPECT_FALSE(body->computeAABB());

    const CircleShape small({}, 1);
    const CircleShape offset({10, 0}, 2);
    body->addShape(&small);
    const ShapeProxy* proxy = body->addShape(&offset);
    EXPECT_TRUE(proxy->containPoint({0, -10})) << "angles run clockwise";
    // The body holds a copy, so the address of the original matches nothing and the lower bound
    // stays at -10 - 2 = -12. Only the shape taken from the proxy can be removed.
    body->removeShape(&offset);
    EXPECT_FLOAT_EQ(body->computeAABB()->minY, -12);
    body->removeShape(proxy->getShape());
    EXPECT_EQ(body->computeAABB(), AABB2D::around({}, 1));
}

TEST(NodeBody, CarriesItsBodyUntilEitherItOrTheWorldGoes) {
    test::Driver driver;
    auto world = std::make_unique<SimpleWorld>();
    const RefPtr<NodeBody> node = make<NodeBody>();
    node->setPosition({100, 50});
    node->setCircleBody(*world, 5);
    // A second body replaces the first, so the tree must hold one node and not two.
    node->setCircleBody(*world, 14);
    EXPECT_EQ(world->tree.nodeCount(), 1);
    EXPECT_EQ(node->getBody()->computeAABB(), (AABB2D{86, 36, 114, 64}));

    node->setPosition({300, 50});
    std::vector<NodeBody*> found;
    world->tree.query(AABB2D::around({300, 50}), found);
    EXPECT_THAT(found, ElementsAre(node.get()));

    driver.scene().addChild(node);
    // The reference held here keeps the node alive, so it is leaving the scene, not being deleted,
    // that destroys the body.
    node->removeFromParent();
    EXPECT_EQ(world->bodyList(), nullptr);

    node->setCircleBody(*world, 14);
    // With the world gone first, the node must have let go of its body instead of keeping a
    // dangling pointer.
    world.reset();
    EXPECT_EQ(node->getBody(), nullptr);
}

} // namespace
} // namespace vq
