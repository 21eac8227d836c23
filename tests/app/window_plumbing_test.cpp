#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QUuid>
#include <thread>

#include "app_fixture.h"
#include "single_instance.h"

TEST(SingleInstance, ASecondLaunchFindsTheFirst) {
    const QString name = "piano-test-" + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    EXPECT_FALSE(first.anotherIsRunning());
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
