// The senders: which ones record, report and echo, how they place the channel, and the buffer's limit.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace nwtest {
namespace {

using nw::Sender;

// SetUp fixes the channel placement the tests below rely on: Me1 and Me5 messages take the
// keyboard channel 5, Me2 and Me3 take the accompaniment channel 2, and Me and Me4 keep their own.
// Echo is set to 1 and the buffer to recording, so each sender's record, post and echo behaviour
// shows directly.
class Senders : public EngineTest {
  protected:
    void SetUp() override {
        open();
        s().keyboardChannel = 5;
        s().accompChannel = 2;
        s().echo = 1;
        s().bufferState = BUF_RECORDING;
        capture_.clear();
    }
};

// Each row gives a sender, the recordAccomp flag, and the status 0x93 should leave with. In this
// table Me2 records only when recordAccomp is 1. Me3 and Me5 are neither recorded nor posted. Only
// Me is echoed.
TEST_F(Senders, RecordPostEchoMatrix) {
    struct Case {
        Sender sender;
        uint8_t recordAccomp;
        uint8_t sentStatus;  // for 0x93
        bool recorded, posted, echoed;
    } cases[] = {
        {Sender::Me, 0, 0x93, false, true, true},    {Sender::Me1, 0, 0x95, true, true, false},
        {Sender::Me2, 0, 0x92, false, true, false},  {Sender::Me2, 1, 0x92, true, true, false},
        {Sender::Me3, 0, 0x92, false, false, false}, {Sender::Me4, 0, 0x93, true, true, false},
        {Sender::Me5, 0, 0x95, false, false, false},
    };
    for (const auto &c : cases) {
        // The label is the sender's value times ten plus the flag, so the two Me2 rows differ in
        // their last digit.
        SCOPED_TRACE(int(c.sender) * 10 + c.recordAccomp);
        s().recordAccomp = c.recordAccomp;
        s().recordCount = 0;
        host_.clearPosts();
        capture_.clear();
        EXPECT_EQ(engine_.send(c.sender, 0x93, 60, 100), nw::kSendOk);
        // The packed form puts status in the low byte, then data1, then data2. For Me1 that is
        // 0x95 | 0x3C<<8 | 0x64<<16 = 0x643C95.
        uint32_t packed = c.sentStatus | 60 << 8 | 100 << 16;
        EXPECT_EQ(capture_.messages(), std::vector<uint32_t>{packed});
        EXPECT_EQ(s().recordCount, c.recorded ? 1u : 0u);
        std::vector<Post> expected;
        // The event post comes before the keys echo, and the vector comparison checks that order.
        if (c.posted) expected.push_back({WM_MDRV_EVENT, 1, packed});
        if (c.echoed) expected.push_back({WM_MDRV_KEYS, 1, packed});
        EXPECT_EQ(host_.posts(), expected);
    }
}

// Of the three messages, the controller is never echoed, the note-off is echoed with echo at 1,
// and the note-on is not echoed once echo is 2. This leaves the single 0x3C80.
TEST_F(Senders, EchoOnlyForNotesAndOnlyWhenTheFlagIsOne) {
    engine_.send(Sender::Me, 0xB0, 7, 100);
    engine_.send(Sender::Me, 0x80, 60, 0);
    s().echo = 2;
    engine_.send(Sender::Me, 0x90, 60, 100);
    EXPECT_EQ(host_.postsOf(WM_MDRV_KEYS), (std::vector<Post>{{WM_MDRV_KEYS, 1, 0x3C80}}));
}

// Traced: 0xCF from Me1 gets channel 5, giving 0xC5, and 0x10A keeps only 0x0A. 0x180 keeps 0x80
// and becomes 0x85. 0xB7 from Me3 becomes 0xB2. Each packs as status | data1<<8 | data2<<16.
TEST_F(Senders, ChannelIsPlacedIntoTheStatusAndOnlyLowBytesCount) {
    engine_.send(Sender::Me1, 0xC0 | 0x0F, 0x100 | 10, 0x300);
    engine_.send(Sender::Me5, 0x180, 60, 0);
    engine_.send(Sender::Me3, 0xB7, 7, 127);
    EXPECT_EQ(capture_.messages(), (std::vector<uint32_t>{0x0AC5, 0x3C85, 0x7F07B2}));
}

TEST_F(Senders, RecordedEventsTakeTheirDeltaInFourMillisecondUnits) {
    s().recordCount = 0;
    s().recordTicks = 0;
    ticks(3);
    engine_.send(Sender::Me1, 0x93, 60, 100);
    ticks(4);
    engine_.send(Sender::Me1, 0x83, 60, 0);
    ticks(9);
    engine_.send(Sender::Me4, 0xB1, 7, 3);
    ASSERT_EQ(s().recordCount, 3u);
    // The first 3 ms fall short of one 4 ms unit, so the first delta is 0 and those 3 ms are
    // carried forward.
    EXPECT_EQ(s().buffer[0].delta, 0u);
    // The 0x93 sent by Me1 is stored with the keyboard channel, 5.
    EXPECT_EQ(s().buffer[0].status, 0x95);
    EXPECT_EQ(s().buffer[0].data1, 60);
    EXPECT_EQ(s().buffer[0].data2, 100);
    // What is left of a unit counts towards the next event: 3 + 4 ms make one unit and 3 ms over,
    // which with 9 more make three.
    EXPECT_EQ(s().buffer[1].delta, 1u);
    EXPECT_EQ(s().buffer[2].delta, 3u);
    // The last event uses up all twelve carried milliseconds, so no remainder is left.
    EXPECT_EQ(s().recordTicks, 0u);
}

// Only the BUF_RECORDING state stores events; idle and playing states only send.
TEST_F(Senders, NothingIsRecordedUnlessRecording) {
    for (int state : {BUF_IDLE, BUF_PLAYING}) {
        s().bufferState = state;
        engine_.send(Sender::Me1, 0x90, 60, 100);
    }
    EXPECT_EQ(s().recordCount, 0u);
}

// At 65280 stored events one more still fits at index 65280. The next event is not stored, its
// slot stays zeroed, and the message is still sent and posted.
TEST_F(Senders, TheBufferStoresAtMost65281Events) {
    s().recordCount = 65280;
    engine_.send(Sender::Me1, 0x90, 61, 100);
    EXPECT_EQ(s().recordCount, 65281u);
    EXPECT_EQ(s().buffer[65280].data1, 61);
    host_.clearPosts();
    capture_.clear();
    engine_.send(Sender::Me1, 0x90, 62, 100);
    EXPECT_EQ(s().recordCount, 65281u);
    EXPECT_EQ(s().buffer[65281].status, 0);
    EXPECT_EQ(capture_.messages().size(), 1u);           // still sent
    EXPECT_EQ(host_.postsOf(WM_MDRV_EVENT).size(), 1u);  // and reported
}

// A data byte of 0x80 or more would be taken by a device as a status byte.
TEST_F(Senders, MalformedMessagesNeverReachTheDevice) {
    // The table covers data bytes of 0x80 or more, a byte below 0x80 used as status, a system
    // exclusive start, and a song position whose second byte is 0x90.
    s().recordCount = 0;
    host_.clearPosts();
    struct {
        int32_t status, data1, data2;
    } bad[] = {{0x90, 200, 10}, {0x90, 60, 128}, {0xB0, 0x80, 0}, {0xE0, 0, 0xFF},
               {0x40, 1, 2},    {0xF0, 1, 2},    {0xC0, 0x80, 0}, {0xF2, 0, 0x90}};
    // Both a recording sender and an echoing one refuse each case before sending, posting or
    // recording anything.
    for (auto m : bad)
        EXPECT_EQ(engine_.send(Sender::Me1, m.status, m.data1, m.data2), nw::kSendInvalidData);
    for (auto m : bad)
        EXPECT_EQ(engine_.send(Sender::Me, m.status, m.data1, m.data2), nw::kSendInvalidData);
    EXPECT_TRUE(capture_.messages().empty());
    EXPECT_TRUE(host_.posts().empty());
    EXPECT_EQ(s().recordCount, 0u);
    // One-byte messages ignore their unused second byte; real-time bytes carry none.
    EXPECT_EQ(engine_.send(Sender::Me, 0xC3, 5, 0xFF), nw::kSendOk);
    EXPECT_EQ(engine_.send(Sender::Me, 0xF8, 0, 0), nw::kSendOk);
}

// The command packs the channel, controller number and value into bytes 0, 1 and 2. So 4 | 64<<8 |
// 127<<16 goes out as 0xB4 64 127, on channel 4 and not the keyboard's. It is recorded and posted
// but, not being a note, is not echoed.
TEST_F(Senders, ControllerCommandRecordsAndEchoesNothingButNotes) {
    s().recordCount = 0;
    host_.clearPosts();
    cmd(MDRV_SEND_CONTROLLER, 4 | 64 << 8 | 127 << 16);
    EXPECT_EQ(capture_.messages(), std::vector<uint32_t>{0x7F40B4});
    EXPECT_EQ(s().recordCount, 1u);
    EXPECT_EQ(host_.posts(), (std::vector<Post>{{WM_MDRV_EVENT, 1, 0x7F40B4}}));
}

}  // namespace
}  // namespace nwtest
