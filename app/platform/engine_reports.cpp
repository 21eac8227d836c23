/*
 * Carries engine messages from whichever thread posts them to the GUI thread, and turns each
 * message into one signal. post wraps the three words in a PostedMessage and queues it to the
 * EngineReports given as context. Qt delivers it to customEvent on that object's thread, which
 * hands it to report to decode. askUser does not post: it returns the dialog service's answer to
 * the caller directly.
 */
#include "engine_reports.h"

#include <QCoreApplication>
#include <QEvent>

#include "dialog_service.h"
#include "engine_texts.h"

namespace {

// A message the engine posted, on its way to the GUI thread.
class PostedMessage : public QEvent {
  public:
    static QEvent::Type eventType() {
        // Registered once on the first call, so post and customEvent compare against the same
        // type.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    PostedMessage(uint32_t message, uint32_t wparam, uint32_t lparam)
        : QEvent(eventType()), message(message), wparam(wparam), lparam(lparam) {}
    const uint32_t message, wparam, lparam;
};

}  // namespace

void EngineReports::post(void *context, uint32_t message, uint32_t wparam, uint32_t lparam) {
    QCoreApplication::postEvent(static_cast<EngineReports *>(context),
                                new PostedMessage(message, wparam, lparam));
}

int32_t EngineReports::askUser(void *context, const char *text, const char *caption, uint32_t style) {
    return static_cast<EngineReports *>(context)->dialogs_.messageBox(EngineTexts::translate(text),
                                                                      EngineTexts::translate(caption), style);
}

EngineReports::EngineReports(DialogService &dialogs) : dialogs_(dialogs) {}

NwHost EngineReports::host() {
    return NwHost{this, post, askUser};
}

void EngineReports::customEvent(QEvent *event) {
    // Events of any other type go to the base class untouched.
    if (event->type() != PostedMessage::eventType()) return QObject::customEvent(event);
    const auto *posted = static_cast<PostedMessage *>(event);
    report(posted->message, posted->wparam, posted->lparam);
}

void EngineReports::report(uint32_t message, uint32_t wparam, uint32_t lparam) {
    switch (message) {
        // A reset notice on the keys message becomes deviceReset; any other wparam is a played
        // note, passed on still packed.
        case WM_MDRV_KEYS:
            if (wparam == MDRV_NOTIFY_RESET)
                emit deviceReset();
            else
                emit keyboardNotePlayed(lparam);
            break;
        case WM_MDRV_ACCOMP_NOTE:
            emit accompanimentBeat(int(wparam));
            break;
        case WM_MDRV_INPUT:
            emit midiInput(lparam);
            break;
        case WM_MDRV_EVENT:
            // For controller events lparam holds the channel in its low nibble, the controller in
            // bits 8..15 and the value in bits 16..23: 0x00400702 gives channel 2, controller 7,
            // value 64.
            if (wparam == MDRV_EVENT_SENT)
                emit messageSent(lparam);
            else if (wparam == MDRV_EVENT_SONG_PROGRAM)
                emit songProgramChanged(int(lparam & 0x0F));
            else if (wparam == MDRV_EVENT_SONG_CONTROLLER)
                emit songControllerChanged(int(lparam & 0x0F), int(lparam >> 8 & 0xFF),
                                           int(lparam >> 16 & 0xFF));
            break;
        case WM_MDRV_OUTPUT:
            // Any wparam other than the lost code counts as the output playing again.
            if (wparam == NW_OUTPUT_LOST)
                emit soundOutputLost();
            else
                emit soundOutputBack();
            break;
        // Messages with no meaning here are dropped.
        default:
            break;
    }
}
