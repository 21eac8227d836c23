/*
 * Builds the about tab: the skin's about picture, the translated version line in bold, a short
 * description and a help button, stacked vertically with stretches above and below.
 */
#include "about_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_font.h"
#include "help_page.h"
#include "program.h"
#include "ui_text.h"

// Kept as source text and marked for the translation tools; it is translated when the label is
// made.
const char *const AboutPage::kVersionLine = QT_TRANSLATE_NOOP("UiText", "SonviraV2.20(TM)版");

namespace {

// The about picture of the skin, drawn twice its size; empty when the skin has none.
QPixmap aboutPicture(const Program &program) {
    if (!program.skinLibrary.holds("B37")) return QPixmap();
    const QPixmap picture = program.skinLibrary.bitmap("B37");
    // FastTransformation does no smoothing, so the doubled picture keeps hard pixel edges.
    return picture.scaled(picture.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation);
}

}  // namespace

AboutPage::AboutPage(Program &program, QWidget *parent) : QWidget(parent) {
    auto *picture = new QLabel(this);
    picture->setPixmap(aboutPicture(program));
    picture->setAlignment(Qt::AlignCenter);

    versionLabel_ = new QLabel(UiText::tr(kVersionLine), this);
    versionLabel_->setObjectName("versionLine");
    versionLabel_->setAlignment(Qt::AlignCenter);
    QFont font = DialogFont(12);
    font.setBold(true);
    versionLabel_->setFont(font);

    auto *blurb =
        new QLabel(UiText::tr("电子琴 Piano：用电脑键盘和鼠标演奏，\n播放 MIDI 歌曲，录音并保存。"), this);
    blurb->setAlignment(Qt::AlignCenter);

    helpButton_ = new QPushButton(UiText::tr("帮助"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(picture);
    layout->addSpacing(12);
    layout->addWidget(versionLabel_);
    layout->addWidget(blurb);
    layout->addStretch();
    layout->addWidget(helpButton_, 0, Qt::AlignHCenter);

    // The lambda holds a reference to program, so the Program must outlive this page.
    connect(helpButton_, &QPushButton::clicked, this, [&program] { HelpPage::open(program); });
}
