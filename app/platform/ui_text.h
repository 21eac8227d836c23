#pragma once

#include <QCoreApplication>

// The program's shown texts are written in Chinese and translated in one context, "UiText":
// UiText::tr("新建") where the text is shown, QT_TRANSLATE_NOOP("UiText", "新建") in a table that is
// translated when it is used. Without a translation (the Chinese interface) tr returns the text as
// written.
class UiText {
    Q_DECLARE_TR_FUNCTIONS(UiText)
};
