/*
 * Turns the main window's key and mouse events into live-playing calls on the Performance `perf_`,
 * and forwards the program's requests to free functions that act on it. The constructor connects
 * button clicks and makes this object the event filter for the keyboard picture, control panel,
 * value bar, slider panels and thumbs, and four dialog caption buttons. It also installs
 * `KeyPreview` on the application, so keys meant for the window reach `keyEvent`. `eventFilter`
 * dispatches each mouse event by the control it was sent to. Sliders are numbered 0..3 for
 * vertical and 4..6 for horizontal.
 */
#include "performance_wiring.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "control_panel.h"
#include "controller_buttons.h"
#include "dialog_buttons.h"
#include "display_view.h"
#include "key_file.h"
#include "key_map.h"
#include "keyboard_view.h"
#include "program.h"
#include "sliders.h"
#include "song_buttons.h"
#include "vk_codes.h"

namespace piano {
namespace {

constexpr int kNoKeyCode = 0xFF;  // past every entry of the key map

// Any button other than right or middle maps to Left, including the no-button state a move event
// reports.
MouseButton mouseButton(const QMouseEvent *e) {
    if (e->button() == Qt::RightButton) return MouseButton::Right;
    if (e->button() == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

// Converts to the file system's local 8-bit encoding for the std::string file functions;
// `clickPanel` turns such strings back with decodeName.
std::string localPath(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

// Members are built in declaration order, so `view_` gets a reference to `perf_` before `perf_` is
// constructed, and `perf_` then gets the finished `view_`. The filter on qApp sees every event of
// every object in the application.
PerformanceWiring::PerformanceWiring(Program &program, PerformanceHost &host)
    : program_(program), view_(program, perf_), perf_(host, program.engine, view_) {
    connectControls();
    qApp->installEventFilter(&keyPreview_);
}

// Returns false for every event, because `keyEvent` always does: keys are only observed, never
// consumed. The null check covers keys arriving before the window exists.
bool PerformanceWiring::KeyPreview::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // Each key reaches the window's platform handle once, before the focused control.
    QWidget *window = wiring_.program_.controls.window;
    return window && watched == window->windowHandle() && wiring_.keyEvent(static_cast<QKeyEvent *>(event));
}

PerformanceWiring::~PerformanceWiring() = default;

void PerformanceWiring::loadKeyboardState(const QString &path) {
    LoadKeyboardState(perf_.state, localPath(path));
}

bool PerformanceWiring::saveKeyboardState(const QString &path) const {
    return SaveKeyboardState(perf_.state, localPath(path));
}

void PerformanceWiring::restoreButtons(const ButtonSettings &stored) {
    RestoreButtonSettings(perf_, stored);
}

void PerformanceWiring::restoreSliders(const SliderThumbs &stored) {
    RestoreSliderThumbs(perf_, stored);
}

int PerformanceWiring::songVelocityScale() const {
    return SliderValuesFor(perf_.layout, perf_.sliders.thumb).songVelocity;
}

void PerformanceWiring::showBeat(int beat) {
    ShowBeat(perf_, beat);
}

void PerformanceWiring::scaleKeyboardTables(bool enlarged) {
    ScaleToLayout(perf_, enlarged);
}

// `keysLetGo_` makes silencing one-shot. For active, inactive, inactive, active ticks, only the
// second tick silences, and the fourth arms it again.
void PerformanceWiring::timerTick(bool windowActive) {
    sendSliderValues();
    TellKeyboardPrograms(perf_);
    if (windowActive) {
        keysLetGo_ = false;
    } else if (!keysLetGo_) {
        // The keyboard is elsewhere now: no key may hang until the window has it again.
        keysLetGo_ = true;
        silence();
    }
}

void PerformanceWiring::keyboardNotePlayed(uint32_t packed) {
    EchoKeyboardNote(perf_, packed);
}

void PerformanceWiring::deviceReset() {
    DeviceWasReset(perf_);
}

// The engine's current program for the channel becomes the keyboard model's voice, cut to eight
// bits.
void PerformanceWiring::songProgramChanged(int channel) {
    perf_.state.channelVoice(channel) = uint8_t(program_.engine.channelProgram(channel));
}

// Only the controller the model has assigned to this channel is followed; other controllers of the
// song are ignored.
void PerformanceWiring::songControllerChanged(int channel, int controller, int value) {
    if (controller != perf_.state.channelController(channel)) return;
    // The channel page's knob sets the model when it moves; without the page the model is set here.
    if (!perf_.host.moveChannelKnob(channel, value))
        perf_.state.channelControlValue(channel) = uint8_t(value);
}

bool PerformanceWiring::keyEvent(QKeyEvent *event) {
    // A key the mapping cannot translate yields 0.
    int code = VkFromKeyEvent(event->nativeScanCode(), event->key(), event->modifiers());
    if (code == 0) code = kNoKeyCode;  // a key without a code of its own plays nothing
    if (event->type() == QEvent::KeyPress) {
        // Auto-repeated presses are passed on marked as Repeat. Auto-repeated releases are
        // dropped, so a held key gets one KeyUp, at the real release.
        KeyDown(perf_, code, event->isAutoRepeat() ? KeyStroke::Repeat : KeyStroke::First);
    } else if (event->type() == QEvent::KeyRelease && !event->isAutoRepeat()) {
        KeyUp(perf_, code);
    }
    return false;  // the focused control still sees the key
}

void PerformanceWiring::silence() {
    // The keys are unlit before the keyboard is silenced.
    UnlightAllKeys(perf_);
    SilenceKeyboard(perf_);
}

void PerformanceWiring::resendControllers() {
    // The record of sent controllers is cleared before the send, in that order.
    ForgetControllersSent(perf_);
    SendChangedControllers(perf_);
}

// Controller and mode buttons pass 1-based numbers: button index 0 selects 1. `captionButton` uses
// map::at, so a caption button missing from the map throws here. The four dialog caption buttons
// get the filter instead of a click handler, because they act on both press and release.
void PerformanceWiring::connectControls() {
    MainWindowControls &c = program_.controls;
    for (QObject *o : {static_cast<QObject *>(c.keyboardPicture), static_cast<QObject *>(c.controlPanel),
                       static_cast<QObject *>(c.valueBar)})
        o->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        c.verticalPanels[i]->installEventFilter(this);
        c.verticalThumbs[i]->installEventFilter(this);
        connect(c.controllerButtons[i], &QAbstractButton::clicked, this,
                [this, i] { SelectControllerButton(perf_, i + 1); });
    }
    for (int i = 0; i < 3; ++i) {
        c.horizontalPanels[i]->installEventFilter(this);
        c.horizontalThumbs[i]->installEventFilter(this);
        connect(c.modeButtons[i], &QAbstractButton::clicked, this, [this, i] { SetPanelMode(perf_, i + 1); });
    }
    const std::pair<CaptionButton, SongButton> songButtons[] = {
        {kBendDownButton, SongButton::BendDown},
        {kBendUpButton, SongButton::BendUp},
        {kResetBendButton, SongButton::ResetBend},
        {kResetSpeedButton, SongButton::ResetSpeed},
        {kProgramUpButton, SongButton::ProgramUp},
        {kProgramDownButton, SongButton::ProgramDown},
        {kRestoreProgramsButton, SongButton::RestorePrograms}};
    for (const auto &[form, button] : songButtons)
        connect(c.captionButton(form), &QAbstractButton::clicked, this,
                [this, b = button] { ClickSongButton(perf_, b); });
    for (CaptionButton form :
         {kBandVoiceButton, kChannelVoicesButton, kControllersButton, kAccompVoicesButton})
        c.captionButton(form)->installEventFilter(this);
    connect(c.captionButton(kEchoButton), &QAbstractButton::clicked, this,
            [this] { perf_.engine.toggleEcho(); });
}

void PerformanceWiring::clickPanel(int x, int y) {
    QStringList &paths = program_.state.accompPaths;
    // The folder gets a trailing slash unless it is empty: "/data/accomp" becomes "/data/accomp/",
    // and "" stays "".
    perf_.panel.accompFolder = localPath(program_.state.paths.accompFolder);
    if (!perf_.panel.accompFolder.empty() && perf_.panel.accompFolder.back() != '/')
        perf_.panel.accompFolder += '/';
    // The number of panel entries is fixed by `accompFiles`. Entries past the stored paths are set
    // to empty, and stored paths past the entries are never touched.
    const int entries = int(perf_.panel.accompFiles.size());
    for (int i = 0; i < entries; ++i)
        perf_.panel.accompFiles[i] = i < paths.size() ? localPath(paths[i]) : std::string();
    ClickPanel(perf_, x, y);
    // A pattern found among the shipped ones in place of a missing one is remembered.
    for (int i = 0; i < entries && i < paths.size(); ++i)
        paths[i] = QFile::decodeName(perf_.panel.accompFiles[i].c_str());
}

void PerformanceWiring::sendSliderValues() {
    SendSliders(perf_);
}

// Slider 5 uses horizontalPanels[1] and the x coordinate. The point is mapped from the watched
// panel or thumb into the panel's coordinates, so a press on the thumb and on the track give
// comparable positions.
bool PerformanceWiring::sliderEvent(int slider, QObject *watched, QEvent *event) {
    MainWindowControls &c = program_.controls;
    const bool vertical = slider < 4;
    QWidget *panel = vertical ? c.verticalPanels[slider] : c.horizontalPanels[slider - 4];
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = static_cast<QWidget *>(watched)->mapTo(panel, mouse->position().toPoint());
    const int position = vertical ? at.y() : at.x();
    const auto id = static_cast<SliderId>(slider);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A double-click starts a drag like a press.
        case QEvent::MouseButtonDblClick:
            SliderPress(perf_, id, mouseButton(mouse), position);
            break;
        case QEvent::MouseMove:
            SliderMove(perf_, id, position);
            break;
        case QEvent::MouseButtonRelease:
            SliderRelease(perf_, id);
            break;
        default:
            return false;
    }
    // Press, move and release are consumed; any other event is passed on.
    return true;
}

bool PerformanceWiring::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseMove || type == QEvent::MouseButtonDblClick;
    if (!mouse) return false;
    MainWindowControls &c = program_.controls;
    auto *m = static_cast<QMouseEvent *>(event);
    const QPoint pos = m->position().toPoint();
    // The keyboard and the control panel take the left button only; the right one opens the menu.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // A non-left press on the keyboard or control panel goes on to the control unhandled. Moves
    // and releases are not filtered by button.
    if (press && m->button() != Qt::LeftButton && (watched == c.keyboardPicture || watched == c.controlPanel))
        return false;

