// A port that cannot take messages for a while (a hardware port at 31.25 kbaud, a stuck synthesizer)
// never holds the engine: what it refuses waits in a bounded queue and follows in order once the port
// takes messages again; past the bound messages are dropped and counted.
#include <gtest/gtest.h>

#include <cerrno>

#include "song_support.h"

namespace nw::test {
namespace {

// Stands in for a sequencer port: says "later" while stalled, or fails outright when broken.
class StandInPort final : public output::Device {
  public:
    bool stalled = false;
    bool broken = false;
    int refusals = 0;
    std::vector<uint32_t> delivered;

    void setVolume(uint32_t) override {}

    int32_t send(uint32_t packed) override {
        if (broken) return -EPIPE;
        if (stalled) {
            ++refusals;
            return output::kSendLater;
        }
        delivered.push_back(packed);
        return 0;
    }
};

struct StalledPortTest : ::testing::Test {
    Capture capture;
    ManualEngine e;
    StandInPort *port = nullptr;

    StalledPortTest() {
        port = attachPort();
        // A song of one note every tick on channel 2.
        for (uint32_t i = 0; i < 100; ++i)
            e.s().song[i] = {i == 0 ? 0u : 1u, 0x92, uint8_t(40 + i % 40), 100, 0, 0};
        e.s().songLength = 100;
        e.s().roles[2] = CH_SONG;
        e.s().division = 500;  // a millisecond a file tick: one event per tick
        e.s().tempo = 500000;
        e.s().speed = 5;
        e.s().songVelocityScale = 10;
        e.s().bendWord = 0;
        e.s().songState = SONG_PLAYING;
    }

    StandInPort *attachPort() {
        auto device = std::make_unique<StandInPort>();
        StandInPort *attached = device.get();
        e.engine.attachDevice(std::move(device));
        return attached;
    }
};

TEST_F(StalledPortTest, RefusedMessagesWaitAndFollowInOrderWhenThePortTakesThemAgain) {
    port->stalled = true;
    e.ticks(10);
    EXPECT_EQ(e.s().songPosition, 10u);  // the clock went on
    EXPECT_TRUE(port->delivered.empty());
    EXPECT_EQ(e.engine.heldBack(), 10u);
    EXPECT_EQ(e.engine.send(Sender::Me1, 0x90, 70, 90), kSendOk);  // a key press waits its turn too

    port->stalled = false;
    e.ticks(1);  // the tick hands on what waits before it plays its own event
    ASSERT_EQ(port->delivered.size(), 12u);
    for (uint32_t i = 0; i < 10; ++i)
        EXPECT_EQ(port->delivered[i], pack(0x92, uint8_t(40 + i), 100)) << i;
    EXPECT_EQ(port->delivered[10], pack(0x95, 70, 90));
    EXPECT_EQ(port->delivered[11], pack(0x92, 50, 100));
    EXPECT_EQ(e.engine.heldBack(), 0u);
    EXPECT_EQ(e.engine.droppedMessages(), 0u);
}

TEST_F(StalledPortTest, PastTheBoundMessagesAreDroppedAndCountedWithoutWaiting) {
    port->stalled = true;
    const uint32_t capacity = MessageQueue::kCapacity;
    for (uint32_t i = 0; i < capacity; ++i)
        ASSERT_EQ(e.engine.send(Sender::Me, 0xB0, 7, int32_t(i % 128)), kSendOk);
    EXPECT_EQ(e.engine.send(Sender::Me, 0xB0, 7, 1), output::kSendNotReady);
    e.ticks(5);  // five song notes find the queue full
    EXPECT_EQ(e.engine.droppedMessages(), 6u);
    EXPECT_EQ(e.s().songPosition, 5u);

    port->stalled = false;
    e.ticks(1);
    EXPECT_EQ(port->delivered.size(), capacity + 1);
    EXPECT_EQ(e.engine.heldBack(), 0u);
}

TEST_F(StalledPortTest, PortThatFailsOutrightLosesTheMessageAndKeepsNothingWaiting) {
    port->broken = true;
    EXPECT_EQ(e.engine.send(Sender::Me, 0xB0, 7, 1), output::kSendNotReady);
    e.ticks(3);
    EXPECT_EQ(e.engine.heldBack(), 0u);
    EXPECT_EQ(e.engine.droppedMessages(), 4u);
}

// What waits was meant for its own port: replacing the port gives it one more try there, and what that
// port still refuses is dropped, never sent to the next one.
TEST_F(StalledPortTest, WhatWaitsNeverReachesTheNextPort) {
    e.s().songState = SONG_STOPPED;
    port->stalled = true;
    e.engine.send(Sender::Me, 0xB0, 7, 1);
    e.engine.send(Sender::Me, 0xB0, 7, 2);
    port->stalled = false;  // it takes messages again just as it goes
    StandInPort *second = attachPort();
    EXPECT_EQ(e.engine.heldBack(), 0u);
    EXPECT_EQ(e.engine.droppedMessages(), 0u);

    second->stalled = true;
    e.engine.send(Sender::Me, 0xB0, 7, 3);
    e.engine.send(Sender::Me, 0xB0, 7, 4);
    StandInPort *third = attachPort();  // the second goes still stalled
    EXPECT_EQ(e.engine.heldBack(), 0u);
    EXPECT_EQ(e.engine.droppedMessages(), 2u);
    e.ticks(1);
    EXPECT_EQ(e.engine.send(Sender::Me, 0xB0, 7, 5), kSendOk);
    EXPECT_EQ(third->delivered, std::vector<uint32_t>{pack(0xB0, 7, 5)});
}

}  // namespace
}  // namespace nw::test
