/*
 * Queues input events and samples them frame by frame, checking what the game would see in each
 * frame. Inject only stores an event; Sample moves the state on by one frame, so every check
 * follows a Sample. Down, up and key flags last a single frame, while held state and touches carry
 * over.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace pr {
namespace {

using K = InputEvent::Kind;

TEST(InputState, DownAndUpQueuedTogetherAreSeenInTwoFrames) {
    InputState in;
    in.Inject({K::PointerDown, {100, 200}});
    in.Inject({K::PointerUp, {100, 200}});
    in.Sample();
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.pointerHeld());
    // The release waits for the next Sample; taken together, the press would never be seen as
    // held.
    EXPECT_FALSE(in.pointerUp());
    EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200}));
    in.Sample();
    EXPECT_FALSE(in.pointerDown());
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_TRUE(in.pointerUp());
    in.Sample();
    EXPECT_FALSE(in.pointerUp());
}

TEST(InputState, MovesWhileHeldKeepTheLastPosition) {
    InputState in;
    in.Inject({K::PointerDown, {0, 0}});
    in.Sample();
    in.Inject({K::PointerMove, {10, 0}});
    in.Inject({K::PointerMove, {20, 5}});
    in.Sample();
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_FALSE(in.pointerDown());
    EXPECT_EQ(in.pointerPosition(), (Vec2{20, 5}));
}

// Touches stay in order of arrival, so finger 1 is entry 0 and finger 0 is entry 1. An ended touch
// stays listed for one frame, then goes.
TEST(InputState, FingerZeroDrivesThePointerAndOtherFingersDoNot) {
    InputState in;
    in.Inject({K::TouchDown, {5, 5}, 1});
    in.Sample();
    EXPECT_FALSE(in.pointerHeld());
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.Inject({K::TouchDown, {7, 7}, 0});
    in.Sample();
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.pointerIsTouch());
    ASSERT_EQ(in.touches().size(), 2u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.Inject({K::TouchUp, {7, 7}, 0});
    in.Sample();
    EXPECT_TRUE(in.pointerUp());
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Ended);
    in.Sample();
    EXPECT_EQ(in.touches().size(), 1u);
}

TEST(InputState, KeyDownLastsOneFrame) {
    InputState in;
    InputEvent e{K::Key, {}};
    e.key = KeyCode::Escape;
    in.Inject(e);
    in.Sample();
    EXPECT_TRUE(in.keyDown(KeyCode::Escape));
    in.Sample();
    EXPECT_FALSE(in.keyDown(KeyCode::Escape));
}

}  // namespace
}  // namespace pr
