#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "engine_reports.h"
#include "program.h"

// The borderless main window: builds its controls, runs the start-up, and turns window events into
// calls of the program's operations.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(DialogService &dialogs, Desktop::Launcher &launcher, EngineConnector &engineConnector,
               LivePlaying &live, ProgramDialogs &programDialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up; false when the program must end (the window is then not to be shown).
    bool start();
    // Shutdown; runs once, at the latest when the window is destroyed.
    void shutdown();
    // The end of the session or a kill (SIGTERM, SIGHUP, SIGINT): no question is asked, an unsaved take
    // is kept in the installation folder, and every event loop is left so that shutdown runs.
    void endOnSignal();

    Program &program() { return program_; }
    // What the engine tells the program; silent once the window has shut down.
    EngineReports &engineReports() { return engineReports_; }
    MainWindowControls &controls() { return program_.controls; }
    QTimer &timer1() { return timer1_; }
    // The 50 ms timer step, in order: the dialogs, live playing, then whoever follows the engine and
    // shows it (`timerStepped`: the transport, then the display).
    void timerTick(bool windowActive);
    // True once start-up or first show ended the program.
    bool ended() const { return ended_; }

  signals:
    // The program has to end (first show found it not installed).
    void programEnded();
    // The 50 ms step once the dialogs and live playing have taken theirs.
    void timerStepped(bool windowActive);

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void connectControls();
    void closeButtonClicked();
    // Runs a user action; a picture missing from a library stops it with a message instead of ending
    // the program.
    void guarded(const std::function<void()> &action);
    void toggleLayout();
    bool startDragIfInStrip(QObject *watched, QMouseEvent *event);
    // A move by hand, where the window system refused to move the window itself.
    bool continueManualDrag(QObject *watched, QEvent *event);

    Program program_;
    EngineReports engineReports_;
    QTimer timer1_;
    bool started_ = false;
    bool shownOnce_ = false;
    bool closeApproved_ = false;
    bool destroyed_ = false;
    bool ended_ = false;
    bool manualDrag_ = false;
    QPoint dragOffset_;
};
