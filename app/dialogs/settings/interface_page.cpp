/*
 * Builds the interface settings tab and acts on most of its controls at once. Choosing a skin
 * library or a picture reloads the skin through SkinChoice. The colour button writes the window
 * colour to the settings and applies it. The layer button flips the plain-pictures setting. Only
 * the language choice waits, since the dialog reads languageBox at its own accept. After every
 * file dialog the dialog's folder is made current again before the skin pictures are reloaded.
 */
#include "interface_page.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "interface_language.h"
#include "preview_panel.h"
#include "program.h"
#include "skin.h"
#include "skin_choice.h"
#include "ui_text.h"

const char *const InterfacePage::kSkinRow = QT_TRANSLATE_NOOP("UiText", "外观文件(*.skn)");
// Skin files are named in capitals on some machines and in small letters on others.
const char *const InterfacePage::kSkinFilter = QT_TRANSLATE_NOOP("UiText", "外观文件(*.skn)|*.SKN;*.skn");
const char *const InterfacePage::kPictureFilter = QT_TRANSLATE_NOOP("UiText", "界面文件|*.bmp");

InterfacePage::InterfacePage(Program &program, QString folder, QWidget *parent)
    : QWidget(parent), program_(program), folder_(std::move(folder)) {
    auto *skinGroup = new QGroupBox(UiText::tr("在这里你获取更改的图片"), this);
    // The box is editable, so the user may type over its single row; browse then treats any text
    // other than that row as a request for a picture.
    skinBox_ = new QComboBox(skinGroup);
    skinBox_->setEditable(true);
    skinBox_->addItem(UiText::tr(kSkinRow));
    browseButton_ = new QPushButton(UiText::tr("浏览..."), skinGroup);
    auto *skinLayout = new QHBoxLayout(skinGroup);
    skinLayout->addWidget(skinBox_, 1);
    skinLayout->addWidget(browseButton_);

    preview_ = new PreviewPanel(this);

    auto *backgroundGroup = new QGroupBox(UiText::tr("在这里指定一个图片文件做背景"), this);
    colourButton_ = new QPushButton(UiText::tr("颜色"), backgroundGroup);
    swatch_ = new QFrame(backgroundGroup);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setFixedSize(40, 20);
    swatch_->setAutoFillBackground(true);
    layerButton_ = new QPushButton(UiText::tr("图层"), backgroundGroup);
    // The page is full: the language choice shares the colour row, between the colour and the layer.
    languageBox_ = new QComboBox(backgroundGroup);
    // Each language is named in itself, so it can be found whichever is in use.
    languageBox_->addItems({QStringLiteral("中文"), QStringLiteral("English")});
    // The comparison yields a bool, so English selects row 1 and any other stored language selects
    // row 0.
    languageBox_->setCurrentIndex(InterfaceLanguage::stored(program.settings) ==
                                  InterfaceLanguage::Language::English);
    languageBox_->setToolTip(UiText::tr("下次启动时生效"));
    auto *languageLabel = new QLabel(UiText::tr("界面语言"), backgroundGroup);
    languageLabel->setToolTip(languageBox_->toolTip());
    auto *backgroundLayout = new QHBoxLayout(backgroundGroup);
    backgroundLayout->addWidget(colourButton_);
    backgroundLayout->addWidget(swatch_);
    backgroundLayout->addStretch();
    backgroundLayout->addWidget(languageLabel);
    backgroundLayout->addWidget(languageBox_);
    backgroundLayout->addStretch();
    backgroundLayout->addWidget(layerButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(skinGroup);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    layout->addWidget(backgroundGroup);
    layout->addStretch();

    // Choosing a row in the skin box refreshes the preview from the installed background.
    connect(skinBox_, &QComboBox::activated, this, [this] { showInstalledBackground(); });
    connect(browseButton_, &QPushButton::clicked, this, &InterfacePage::browse);
    connect(colourButton_, &QPushButton::clicked, this, &InterfacePage::chooseColour);
    connect(layerButton_, &QPushButton::clicked, this, &InterfacePage::toggleLayer);
}

// The file is checked first, so a missing file yields a null pixmap, as does a file that cannot be
// read as a picture; both cases show the caption instead.
void InterfacePage::showInstalledBackground() {
    const QString file = QDir(program_.state.paths.dataDir).filePath("Piano.bmp");
    const QPixmap picture = QFileInfo(file).isFile() ? QPixmap(file) : QPixmap();
    if (picture.isNull())
        preview_->showCaption(UiText::tr("默认图片"));
    else
        preview_->showPicture(picture);
}

void InterfacePage::setSwatchColour(int colour) {
    // Kept so that chooseColour opens the colour picker on the colour the swatch now shows.
    swatchColour_ = colour;
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, Skin::colourFromValue(colour));
    swatch_->setPalette(palette);
}

void InterfacePage::browse() {
    if (skinBox_->currentText() == UiText::tr(kSkinRow))
        browseSkinLibrary();
    else
        browsePicture();
}

void InterfacePage::browseSkinLibrary() {
    const QStringList chosen = program_.dialogs.openFiles(QDir::currentPath(), UiText::tr(kSkinFilter));
    // Cancelling or picking a missing file skips the library change but still reloads the skin;
    // only a rejected or unloadable library returns without reloading.
    if (!chosen.isEmpty() && QFileInfo(chosen.first()).isFile()) {
        if (!SkinChoice::useSkinLibrary(program_, chosen.first())) return;
    }
    reloadSkin();
}

void InterfacePage::browsePicture() {
    const QStringList chosen = program_.dialogs.openFiles(QDir::currentPath(), UiText::tr(kPictureFilter));
    if (!chosen.isEmpty()) {
        // The picture only reaches the preview; it is not written anywhere.
        const QPixmap picture(chosen.first());
        if (!picture.isNull()) preview_->showPicture(picture);
    }
    reloadSkin();
}

void InterfacePage::reloadSkin() {
    // Restores the dialog's folder as the current directory, whatever the file dialog left, before
    // the pictures are reloaded.
    QDir::setCurrent(folder_);
    SkinChoice::reloadSkinPictures(program_);
}

void InterfacePage::chooseColour() {
    const QColor colour = program_.dialogs.pickColour(Skin::colourFromValue(swatchColour_));
    // An invalid colour means the picker was cancelled, and nothing is written.
    if (!colour.isValid()) return;
    // Stored as 0x00BBGGRR, the form the window's colour is read back in.
    const int value = colour.red() | colour.green() << 8 | colour.blue() << 16;
    // The settings file, program state, window and swatch are all updated here, so the change
    // holds even if the dialog is later cancelled.
    program_.settings.writeInt(SettingsKeys::kColour, value);
    program_.state.settings.colour = value;
    Skin::applyColour(program_, value);
    setSwatchColour(value);
}

void InterfacePage::toggleLayer() {
    // The layer in use is the one last applied, which is always written back to the settings file.
    const int plain = program_.settings.readInt(SettingsKeys::kPlainPictures, 1);
    try {
        Skin::applyPlainPictures(program_, plain == 1 ? 0 : 1);
    } catch (const MissingBitmap &missing) {
        program_.dialogs.messageBox(QString::fromUtf8(missing.what()), UiText::tr("错误"), NW_MB_ICONERROR);
    }
}
