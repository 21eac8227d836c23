/*
 * Connects the main window's controls to the transport, song-list, display and context-menu
 * commands. Buttons with signals are wired through connect by small helpers. Controls without
 * suitable signals go through a single MouseRouter, an event filter that looks up actions in three
 * maps keyed by the watched object. Most hover handlers write a status text to the display lines
 * of the hovered area. Some of these texts are computed from recordMode and playState at hover
 * time, so they follow the current mode. wire creates the router as a child of the window, then
 * runs the wiring steps in order and ends with the context menu.
 */
#include "transport_wiring.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <map>

#include "context_menu.h"
#include "display.h"
#include "display_view.h"
#include "level_meter.h"
#include "program.h"
#include "song_list.h"
#include "transport.h"
#include "ui_text.h"

namespace TransportWiring {

namespace {

// Mouse entries, presses and double-clicks on controls that have no signals of their own.
class MouseRouter : public QObject {
  public:
    using Action = std::function<void()>;
    using PressAction = std::function<void(QPoint)>;

    // Parented to the window, so Qt deletes the router along with it.
    explicit MouseRouter(QObject *parent) : QObject(parent) {}

    // On entry and on every move over the control, so its text follows what the mouse does.
    void onEnter(QWidget *w, Action a) {
        w->installEventFilter(this);
        // Tracking makes MouseMove arrive without a button held, so the text also updates as the
        // mouse moves over the control.
        w->setMouseTracking(true);
        // Registering the same widget again replaces its earlier action.
        enter_[w] = std::move(a);
    }
    void onPress(QWidget *w, PressAction a) {
        w->installEventFilter(this);
        press_[w] = std::move(a);
    }
    void onDoubleClick(QWidget *w, Action a) {
        w->installEventFilter(this);
        doubleClick_[w] = std::move(a);
    }

  protected:
    // Returns the base filter's result, so the control still handles every event itself; the
    // router only watches.
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
            case QEvent::Enter:
                if (auto it = enter_.find(watched); it != enter_.end()) it->second();
                break;
            case QEvent::MouseMove:
                // Shown once the control has handled the move (a dragged thumb has moved).
                if (auto it = enter_.find(watched); it != enter_.end())
                    QMetaObject::invokeMethod(this, it->second, Qt::QueuedConnection);
                break;
            case QEvent::MouseButtonPress: {
                auto *mouse = static_cast<QMouseEvent *>(event);
                // Other buttons are ignored, and the event still reaches the control.
                if (mouse->button() != Qt::LeftButton) break;
                if (auto it = press_.find(watched); it != press_.end())
                    it->second(mouse->position().toPoint());
                break;
            }
            case QEvent::MouseButtonDblClick:
                if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton) break;
                if (auto it = doubleClick_.find(watched); it != doubleClick_.end()) it->second();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::map<QObject *, Action> enter_;
    std::map<QObject *, PressAction> press_;
    std::map<QObject *, Action> doubleClick_;
};

// The button is the connection's context, so the lambda is dropped together with the button.
void onClick(SpeedButton *button, std::function<void()> action) {
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] { action(); });
}

void onHover(SpeedButton *button, std::function<void()> action) {
    QObject::connect(button, &SpeedButton::hovered, button, [action = std::move(action)] { action(); });
}

// Picks a text by checking recordMode first and then playState, in the same order in which
// Transport::play and playSong branch.
QString playHoverText(const ProgramState &s) {
    if (s.recordMode != RecordPlay) return UiText::tr(" 录音播放...LD");
    if (s.playState == PlayPaused) return UiText::tr("  恢复...LD");
    if (s.playState == PlayPlaying) return UiText::tr(" 重新播放...LD");
    return UiText::tr(" 开始播放...LD");
}

// Follows Transport::pause: one text outside play mode, and then one each for a paused song and
// for any other state.
QString pauseHoverText(const ProgramState &s) {
    if (s.recordMode != RecordPlay) return UiText::tr("  录音暂停...LD");
    if (s.playState == PlayPaused) return UiText::tr("  恢复...LD");
    return UiText::tr("  暂停...LD");
}

void wireButtons(Program &p) {
    MainWindowControls &c = p.controls;
    // The lambdas hold this pointer, so the Program must outlive every control wired here.
    Program *program = &p;
    onClick(c.playButton, [program] { Transport::play(*program); });
    onClick(c.pauseButton, [program] { Transport::pause(*program); });
    onClick(c.stopRecordButton, [program] { Transport::stopOrRecord(*program); });
    onClick(c.modeSwitchButton, [program] { Transport::switchMode(*program); });
    // Buttons act on a release inside them after a press on them: a release elsewhere opens nothing.
    onClick(c.openFilesButton, [program] { SongList::openFiles(*program); });
    onClick(c.newBufferButton, [program] { ContextMenu::newBuffer(*program); });
    onClick(c.saveBufferButton, [program] { ContextMenu::saveBuffer(*program); });
    onClick(c.skipBackButton, [program] { Transport::skipBack(*program); });
    onClick(c.skipForwardButton, [program] { Transport::skipForward(*program); });
    onClick(c.previousSongButton, [program] { SongList::previous(*program); });
    onClick(c.nextSongButton, [program] { SongList::next(*program); });
    onClick(c.captionButton(kSpeedUpButton), [program] { Transport::speedUp(*program); });
    onClick(c.captionButton(kSpeedDownButton), [program] { Transport::speedDown(*program); });
    onClick(c.captionButton(kLoopButton), [program] { Transport::toggleLoop(*program); });
    QObject::connect(c.songList, &QListWidget::itemDoubleClicked, c.songList,
                     [program](QListWidgetItem *item) {
                         // row() turns the item into its list index, and doubleClick checks that
                         // index against both lists.
                         SongList::doubleClick(*program, program->controls.songList->row(item));
                     });
    QObject::connect(c.background, &ImageControl::clicked, c.background,
                     [program] { DisplayView::setView(*program, ViewLevelMeter); });
}

