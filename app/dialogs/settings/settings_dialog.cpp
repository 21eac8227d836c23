/*
 * Hosts the device, interface and about tabs over a stretched background picture. It stores the
 * device, MIDI input and language choices when OK is pressed. openModal runs the dialog for one
 * page, then saves all program files and puts back the page index it replaced. The interface tab
 * writes its skin, colour and layer changes as they are made, so Cancel discards only the device,
 * input and language choices.
 */
#include "settings_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "about_page.h"
#include "device_page.h"
#include "dialog_font.h"
#include "image_control.h"
#include "interface_language.h"
#include "interface_page.h"
#include "program.h"
#include "program_files.h"
#include "skin_choice.h"
#include "ui_text.h"

namespace {
constexpr int kWidth = 440;
constexpr int kHeight = 400;
}  // namespace

SettingsDialog::SettingsDialog(Program &program, QWidget *parent)
    : QDialog(parent), program_(program), folder_(QFileInfo(program.settings.path()).absolutePath()) {
    setObjectName("Form4");
    setWindowTitle(UiText::tr("设置"));
    setFixedSize(kWidth, kHeight);
    setFont(DialogFont());

    background_ = new ImageControl(this);
    background_->setStretch(true);
    background_->setTransparent(true);
    // Disabled so that the picture takes no input meant for the controls above it.
    background_->setEnabled(false);
    background_->setBoundsRect(0, 0, kWidth, kHeight);

    pages_ = new QTabWidget(this);
    devicePage_ = new DevicePage(program, pages_);
    // Made current before the interface page is built, so that page's file dialogs, which open at
    // the current directory, start here.
    QDir::setCurrent(folder_);
    interfacePage_ = new InterfacePage(program, folder_, pages_);
    aboutPage_ = new AboutPage(program, pages_);
    pages_->addTab(devicePage_, UiText::tr("音序器"));
    pages_->addTab(interfacePage_, UiText::tr("界面"));
    pages_->addTab(aboutPage_, UiText::tr("关于"));

    defaultsButton_ = new QPushButton(UiText::tr("默认"), this);
    cancelButton_ = new QPushButton(UiText::tr("取消"), this);
    okButton_ = new QPushButton(UiText::tr("确定"), this);
    okButton_->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaultsButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    applyBackground();
    // Lowered after the layouts are built, so the tabs and buttons stay above the picture.
    background_->lower();

    devicePage_->selectStoredDevice();
    devicePage_->selectStoredMidiInput();
    interfacePage_->skinBox()->setCurrentIndex(0);
    // Shows "Piano.bmp" when the folder has one, and otherwise says the skin's own picture is in use
    // rather than leaving an empty frame.
    interfacePage_->showInstalledBackground();
    // There are three tabs, so any stored page outside 0 to 2 is clamped; for example, 5 opens the
    // about tab.
    pages_->setCurrentIndex(std::clamp(program.state.settingsPage, 0, 2));
    interfacePage_->setSwatchColour(program.settings.readInt(SettingsKeys::kColour, 0x0FFFFFFF));

    connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &SettingsDialog::reject);
    connect(defaultsButton_, &QPushButton::clicked, this, &SettingsDialog::restoreDefaults);
}

// The inner scope destroys the dialog before the files are saved. The previous page index is then
// put back, so the state's value is the same as before the call.
void SettingsDialog::openModal(Program &program, int page, QWidget *parent) {
    const int previous = program.state.settingsPage;
    program.state.settingsPage = page;
    {
        SettingsDialog dialog(program, parent);
        program.dialogs.runModal(dialog);
    }
    ProgramFiles::saveAllAndReport(program);
    program.state.settingsPage = previous;
}

void SettingsDialog::applyBackground() {
    const QString loose = QDir(folder_).filePath("Back1.bmp");
    QPixmap picture = QFileInfo(loose).isFile() ? QPixmap(loose) : QPixmap();
    // The loose picture takes precedence and the skin library's picture is the fallback; with
    // neither, the dialog keeps its plain look.
    if (picture.isNull() && program_.skinLibrary.holds("B38")) picture = program_.skinLibrary.bitmap("B38");
    if (picture.isNull()) return;
    background_->setPicture(picture);
    // The pages let the picture show through where their frame leaves it room.
    for (int i = 0; i < pages_->count(); ++i)
        pages_->widget(i)->setAutoFillBackground(false);
}

void SettingsDialog::accept() {
    const int device = devicePage_->selectedDeviceId();
    program_.settings.writeInt(SettingsKeys::kDevice, device);
    program_.state.settings.deviceId = device;
    const MidiInputChoice input = devicePage_->selectedMidiInput();
    program_.settings.writeString(SettingsKeys::kMidiInput, input.toSetting());
    program_.state.settings.midiInput = input.toSetting();
    MidiInput::apply(program_.engine, input);
    InterfaceLanguage::store(program_.settings, interfacePage_->languageBox()->currentIndex() == 1
                                                    ? InterfaceLanguage::Language::English
                                                    : InterfaceLanguage::Language::Chinese);
    // The base accept comes last, after every choice has been written.
    QDialog::accept();
}

void SettingsDialog::restoreDefaults() {
    SkinChoice::restoreDefaults(program_);
    // These calls only select rows; nothing is stored until OK, although
    // SkinChoice::restoreDefaults has already written its own settings.
    devicePage_->selectRow(0);
    devicePage_->selectMidiInput({});
}