    if (watched == c.keyboardPicture) {
        // On the keyboard, a press or double-click starts, a move drags, and a release ends.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            KeyboardMousePress(perf_, pos.x(), pos.y());
        else if (type == QEvent::MouseMove)
            KeyboardMouseMove(perf_, pos.x(), pos.y());
        else
            KeyboardMouseRelease(perf_);
        return true;
    }
    if (watched == c.controlPanel) {
        // On the control panel, a single press reaches `clickPanel` and a double-click reaches
        // DoubleClickPanel. Moves and releases are consumed with no action.
        if (type == QEvent::MouseButtonPress) clickPanel(pos.x(), pos.y());
        if (type == QEvent::MouseButtonDblClick) DoubleClickPanel(perf_);
        return true;
    }
    if (watched == c.valueBar) {
        // The value bar uses only the x position.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            ValueBarPress(perf_, pos.x());
        if (type == QEvent::MouseMove) ValueBarMove(perf_, pos.x());
        if (type == QEvent::MouseButtonRelease) ValueBarRelease(perf_);
        return true;
    }
    for (int i = 0; i < 4; ++i)
        if (watched == c.verticalPanels[i] || watched == c.verticalThumbs[i])
            return sliderEvent(i, watched, event);
    for (int i = 0; i < 3; ++i)
        if (watched == c.horizontalPanels[i] || watched == c.horizontalThumbs[i])
            return sliderEvent(4 + i, watched, event);

    const std::pair<CaptionButton, DialogButton> dialogButtons[] = {
        {kBandVoiceButton, DialogButton::Voices},
        {kChannelVoicesButton, DialogButton::ChannelVoices},
        {kControllersButton, DialogButton::Controllers},
        {kAccompVoicesButton, DialogButton::AccompVoices}};
    for (const auto &[form, button] : dialogButtons) {
        QWidget *w = c.captionButton(form);
        if (watched != w) continue;
        if (type == QEvent::MouseButtonPress) DialogButtonPress(perf_, button);
        // The release passes its point and the button's size to the handler.
        if (type == QEvent::MouseButtonRelease)
            DialogButtonRelease(perf_, button, pos.x(), pos.y(), w->width(), w->height());
        return false;  // the button still shows its press
    }
    return false;
}

}  // namespace piano
