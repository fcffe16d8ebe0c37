// The tree, placement and appearance of a node. NodeTime.cpp has its life in the running scene.

#include "engine/scene/Node.h"

#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameDriver.h"
#include "engine/scene/NodeCount.h"

#include <cassert>

namespace engine {
namespace {

using NodeList = std::vector<RefPtr<Node>>;

// A plain int, not atomic, so nodes must be created and destroyed on one thread for the figure to
// stay right.
int nodeCount = 0;

int zOf(const Node* node) {
    return node->z();
}

// The list must already be sorted and the node's z set. A newcomer lands behind its equals: z 0
// put into 0, 0, 5 goes to index 2.
void insertByZ(NodeList& nodes, Node* node) {
    nodes.emplace(std::ranges::upper_bound(nodes, node->z(), {}, zOf), node);
}

// The node must be in the list, since erasing the end iterator is undefined. This drops the list's
// reference, which may be the last one.
void eraseFrom(NodeList& nodes, const Node* node) {
    nodes.erase(std::ranges::find(nodes, node, &RefPtr<Node>::get));
}

template <class Matches>
Node* firstOf(const NodeList& nodes, Matches matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

int liveNodeCount() {
    return nodeCount;
}

Node::Node() {
    ++nodeCount;
}

Node::~Node() {
    assert(!running_);
    --nodeCount;
    if (listeners_)
        input().forget(*this);
    // A child that something else still holds outlives this node, and its raw parent pointer would
    // dangle.
    for (const NodeList* nodes : {&children_, &innerChildren_})
        for (Node* child : *nodes)
            child->parent_ = nullptr;
}

void Node::addChild(Node* child, int z, int tag) {
    // The tag is set before the child is added, so that its `onEnter` can already read it.
    if (child)
        child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    adopt(child, z, false);
}

void Node::addInnerChild(Node* child, int z) {
    adopt(child, z, true);
}

void Node::adopt(Node* child, int z, bool inner) {
    if (!child)
        return;
    assert(!child->parent_ && child != this);
    child->parent_ = this;
    child->z_ = z;
    child->inner_ = inner;
    // `siblings` reads the child's parent and inner flag, and the insertion reads its z, so all
    // three are set by now.
    insertByZ(child->siblings(), child);

    if (running_)
        child->enter();
    // Read only after `enter`, whose hooks may have changed the tree. During a fade this is still
    // false, and the child hears of the end together with its parent.
    if (entered_)
        child->finishEntering();
}

NodeList& Node::siblings() const {
    return inner_ ? parent_->innerChildren_ : parent_->children_;
}

void Node::removeChild(Node* child, CleanUp cleanUp) {
    if (!child || child->parent_ != this)
        return;
    // Erasing below may drop the last owning reference, while this call, and perhaps a handler of
    // the child itself, still uses the child.
    keepUntilFrameEnd(child);
    // The child leaves while still linked to its parent, because `exit` may ask for its covered
    // area, which is reckoned through the ancestors.
    child->exit();
    if (cleanUp == CleanUp::YES)
        child->cleanUp();
    // `onExit` may already have removed it.
    if (child->parent_ == this) {
        eraseFrom(child->siblings(), child);
        child->parent_ = nullptr;
    }
}

void Node::removeAllChildren(CleanUp cleanUp) {
    // The loop runs over a copy, so removal does not upset it. A child that an earlier one's
    // `onExit` took out no longer has this parent, and the base `removeChild` skips it.
    for (Node* child : children())
        removeChild(child, cleanUp);
}

void Node::removeFromParent(CleanUp cleanUp) {
    // An inner child hangs directly on its parent, so this bypasses any override of `removeChild`
    // that serves the content holder's children instead.
    if (parent_ && inner_)
        parent_->Node::removeChild(this, cleanUp);
    else if (parent_)
        parent_->removeChild(this, cleanUp);
}

std::vector<Node*> Node::children() const {
    const NodeList& nodes = contentHolder().children_;
    return {nodes.begin(), nodes.end()};
}

// Reads the node's own two lists and not `contentHolder`, so that entering, leaving and cleaning
// up reach a container as well as what it holds.
std::vector<Node*> Node::allChildren() const {
    std::vector<Node*> nodes(innerChildren_.begin(), innerChildren_.end());
    nodes.insert(nodes.end(), children_.begin(), children_.end());
    return nodes;
}

Node* Node::childByTag(int tag) const {
    return firstOf(contentHolder().children_, [tag](const Node* child) { return child->tag_ == tag; });
}

Node* Node::childByName(std::string_view name) const {
    return firstOf(contentHolder().children_, [name](const Node* child) { return child->name_ == name; });
}

Node* Node::find(std::string_view name) {
    if (name_ == name)
        return this;
    for (Node* child : contentHolder().children_)
        if (Node* found = child->find(name))
            return found;
    return nullptr;
}

void Node::setZ(int z) {
    // Setting the same z again does not count as a new arrival; the node keeps its place among its
    // equals.
    if (z == z_)
        return;
    if (!parent_) {
        z_ = z;
        return;
    }
    // The node goes where taking it out and putting it back by its new z would put it, but only the siblings between
    // its old place and its new one move: a robot's z follows it at every step.
    NodeList& nodes = siblings();
    // The binary search finds the first sibling of the old z, and the linear one then passes its
    // equals. Both need the list sorted by the old z, so `z_` is written last.
    const auto at =
        std::ranges::find(std::ranges::lower_bound(nodes, z_, {}, zOf), nodes.end(), this, &RefPtr<Node>::get);
    assert(at != nodes.end());
    // Raising the first of 0, 1, 2, 5 to 2 finds the place before 5 and rotates three entries,
    // giving 1, 2, 2, 5 with the moved node third.
    if (z > z_)
        std::rotate(at, std::next(at), std::ranges::upper_bound(std::next(at), nodes.end(), z, {}, zOf));
    else
        std::rotate(std::ranges::upper_bound(nodes.begin(), at, z, {}, zOf), at, std::next(at));
    z_ = z;
}

Transform Node::transformToParent() const {
    // With a zero anchor the size is not asked for, which spares text a layout it has put off.
    const Vec2 pivot = anchor_ == Vec2{} ? Vec2{} : contentSize().at(anchor_);
    Transform transform = Transform::of(anchorIsPivotOnly_ ? position_ + pivot : position_, rotation_, scale_);
    // Shifts the origin so that the pivot lands on the position. For size 100 by 40, anchor 0.5,
    // 0.5, scale 2, no rotation and position 200, 100, the pivot 50, 20 scales to 100, 40 and the
    // origin becomes 100, 60.
    transform.origin -= transform.applyToVector(pivot);
    return transform;
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

// Tests this node's own flag but not its ancestors'. A hidden child drops out with all below it,
// and inner children are not counted.
std::optional<Rect> Node::shownBounds() const {
    if (!isVisible())
        return std::nullopt;
    std::optional<Rect> bounds;
    if (const Size size = contentSize(); size.width > 0 && size.height > 0)
        bounds = transformToWorld().bounds({{}, size});
    for (const Node* child : children())
        if (const std::optional<Rect> shown = child->shownBounds())
            bounds = bounds ? bounds->united(*shown) : *shown;
    return bounds;
}

Rect Node::coveredArea() const {
    const Size size = contentSize();
    return size.width > 0 && size.height > 0 ? transformToWorld().bounds({{}, size}) : InputDispatcher::EVERYWHERE;
}

Rect Node::boundingBox() const {
    return transformToParent().bounds({{}, contentSize()});
}

void Node::setVisible(bool visible) {
    // Only a real change of the node's own flag while it runs is reported; repeating a value tells
    // the input nothing.
    if (covers_ && visible_ && !visible && running_)
        input().coverLeft(coveredArea());
    if (covers_ && !visible_ && visible && running_) {
        input().coverArrived();
        arrivedAt_ = frameDriver().clock();
    }
    visible_ = visible;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

// The walk upward ends at the first node that does not inherit, so a fading grandparent has no
// effect through a parent that does not cascade.
std::uint8_t Node::displayedOpacity() const {
    const bool inherits = parent_ && (inner_ || parent_->cascadesOpacity_);
    return inherits ? multiplyChannels(opacity_, parent_->displayedOpacity()) : opacity_;
}

Color3 Node::displayedColor() const {
    if (!parent_ || !inner_)
        return color_;
    const Color3 tint = parent_->displayedColor();
    return {multiplyChannels(color_.r, tint.r), multiplyChannels(color_.g, tint.g), multiplyChannels(color_.b, tint.b)};
}

// Overwrites whatever masks the descendants had. A child added later keeps its own.
void Node::setCameraMask(unsigned mask) {
    cameraMask_ = mask;
    for (Node* child : allChildren())
        child->setCameraMask(mask);
}

// Children of z -1 and 2 with inner children of z -1 and 0 give: child -1, inner -1, the node
// itself, inner 0, child 2. Both lists must be sorted by z, as each loop stops at the first entry
// that fails its test.
template <class OnChild, class OnSelf>
void Node::inDrawingOrder(OnChild onChild, OnSelf onSelf) {
    // By index, because drawing may lay text out and so add children.
    std::size_t child = 0;
    std::size_t inner = 0;
    while (child < children_.size() && children_[child]->z_ < 0)
        onChild(*children_[child++]);
    while (inner < innerChildren_.size() && innerChildren_[inner]->z_ < 0)
        onChild(*innerChildren_[inner++]);
    onSelf();
    while (inner < innerChildren_.size())
        onChild(*innerChildren_[inner++]);
    while (child < children_.size())
        onChild(*children_[child++]);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_)
        return;
    // Handed down the tree, so that drawing need not climb to the root for each node as
    // `transformToWorld` does.
    const Transform toWorld = parentToWorld * transformToParent();
    inDrawingOrder([&](Node& child) { child.visit(renderer, toWorld); },
                   [&] {
                       // The mask holds back only the node's own drawing; children are visited
                       // regardless and tested by their own masks.
                       if (cameraMask_ & renderer.cameraMask())
                           draw(renderer, toWorld);
                   });
}

// The first call creates the listeners, and from then on the node counts as listening, even if
// nothing is assigned.
Listeners& Node::listeners() {
    if (!listeners_)
        listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

// Appends nodes back to front, so the last one is drawn on top. Unlike `visit` it does not test
// visibility, so hidden nodes are listed too.
void Node::collectListening(std::vector<Node*>& nodes) {
    inDrawingOrder([&](Node& child) { child.collectListening(nodes); },
                   [&] {
                       if (listeners_)
                           nodes.push_back(this);
                   });
}

} // namespace engine