void wireStatusHovers(Program &p) {
    MainWindowControls &c = p.controls;
    Program *program = &p;
    // The text is translated once, when the wiring runs, and the same string is shown on every
    // hover. QT_TRANSLATE_NOOP only marks the literals for extraction.
    auto status = [program](SpeedButton *b, const char *text) {
        const QString t = UiText::tr(text);
        onHover(b, [program, t] { DisplayLines::renderStatus(*program, t); });
    };
    status(c.newBufferButton, QT_TRANSLATE_NOOP("UiText", "新建文件LD"));
    status(c.saveBufferButton, QT_TRANSLATE_NOOP("UiText", " 保存文件...LD"));
    // The play and pause texts are computed anew on each hover, because they depend on the state
    // at that moment.
    onHover(c.playButton, [program] { DisplayLines::renderStatus(*program, playHoverText(program->state)); });
    onHover(c.pauseButton,
            [program] { DisplayLines::renderStatus(*program, pauseHoverText(program->state)); });
    onHover(c.stopRecordButton, [program] {
        DisplayLines::renderStatus(*program, program->state.recordMode != RecordPlay
                                                 ? UiText::tr("开始录音...LD")
                                                 : UiText::tr("终止演奏...LD"));
    });
    status(c.openFilesButton, QT_TRANSLATE_NOOP("UiText", "打开文件...LD"));
    status(c.skipForwardButton, QT_TRANSLATE_NOOP("UiText", "进度+...LD"));
    status(c.skipBackButton, QT_TRANSLATE_NOOP("UiText", "进度-...LD"));
    // Each caption button is paired with its text, and the loop below registers them all the same
    // way.
    const std::pair<CaptionButton, const char *> captionTexts[] = {
        {kSpeedUpButton, QT_TRANSLATE_NOOP("UiText", "速度+...LD")},
        {kSpeedDownButton, QT_TRANSLATE_NOOP("UiText", "速度-...LD")},
        {kBendUpButton, QT_TRANSLATE_NOOP("UiText", "查看通道-..LRD ")},
        {kBendDownButton, QT_TRANSLATE_NOOP("UiText", "原始音调 +LD")},
        {kResetSpeedButton, QT_TRANSLATE_NOOP("UiText", " 原始速度...LD")},
        {kProgramDownButton, QT_TRANSLATE_NOOP("UiText", "演奏音色下一个LD")},
        {kProgramUpButton, QT_TRANSLATE_NOOP("UiText", "演奏音色上一个LD")},
        {kBandVoiceButton, QT_TRANSLATE_NOOP("UiText", "演奏音色选一个LD")},
        {kRestoreProgramsButton, QT_TRANSLATE_NOOP("UiText", "原始演奏音色LD")},
        {kResetBendButton, QT_TRANSLATE_NOOP("UiText", "原始音调..LD")},
        {kEchoButton, QT_TRANSLATE_NOOP("UiText", "显示按键..LD")},
        {kLoopButton, QT_TRANSLATE_NOOP("UiText", "循环演奏...LD")},
        {kChannelVoicesButton, QT_TRANSLATE_NOOP("UiText", "查看通道 LRD ")},
    };
    for (const auto &[button, text] : captionTexts)
        status(c.captionButton(button), text);

    // Unlike the other status hovers, this writes straight to the first display line rather than
    // going through renderStatus.
    onHover(c.modeSwitchButton, [program] {
        program->controls.displayLine1->setText(program->state.recordMode != RecordPlay
                                                    ? UiText::tr(" 播放模式...LD")
                                                    : UiText::tr(" 录制模式...LD"));
    });
    onHover(c.previousSongButton, [program] { SongList::hoverPrevious(*program); });
    onHover(c.nextSongButton, [program] { SongList::hoverNext(*program); });
}

