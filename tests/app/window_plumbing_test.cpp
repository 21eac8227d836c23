/*
 * Checks the window's plumbing below the controls: the single-instance guard, engine posts made
 * from another thread, and the translation of each engine post into a typed EngineReports signal.
 * Posts go through the NwHost post callback with its context and reach their receivers only when
 * Qt delivers posted events. Each test therefore delivers them explicitly before it checks
 * anything.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QUuid>
#include <thread>

#include "app_fixture.h"
#include "engine_reports.h"
#include "single_instance.h"

TEST(SingleInstance, ASecondLaunchFindsTheFirst) {
    // A fresh UUID in the name keeps separate runs from seeing each other's instances.
    const QString name = "piano-test-" + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    EXPECT_FALSE(first.anotherIsRunning());
    // The second guard sees the first while the first is still alive in this scope.
    SingleInstance second(name);
    EXPECT_TRUE(second.anotherIsRunning());
}

TEST(EngineHost, PostsFromAnotherThreadArriveOnTheWindowInOrder) {
    Installation installation;
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    std::vector<int> received;
    QObject::connect(&run.window().engineReports(), &EngineReports::accompanimentBeat,
                     [&](int beat) { received.push_back(beat); });
    const NwHost host = run.program().host;
    // The thread only posts. Joining it before processEvents means all 50 posts are queued when
    // they are delivered, so the check tests their order, not timing.
    std::thread engineThread([&host] {
        for (uint32_t i = 1; i <= 50; ++i)
            host.post(host.context, WM_MDRV_ACCOMP_NOTE, i, 100);
    });
    engineThread.join();
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(received[i], i + 1);
    run.window().shutdown();
}

// Each message the engine posts arrives as the one signal that says what it means, with its values
// unpacked; messages the program has no use for arrive as nothing.
TEST(EngineReports, EachPostBecomesTheSignalThatSaysWhatItMeans) {
    ScriptedDialogs dialogs;
    EngineReports reports(dialogs);
    QStringList heard;
    auto hear = [&heard](const QString &what) { heard << what; };
    QObject::connect(&reports, &EngineReports::keyboardNotePlayed,
                     [&](uint32_t packed) { hear(QString("note %1").arg(packed, 0, 16)); });
    QObject::connect(&reports, &EngineReports::deviceReset, [&] { hear("reset"); });
    QObject::connect(&reports, &EngineReports::accompanimentBeat,
                     [&](int beat) { hear(QString("beat %1").arg(beat)); });
    QObject::connect(&reports, &EngineReports::midiInput,
                     [&](uint32_t packed) { hear(QString("input %1").arg(packed, 0, 16)); });
    QObject::connect(&reports, &EngineReports::songProgramChanged,
                     [&](int channel) { hear(QString("program %1").arg(channel)); });
    QObject::connect(&reports, &EngineReports::songControllerChanged,
                     [&](int channel, int controller, int value) {
                         hear(QString("controller %1 %2 %3").arg(channel).arg(controller).arg(value));
                     });
    QObject::connect(&reports, &EngineReports::messageSent,
                     [&](uint32_t packed) { hear(QString("sent %1").arg(packed, 0, 16)); });
    QObject::connect(&reports, &EngineReports::soundOutputLost, [&] { hear("lost"); });
    QObject::connect(&reports, &EngineReports::soundOutputBack, [&] { hear("back"); });

    // lparam packs the MIDI bytes with the status byte lowest. 0x05C4 has status 0xC4, so channel
    // 4. 0x5A07B2 has status 0xB2, controller 7 and value 0x5A = 90, so channel 2.
    struct Case {
        uint32_t message, wparam, lparam;
        const char *heard;  // empty: nothing
    } cases[] = {
        {WM_MDRV_KEYS, MDRV_KEYS_NOTE, 0x403C90, "note 403c90"},
        {WM_MDRV_KEYS, MDRV_NOTIFY_RESET, 120, "reset"},
        {WM_MDRV_ACCOMP_NOTE, 3, 100, "beat 3"},
        {WM_MDRV_INPUT, 1, 0x7F3C91, "input 7f3c91"},
        {WM_MDRV_EVENT, MDRV_EVENT_SENT, 0x643C92, "sent 643c92"},
        {WM_MDRV_EVENT, MDRV_EVENT_SONG_PROGRAM, 0x05C4, "program 4"},
        {WM_MDRV_EVENT, MDRV_EVENT_SONG_CONTROLLER, 0x5A07B2, "controller 2 7 90"},
        {WM_MDRV_OUTPUT, NW_OUTPUT_LOST, 0, "lost"},
        {WM_MDRV_OUTPUT, NW_OUTPUT_BACK, 0, "back"},
        {WM_MDRV_EVENT, 9, 0, ""},
        {1000, 0, 0, ""},
    };
    const NwHost host = reports.host();
    for (const Case &c : cases) {
        heard.clear();
        host.post(host.context, c.message, c.wparam, c.lparam);
        // Delivers the queued post at once, so heard holds exactly what this one post produced.
        QCoreApplication::sendPostedEvents();
        // An empty expectation means the post must produce no signal at all, as for event 9 and
        // message 1000.
        EXPECT_EQ(heard, *c.heard ? QStringList{c.heard} : QStringList{}) << c.message << " " << c.wparam;
    }
}
