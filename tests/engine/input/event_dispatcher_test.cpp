// Who hears touches and events, and in which order.
#include "engine/input/event_dispatcher.h"
#include "engine/scene/menu.h"
#include "support/engine_test.h"

namespace ombrel {
namespace {

class EventTest : public EngineTest {
protected:
    /// A node that notes its name when a touch begins, and its capital when a touch that it claimed ends.
    NodePtr listening(char name, bool claims = false, bool swallows = false) {
        auto node = Node::create();
        // Every listener that is reached adds its small letter, whether it claims the touch or
        // not, so the small letters show the order of asking and the capitals who claimed.
        node->addListener({.onTouchBegan = [=, this](const Touch&) { return heard += name, claims; },
                           .onTouchEnded = [=, this](const Touch&) { heard += static_cast<char>(name - 'a' + 'A'); },
                           .swallowsTouches = swallows});
        return node;
    }
    std::string heardFromTap() {
        heard.clear();
        tap(Vec2{10, 10});
        return heard;
    }

    EventDispatcher& events = EventDispatcher::getInstance();
    std::string heard;
};

TEST_F(EventTest, TouchesGoInReverseDrawingOrderUntilSwallowed) {
    const auto first = add(listening('a', true));
    // The drawing order is b, a, c, d, because a negative order puts a child behind its parent.
    // Touches go the other way, and an invisible node still hears them. 'c' swallows but does not
    // claim, so the touch goes on; 'a' claims but does not swallow, so 'b' is asked as well.
    first->addChild(listening('b'), -1);
    first->addChild(listening('c', false, true));
    add(listening('d'))->setVisible(false);
    EXPECT_EQ(heardFromTap(), "dcabA");

    // Setting even the same order again puts the node in front of its equals, so its whole subtree
    // now comes before 'd'.
    first->setLocalZOrder(0);
    EXPECT_EQ(heardFromTap(), "cabdA");

    // 'e' shares its order with 'b' but was added later, so it is asked first. It both claims and
    // swallows, which keeps the touch from 'b' and 'd'; 'a' and 'e' both get the end.
    first->addChild(listening('e', true, true), -1);
    EXPECT_EQ(heardFromTap(), "caeAE");
}

TEST_F(EventTest, AListenerMayChangeTheListenersAndTheTreeWhileItRuns) {
    const auto hear = [this](char mark) { return [this, mark](const Variant&) { heard += mark; }; };
    const auto removedNode = add(Node::create());
    removedNode->addEventListener("ping", hear('?'));
    const auto survivor = add(Node::create());
    const auto removedListener = survivor->addEventListener("ping", hear('?'));
    survivor->addEventListener("ping", hear('b'));
    survivor->addEventListener("other", hear('?'));
    Node* top = add(Node::create()).get();
    // The node added last hears the event first, so its changes come before the others are called.
    // It is still usable after its own removal, though only the tree owned it. What it removes
    // stays silent in this same event, while the listener it adds waits for the next one.
    top->addEventListener("ping", [&, top](const Variant& userData) {
        top->removeFromParent();
        removedNode->removeFromParent();
        survivor->removeListener(removedListener);
        survivor->addEventListener("ping", hear('c'));
        heard += userData.asString() + top->getName();
    });

    events.postEvent("ping", "a");
    EXPECT_EQ(heard, "ab");
    events.postEvent("ping");
    EXPECT_EQ(heard, "abbc");

    std::shared_ptr<Listener> once;
    // The callback gives up the last handle to its own listener and still uses its captures
    // afterwards, so the dispatcher has to keep it alive during the call. Being registered without
    // a node, it is heard before those of nodes.
    once = events.addEventListener("ping", [&](const Variant&) {
        events.removeListener(std::exchange(once, nullptr));
        heard += '1';
    });
    events.postEvent("ping");
    events.postEvent("ping");
    EXPECT_EQ(heard, "abbc1bcbc");
}

TEST_F(EventTest, AMenuActivatesTheEnabledVisibleItemThatTheFingerLeaves) {
    add(listening('z'));
    std::vector<MenuItemPtr> items;
    for (const char name : {'a', 'b'}) {
        items.push_back(MenuItem::create([this, name](MenuItem&) { heard += name; }));
        items.back()->setContentSize({50, 50});
    }
    // The row is 50 + 10 + 100 = 160 wide, so it starts 80 left of the centre and the items'
    // middles lie at -55 and 30.
    items[1]->setScale(2);
    const auto menu = add(Menu::create(items));
    menu->alignItemsHorizontally(10);
    const Vec2 left = kWindow.center() + Vec2{-55, 0};
    const Vec2 right = kWindow.center() + Vec2{30, 0};
    EXPECT_EQ(items[0]->convertToWorldSpace({25, 25}), left);
    EXPECT_EQ(items[1]->convertToWorldSpace({25, 25}), right);

    // The first drag ends on the second item and activates that one. The second ends on no item;
    // the menu has claimed it all the same, so 'z' hears neither.
    drag({left, right});
    drag({left, {0, 0}});
    EXPECT_EQ(heard, "b");

    // With a disabled or invisible item under the finger the menu leaves the touch alone, and it
    // reaches the node behind.
    items[0]->setEnabled(false);
    tap(left);
    scene().setVisible(false);
    tap(right);
    EXPECT_EQ(heard, "bzz");
}

} // namespace
} // namespace ombrel