void wireOtherHovers(Program &p, MouseRouter *router) {
    MainWindowControls &c = p.controls;
    Program *program = &p;
    for (int i = 0; i < 4; ++i) {
        // The buttons are numbered from 1 in their texts: i = 0 gives %1 = 1.
        const QString text = UiText::tr("控制按钮%1.LD ").arg(i + 1);
        onHover(c.controllerButtons[i], [program, text] { DisplayLines::renderControllers(*program, text); });
    }
    // The value bar goes through the router because it has no hovered signal; the router also
    // refreshes the text on moves.
    router->onEnter(c.valueBar,
                    [program] { DisplayLines::renderControllers(*program, UiText::tr("数值控制.LRU ")); });
    onHover(c.captionButton(kControllersButton),
            [program] { DisplayLines::renderControllers(*program, UiText::tr("查看控制器 LRU ")); });

    const char *modeTexts[] = {QT_TRANSLATE_NOOP("UiText", "音色,音域LD "),
                               QT_TRANSLATE_NOOP("UiText", "效果选择LD "),
                               QT_TRANSLATE_NOOP("UiText", "伴奏选择LD ")};
    for (int i = 0; i < 3; ++i) {
        const QString text = UiText::tr(modeTexts[i]);
        onHover(c.modeButtons[i], [program, text] { DisplayLines::renderPanel(*program, text); });
    }
    router->onEnter(c.controlPanel,
                    [program] { DisplayLines::renderPanel(*program, UiText::tr("控制面板LRM ")); });
    onHover(c.captionButton(kAccompVoicesButton),
            [program] { DisplayLines::renderPanel(*program, UiText::tr("伴奏音色 LRDMU")); });

    const char *verticalTexts[] = {
        QT_TRANSLATE_NOOP("UiText", " 主音量.."), QT_TRANSLATE_NOOP("UiText", "演奏音量.."),
        QT_TRANSLATE_NOOP("UiText", "伴奏音量.."), QT_TRANSLATE_NOOP("UiText", "键盘音量..")};
    for (int i = 0; i < 4; ++i) {
        const QString text = UiText::tr(verticalTexts[i]);
        // A slider's panel and its thumb share one text, so dragging the thumb keeps that slider's
        // text shown.
        for (QWidget *w :
             {static_cast<QWidget *>(c.verticalPanels[i]), static_cast<QWidget *>(c.verticalThumbs[i])})
            router->onEnter(w, [program, text] { DisplayLines::renderSliders(*program, text); });
    }
    const char *horizontalTexts[] = {QT_TRANSLATE_NOOP("UiText", "伴奏速度.."),
                                     QT_TRANSLATE_NOOP("UiText", "伴奏音调.."),
                                     QT_TRANSLATE_NOOP("UiText", "伴奏控制..")};
    for (int i = 0; i < 3; ++i) {
        const QString text = UiText::tr(horizontalTexts[i]);
        for (QWidget *w :
             {static_cast<QWidget *>(c.horizontalPanels[i]), static_cast<QWidget *>(c.horizontalThumbs[i])})
            router->onEnter(w, [program, text] { DisplayLines::renderSliders(*program, text); });
    }
    router->onEnter(c.aboutPicture,
                    [program] { DisplayLines::renderIdle(*program, UiText::tr("关于我们...LRD")); });
    // Entering the progress panel writes no text and only sets progressShown.
    router->onEnter(c.progressPanel, [program] { program->state.progressShown = true; });
}

void wireDisplay(Program &p, MouseRouter *router) {
    MainWindowControls &c = p.controls;
    Program *program = &p;
    for (QLabel *line : {c.displayLine1, c.displayLine2, c.displayLine3})
        router->onPress(line, [program](QPoint) { DisplayView::setView(*program, ViewSongList); });
    router->onDoubleClick(c.levelMeter, [program] { DisplayView::setView(*program, ViewTextLines); });
    // The panel's current width is read at each press, so seeking stays proportional when the
    // window is enlarged.
    router->onPress(c.progressPanel, [program](QPoint at) {
        Transport::seek(*program, at.x(), program->controls.progressPanel->width());
    });
    // The meter draws from the display state and the enlarged flag every time it paints.
    QObject::connect(c.levelMeter, &PaintBox::painting, c.levelMeter, [program](QPainter &painter) {
        LevelMeter::paint(painter, program->state.display, program->state.enlarged);
    });
    // Fills the three display lines with their idle texts once wiring is done.
    DisplayLines::setLines(p, DisplayLines::idleLine(1), DisplayLines::idleLine(2),
                           DisplayLines::idleLine(3));

    // The list reads like the text lines: their font and colours, long names cut at the right edge.
    QListWidget *list = c.songList;
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no horizontal scroll bar and no elision, a long name is simply cut at the right edge.
    list->setTextElideMode(Qt::ElideNone);
    list->setFrameShape(QFrame::NoFrame);
    list->setFont(c.displayLine1->font());
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, c.displayLine1->palette().color(QPalette::WindowText));
    palette.setColor(QPalette::Highlight, QColor(0xC8, 0xFF, 0xC8));
    palette.setColor(QPalette::HighlightedText, QColor(0x00, 0x40, 0x00));
    list->setPalette(palette);
}

}  // namespace

void wire(Program &p) {
    // Owned by the window, so the router lives as long as the controls it watches.
    auto *router = new MouseRouter(p.controls.window);
    wireButtons(p);
    wireStatusHovers(p);
    wireOtherHovers(p, router);
    wireDisplay(p, router);
    ContextMenu::wire(p);
}

}  // namespace TransportWiring
