#pragma once

#include <QString>

// The engine and live playing speak Chinese (their messages, captions and the built-in synthesizer's
// device name); the program translates their texts where it shows them. A text the table does not know
// is shown as it came.
namespace EngineTexts {

QString translate(const char *text);
QString translate(const QString &text);

}  // namespace EngineTexts
