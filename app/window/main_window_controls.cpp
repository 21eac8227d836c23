/*
 * Builds every widget of the main window at fixed design coordinates, with the window as parent so
 * Qt owns them, and gathers pointers in MainWindowControls. Small helpers set the geometry,
 * tooltip and look shared by each kind of control. The caption buttons come from a table keyed by
 * form number, and the menu actions are keyed by form name. Stacking follows creation order: the
 * background comes first and the window-button panel last. Overlay images come in a later call,
 * createOverlayImages, which must run after the build and raises the window buttons again.
 */
#include "main_window_controls.h"

#include <QPainter>

#include "design_dpi.h"
#include "menu_items.h"
#include "ui_text.h"
#include "window_design.h"
#include "window_glyphs.h"

namespace {

// formNumber is the key into captionButtons and left is the x within the row at top 71. hint is an
// untranslated source string that UiText::tr translates at build time.
struct CaptionButtonSpec {
    int formNumber;
    const char *caption;
    const char *hint;
    int left;
};

// Tempo, voice, pitch and view buttons along the row at top 71.
constexpr CaptionButtonSpec kCaptionButtons[] = {
    {8, "+", QT_TRANSLATE_NOOP("UiText", "速度加"), 242},
    {24, "S", QT_TRANSLATE_NOOP("UiText", "原始速度"), 255},
    {9, "-", QT_TRANSLATE_NOOP("UiText", "速度减"), 268},
    {25, "<", QT_TRANSLATE_NOOP("UiText", "按通道音色减"), 282},
    {23, "N", QT_TRANSLATE_NOOP("UiText", "选择音色播放"), 295},
    {28, "Y", QT_TRANSLATE_NOOP("UiText", "原始音色"), 307},
    {33, "F", QT_TRANSLATE_NOOP("UiText", "查看通道音色"), 320},
    {32, "C", QT_TRANSLATE_NOOP("UiText", "为控制器选择控制码"), 333},
    {34, "B", QT_TRANSLATE_NOOP("UiText", "伴奏音色"), 346},
    {27, ">", QT_TRANSLATE_NOOP("UiText", "按通道音色加"), 359},
    {7, "(", QT_TRANSLATE_NOOP("UiText", "音调减"), 373},
    {26, "T", QT_TRANSLATE_NOOP("UiText", "原始音调"), 386},
    {18, ")", QT_TRANSLATE_NOOP("UiText", "音调加"), 399},
    {30, "O", QT_TRANSLATE_NOOP("UiText", "显示琴键"), 413},
    {31, "I", QT_TRANSLATE_NOOP("UiText", "循环播放"), 426},
};

// With autoFillBackground the frame paints its palette's window colour. An empty hint leaves the
// panel without a tooltip.
QFrame *makePanel(QWidget *parent, const QRect &bounds, const QString &hint = {}) {
    auto *panel = new QFrame(parent);
    panel->setGeometry(bounds);
    panel->setAutoFillBackground(true);
    panel->setToolTip(hint);
    return panel;
}

// The caption defaults to empty for buttons that get a glyph instead.
SpeedButton *makeButton(QWidget *parent, const QRect &bounds, const QString &hint,
                        const QString &caption = {}) {
    auto *button = new OnDesignGrid<SpeedButton>(parent);
    button->setGeometry(bounds);
    button->setToolTip(hint);
    button->setText(caption);
    return button;
}

ImageControl *makeImage(QWidget *parent, const QRect &bounds, bool stretch, const QString &hint = {}) {
    auto *image = new ImageControl(parent);
    image->setGeometry(bounds);
    image->setStretch(stretch);
    image->setToolTip(hint);
    return image;
}

// Each display line is one row of green background with light text, left aligned and never
// wrapped.
QLabel *makeDisplayLine(QWidget *parent, const QRect &bounds) {
    auto *label = new OnDesignGrid<QLabel>(parent);
    label->setGeometry(bounds);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    palette.setColor(QPalette::WindowText, QColor(0xC8, 0xFF, 0xC8));
    label->setPalette(palette);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The menu is parented to the window. add stores each action in menuItems under its form name and
// also sets that name as its objectName; a repeated name would replace the earlier map entry. The
// last two entries go straight on the top-level menu, not in a submenu.
void buildMenu(MainWindowControls &c) {
    c.popupMenu = new QMenu(c.window);
    auto add = [&c](QMenu *menu, const char *formName, const char *text) {
        QAction *action = menu->addAction(UiText::tr(text));
        action->setObjectName(formName);
        c.menuItems[formName] = action;
    };
    QMenu *file = c.popupMenu->addMenu(UiText::tr("文件"));
    add(file, MenuItem::kNewBuffer, QT_TRANSLATE_NOOP("UiText", "新建..."));
    add(file, MenuItem::kSaveBuffer, QT_TRANSLATE_NOOP("UiText", "保存..."));
    add(file, MenuItem::kOpenFiles, QT_TRANSLATE_NOOP("UiText", "打开文件..."));
    QMenu *display = c.popupMenu->addMenu(UiText::tr("显示屏"));
    add(display, MenuItem::kShowTextLines, QT_TRANSLATE_NOOP("UiText", "文字"));
    add(display, MenuItem::kShowSongList, QT_TRANSLATE_NOOP("UiText", "文件列表框"));
    add(display, MenuItem::kShowLevelMeter, QT_TRANSLATE_NOOP("UiText", "电平显示"));
    QMenu *functions = c.popupMenu->addMenu(UiText::tr("功能"));
    add(functions, MenuItem::kVoices, QT_TRANSLATE_NOOP("UiText", "音色属性..."));
    add(functions, MenuItem::kScale, QT_TRANSLATE_NOOP("UiText", "音阶选择..."));
    add(functions, MenuItem::kAccompaniment, QT_TRANSLATE_NOOP("UiText", "伴奏选择..."));
    add(functions, MenuItem::kChannels, QT_TRANSLATE_NOOP("UiText", "查看通道..."));
    add(functions, MenuItem::kControllers, QT_TRANSLATE_NOOP("UiText", "查看控制器..."));
    add(functions, MenuItem::kKeyMap, QT_TRANSLATE_NOOP("UiText", "键盘..."));
    QMenu *extras = c.popupMenu->addMenu(UiText::tr("附属设置"));
    add(extras, MenuItem::kSystemVolume, QT_TRANSLATE_NOOP("UiText", "系统音量..."));
    add(extras, MenuItem::kAccompController, QT_TRANSLATE_NOOP("UiText", "伴奏控制器..."));
    add(extras, MenuItem::kSequencer, QT_TRANSLATE_NOOP("UiText", "音序器..."));
    add(extras, MenuItem::kInterface, QT_TRANSLATE_NOOP("UiText", "界面..."));
    add(c.popupMenu, MenuItem::kHelp, QT_TRANSLATE_NOOP("UiText", "帮助..."));
    add(c.popupMenu, MenuItem::kAbout, QT_TRANSLATE_NOOP("UiText", "关于..."));
}

}  // namespace

// The order is fixed at nine entries: the four vertical panels, the progress panel, the gauge
// panel, then the three horizontal panels. Callers pick panels by position.
std::array<QFrame *, 9> MainWindowControls::numberedPanels() const {
    return {verticalPanels[0], verticalPanels[1],   verticalPanels[2],   verticalPanels[3],  progressPanel,
            gaugePanel,        horizontalPanels[0], horizontalPanels[1], horizontalPanels[2]};
}

// This order differs from the design-grid slots: openFilesButton, in slot 6, comes first here and
// modeSwitchButton, in slot 5, comes last.
std::array<SpeedButton *, 7> MainWindowControls::transportButtons() const {
    return {openFilesButton, pauseButton, stopRecordButton, saveBufferButton,
            newBufferButton, playButton,  modeSwitchButton};
}

MainWindowControls buildMainWindowControls(QWidget *window) {
    MainWindowControls c;
    c.window = window;

    namespace design = piano::design;
    // Created first, the stretched background covers the whole design window and lies under every
    // later sibling.
    c.background = makeImage(window, QRect(QPoint(0, 0), design::kWindow), true);

    c.startupHint = new OnDesignGrid<QLabel>(
        UiText::tr("显示这个界面可能是程序没有管理员权限，请以管理员身份运行本程序！"), window);
    // The hint sits 2 pixels below the design window area, full width and 24 tall, and wraps its
    // text.
    c.startupHint->setGeometry(0, design::kWindow.height() + 2, design::kWindow.width(), 24);
    c.startupHint->setWordWrap(true);

    c.aboutPicture = makeImage(window, design::kAboutPicture, true, UiText::tr("关于我们"));
    c.aboutPicture->setTransparent(true);
    c.aboutPicture->setCursor(Qt::PointingHandCursor);

    const QRect display = design::kDisplay;
    // The three lines stack at offsets 0, 14 and 28 with heights 14, 14 and 15, filling 43 rows.
    // The level meter and song list take the same display rectangle.
    c.displayLine1 = makeDisplayLine(window, {display.left(), display.top(), display.width(), 14});
    c.displayLine2 = makeDisplayLine(window, {display.left(), display.top() + 14, display.width(), 14});
    c.displayLine3 = makeDisplayLine(window, {display.left(), display.top() + 28, display.width(), 15});
    c.levelMeter = new PaintBox(window);
    c.levelMeter->setGeometry(display);
    c.songList = new OnDesignGrid<QListWidget>(window);
    // The rows are painted on the viewport, which measures the font again.
    c.songList->setViewport(new OnDesignGrid<QWidget>);
    c.songList->setGeometry(display);
    // The song list never takes keyboard focus and starts hidden, so the text lines show first.
    c.songList->setFocusPolicy(Qt::NoFocus);
    c.songList->hide();

    c.newBufferButton = makeButton(window, design::TransportButton(0), UiText::tr("新建"));
    c.saveBufferButton = makeButton(window, design::TransportButton(1), UiText::tr("保存"));
    c.playButton = makeButton(window, design::TransportButton(2), UiText::tr("播放"));
    c.pauseButton = makeButton(window, design::TransportButton(3), UiText::tr("暂停"));
    c.stopRecordButton = makeButton(window, design::TransportButton(4), UiText::tr("停止/录音"));
    c.modeSwitchButton = makeButton(window, design::TransportButton(5), UiText::tr("播放/录制模式"));
    c.openFilesButton = makeButton(window, design::TransportButton(6), UiText::tr("打开文件"));

    // The step buttons form a row at top 56. Their lefts 242, 255, 413 and 426 match the first two
    // and last two caption buttons in the row below.
    c.skipBackButton = makeButton(window, {242, 56, 13, 14}, UiText::tr("进度-"));
    c.previousSongButton = makeButton(window, {255, 56, 13, 14}, UiText::tr("上一曲"));
    c.nextSongButton = makeButton(window, {413, 56, 13, 14}, UiText::tr("下一曲"));
    c.skipForwardButton = makeButton(window, {426, 56, 13, 14}, UiText::tr("进度+"));
    c.skipBackButton->setGlyph(WindowGlyphs::stepGlyph(WindowGlyphs::Step::PositionBack));
    c.previousSongButton->setGlyph(WindowGlyphs::stepGlyph(WindowGlyphs::Step::PreviousSong));
    c.nextSongButton->setGlyph(WindowGlyphs::stepGlyph(WindowGlyphs::Step::NextSong));
    c.skipForwardButton->setGlyph(WindowGlyphs::stepGlyph(WindowGlyphs::Step::PositionForward));
    for (SpeedButton *b : {c.skipBackButton, c.previousSongButton, c.nextSongButton, c.skipForwardButton})
        b->setFlat(true);

    c.progressPanel = makePanel(window, design::kProgressPanel, UiText::tr("播放进度"));
    c.progressPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    c.progressPanel->setLineWidth(1);
    c.songProgress = new Gauge(c.progressPanel);
    // The gauge fills the contents inside the 1-pixel box frame. Being transparent for the mouse,
    // it lets clicks reach the panel beneath.
    c.songProgress->setGeometry(c.progressPanel->contentsRect());
    c.songProgress->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Each spec becomes a 13×14 flat button at its left in row 71. For example, {8, "+", ..., 242}
    // becomes captionButtons[8] at x 242.
    for (const CaptionButtonSpec &spec : kCaptionButtons) {
        SpeedButton *b = makeButton(window, {spec.left, 71, 13, 14}, UiText::tr(spec.hint),
                                    QString::fromUtf8(spec.caption));
        b->setFlat(true);
        c.captionButtons[spec.formNumber] = b;
    }

    for (int i = 0; i < 4; ++i)
        c.controllerButtons[i] =
            makeButton(window, design::ControllerButton(i), UiText::tr("控制器转换按钮%1").arg(i + 1));
    const char *modeHints[] = {QT_TRANSLATE_NOOP("UiText", "将控制面板转换为(控制)音色和音域"),
                               QT_TRANSLATE_NOOP("UiText", "将控制面板转换为(控制)效果（既合音和和弦）"),
                               QT_TRANSLATE_NOOP("UiText", "将控制面板转换为(控制)伴奏选择器")};
    for (int i = 0; i < 3; ++i)
        c.modeButtons[i] = makeButton(window, design::ModeButton(i), UiText::tr(modeHints[i]));

    c.gaugePanel = makePanel(window, design::kControllerGauges);
    // Under the four controller buttons; odd lefts for the first, third and fourth gauge.
    const int gaugeLefts[] = {1, 28, 55, 81};
    for (int i = 0; i < 4; ++i) {
        Gauge *g = new Gauge(c.gaugePanel);
        // Each gauge is 24×7 at top 1 with a maximum of 16, the same bound the live view clamps
        // to. It starts half full at 8, with the grey bar colour used for unselected gauges.
        g->setGeometry(gaugeLefts[i], 1, 24, 7);
        g->setMaximum(16);
        g->setProgress(8);
        g->setBackColour(QColor(40, 40, 40));
        g->setBarColour(QColor(128, 128, 128));
        c.controllerGauges[i] = g;
    }
    c.valueBar = new Gauge(window);
    c.valueBar->setGeometry(design::kValueBar);
    // The value bar is not clamped when set, so the model must keep it within 0 to 100.
    c.valueBar->setMaximum(100);
    c.valueBar->setToolTip(UiText::tr("控制控制器数值"));
    c.valueBar->setBackColour(QColor(40, 40, 40));
    c.valueBar->setBarColour(QColor(0, 0, 128));

    const char *verticalHints[] = {
        QT_TRANSLATE_NOOP("UiText", "主音量"), QT_TRANSLATE_NOOP("UiText", "播放音量"),
        QT_TRANSLATE_NOOP("UiText", "伴奏音量"), QT_TRANSLATE_NOOP("UiText", "弹奏音量")};
    for (int i = 0; i < 4; ++i) {
        c.verticalPanels[i] = makePanel(window, design::VerticalSlider(i), UiText::tr(verticalHints[i]));
        // Thumbs are children of their panels. Vertical thumbs (11×14) start at top 8 and
        // horizontal ones (15×11) at left 8; the live view later moves them within the panel.
        c.verticalThumbs[i] = makeImage(c.verticalPanels[i], {0, 8, 11, 14}, true);
    }
    const char *horizontalHints[] = {QT_TRANSLATE_NOOP("UiText", "伴奏速度"),
                                     QT_TRANSLATE_NOOP("UiText", "伴奏音调"),
                                     QT_TRANSLATE_NOOP("UiText", "伴奏控制器")};
    for (int i = 0; i < 3; ++i) {
        c.horizontalPanels[i] =
            makePanel(window, design::HorizontalSlider(i), UiText::tr(horizontalHints[i]));
        c.horizontalThumbs[i] = makeImage(c.horizontalPanels[i], {8, 0, 15, 11}, true);
    }

    c.controlPanel = makeImage(window, design::kControlPanel, true, UiText::tr("控制面板"));
    c.keyboardPicture = makeImage(window, design::kKeyboard, false, UiText::tr("虚拟键盘"));
    // litKeys lies exactly over the keyboard picture and, made later, paints above it. Being
    // disabled and transparent for the mouse, it lets clicks fall through to the picture
    // underneath.
    c.litKeys = new PaintBox(window);
    c.litKeys->setGeometry(design::kKeyboard);
    c.litKeys->setEnabled(false);
    c.litKeys->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The window buttons sit above everything else, so their panel keeps its own clicks.
    c.windowButtons = makePanel(window, piano::design::kWindowButtons);
    // The three 14×14 buttons sit side by side at x 0, 14 and 28 within the panel.
    c.hideButton = makeButton(c.windowButtons, {0, 0, 14, 14}, UiText::tr("隐藏"));
    c.resizeButton = makeButton(c.windowButtons, {14, 0, 14, 14}, UiText::tr("放大，缩小"));
    c.closeButton = makeButton(c.windowButtons, {28, 0, 14, 14}, UiText::tr("关闭"));
    c.hideButton->setGlyph(WindowGlyphs::windowGlyph(WindowGlyphs::Window::Hide));
    c.resizeButton->setGlyph(WindowGlyphs::windowGlyph(WindowGlyphs::Window::Resize));
    c.closeButton->setGlyph(WindowGlyphs::windowGlyph(WindowGlyphs::Window::Close));
    for (SpeedButton *b : {c.hideButton, c.resizeButton, c.closeButton})
        b->setFlat(true);

    buildMenu(c);
    // Object names are fixed strings set after the menu is built. The caption, controller and mode
    // buttons, the gauges, thumbs and slider panels get none here.
    c.startupHint->setObjectName("Label5");
    c.hideButton->setObjectName("SpeedButton17");
    c.resizeButton->setObjectName("SpeedButton19");
    c.newBufferButton->setObjectName("SpeedButton16");
    c.saveBufferButton->setObjectName("SpeedButton15");
    c.playButton->setObjectName("SpeedButton11");
    c.pauseButton->setObjectName("SpeedButton12");
    c.stopRecordButton->setObjectName("SpeedButton13");
    c.modeSwitchButton->setObjectName("SpeedButton29");
    c.skipBackButton->setObjectName("SpeedButton10");
    c.previousSongButton->setObjectName("SpeedButton35");
    c.nextSongButton->setObjectName("SpeedButton36");
    c.skipForwardButton->setObjectName("SpeedButton14");
    c.openFilesButton->setObjectName("SpeedButton6");
    c.closeButton->setObjectName("SpeedButton1");
    c.background->setObjectName("Image1");
    c.aboutPicture->setObjectName("Image3");
    c.keyboardPicture->setObjectName("Image4");
    c.controlPanel->setObjectName("Image7");
    c.displayLine1->setObjectName("Label1");
    c.displayLine2->setObjectName("Label2");
    c.displayLine3->setObjectName("Label3");
    c.windowButtons->setObjectName("Panel10");
    c.levelMeter->setObjectName("PaintBox1");
    c.litKeys->setObjectName("PaintBox2");
    c.songList->setObjectName("ListBox1");
    c.progressPanel->setObjectName("Panel5");
    c.songProgress->setObjectName("CGauge4");
    c.gaugePanel->setObjectName("Panel6");
    c.valueBar->setObjectName("ProgressBar2");
    c.popupMenu->setObjectName("PopupMenu1");
    return c;
}

// Every overlay image is created hidden, disabled and transparent for the mouse, 13×74 at the
// keyboard's top, and sized by its picture. Key pictures stay hidden, since the live view only
// copies their pictures into its overlay.
void createOverlayImages(MainWindowControls &c) {
    for (int i = 0; i < overlay::kCount; ++i) {
        auto *image = new ImageControl(c.window);
        image->setGeometry(0, piano::design::kKeyboard.top(), 13, 74);
        image->setAutoSize(true);
        image->setTransparent(true);
        image->setEnabled(false);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->hide();
        c.overlayImages[i] = image;
    }
    for (int i = 0; i < overlay::kBeatLampCount; ++i) {
        ImageControl *lamp = c.overlayImages[overlay::kFirstBeatLamp + i];
        // Beat lamps move to their design lefts as 7×5 images and are the only overlays shown
        // besides the two markers.
        lamp->setBoundsRect(piano::design::kBeatLampLefts[i], piano::design::kBeatLampTop, 7, 5);
        lamp->show();
    }
    for (int i : {overlay::kCellMarker, overlay::kModeMarker}) {
        // The markers are drawn opaque and shown; the live view sets where they sit.
        c.overlayImages[i]->setTransparent(false);
        c.overlayImages[i]->show();
    }
    // Made last, the overlay images would otherwise stack above the window-button panel.
    c.windowButtons->raise();
}
