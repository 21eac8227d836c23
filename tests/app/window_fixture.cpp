/*
 * Builds the real window over a test installation for each test and gives tests hand-driven access
 * to it. SetUp checks the installation, builds the composition from the scripted dialogs, launcher
 * and direct engine connector, starts the window and stops its timer, so ticks happen only through
 * tick. TearDown clears the window pointer before destroying the composition that owns the window.
 * The other helpers read the engine's capture file, record which of the program's dialogs an
 * action opens, and write small MIDI files into the installation's scratch space.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>

#include "function_dialog_opener.h"
#include "settings_dialog.h"

void WindowTest::SetUp() {
    ASSERT_TRUE(install.isComplete()) << install.problem().toStdString();
    installDir = install.dir();

    composition = std::make_unique<CompositionRoot>(dialogs, launcher, engineConnector);
    window = &composition->window();
    // A failed start ends SetUp here, so the timer below is never touched.
    ASSERT_TRUE(window->start());
    // The test drives the timer by hand.
    window->timer1().stop();
}

void WindowTest::TearDown() {
    window = nullptr;
    composition.reset();
}

void WindowTest::deliverPosts() {
    // Delivers only the events posted to the window, synchronously and without running an event
    // loop.
    QCoreApplication::sendPostedEvents(window);
}

void WindowTest::tick(bool active) {
    deliverPosts();
    window->timerTick(active);
}

std::vector<WindowTest::Opened> WindowTest::dialogsOpenedBy(const std::function<void()> &action) {
    std::vector<Opened> opened;
    // Modal dialogs go through the scripted dialogs' hook. Each one is recorded as modal: Form3
    // with its opened page, Form4 with its current tab. Dialogs of any other type are not
    // recorded.
    dialogs.instead = [&opened](QDialog &dialog) {
        if (auto *function = dynamic_cast<piano::FunctionDialog *>(&dialog))
            opened.push_back({"Form3", function->openedPage(), true});
        else if (auto *settings = dynamic_cast<SettingsDialog *>(&dialog))
            opened.push_back({"Form4", settings->pages()->currentIndex(), true});
    };
    const piano::FunctionDialog *before = composition->functionDialog().dialog();
    const size_t modalBefore = opened.size();
    action();
    const piano::FunctionDialog *after = composition->functionDialog().dialog();
    // A non-modal function dialog is counted only when no modal one opened and the composition now
    // holds a different instance, so reusing the dialog that was already open reports nothing.
    if (opened.size() == modalBefore && after && after != before)
        opened.push_back({"Form3", after->openedPage(), false});
    // Cleared because the hook captures the local vector by reference, and that vector is gone
    // once this method returns.
    dialogs.instead = nullptr;
    return opened;
}

void WindowTest::advanceClock(int ms) {
    EXPECT_TRUE(install.advanceEngineClock(ms)) << "the engine's clock is not hand-driven";
}

QStringList WindowTest::captureLines() const {
    return install.captureLines();
}

std::vector<WindowTest::Sent> WindowTest::capturedMessages() const {
    std::vector<Sent> sent;
    for (const QString &line : captureLines()) {
        const QStringList parts = line.split(' ');
        // Only lines of three space-separated fields with msg in the middle count. The first field
        // is the time in ms and the third is the message in hexadecimal; other lines are skipped.
        if (parts.size() == 3 && parts[1] == "msg")
            sent.push_back({parts[0].toInt(), parts[2].toUInt(nullptr, 16)});
    }
    return sent;
}

QString WindowTest::writeSong(const QString &name, int notes) {
    QByteArray track;
    // Writes v as a MIDI variable-length quantity: seven bits per byte, most significant first,
    // with the top bit set on all but the last byte. For example, 480 becomes 0x83 0x60.
    auto varLen = [&track](uint32_t v) {
        QByteArray bytes;
        bytes.prepend(char(v & 0x7F));
        while (v >>= 7)
            bytes.prepend(char((v & 0x7F) | 0x80));
        track += bytes;
    };
    track += QByteArray::fromHex("00FF510307A120");  // 500000 us a beat
    for (int i = 0; i < notes; ++i) {
        varLen(0);
        // Each note is a note-on and, 480 ticks later, a note-off, on keys rising from 60.
        track += char(0x90), track += char(60 + i), track += char(100);
        varLen(480);
        track += char(0x80), track += char(60 + i), track += char(0);
    }
    track += QByteArray::fromHex("00FF2F00");
    QByteArray file = QByteArray::fromHex("4D546864000000060000000101E0");
    file += "MTrk";
    const uint32_t length = track.size();
    // The track length is written big-endian, as the MTrk chunk header requires.
    file += char(length >> 24), file += char(length >> 16), file += char(length >> 8), file += char(length);
    file += track;
    const QString path = install.scratchPath(name);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(file);
    return path;
}
