#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, a service manager, Ctrl+C) into a signal on the
// GUI thread, so the program can close its window and shut down in order instead of dying mid-way.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    // Takes over the three signals and lets through any that arrived while they were held.
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Holds the three signals back, in this thread and every thread it starts later, until a
    // TerminationSignals is made here: one arriving during start-up then ends the program in order
    // rather than killing it. Called first thing in main(), before any thread exists.
    static void holdUntilHandled();

  signals:
    void terminationRequested();

  private:
    QSocketNotifier *notifier_ = nullptr;
};
