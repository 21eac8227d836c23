/*
 * Builds the NwHost the engine is opened with from an EngineHostContext. Each message the engine
 * posts becomes an EngineMessageEvent queued to the context's receiver. Questions go to the
 * context's dialog service, with their text and caption translated first.
 */
#include "engine_host.h"

#include <QCoreApplication>

#include "dialog_service.h"
#include "engine_texts.h"

QEvent::Type EngineMessageEvent::eventType() {
    // Registered once, on the first call, and the same type is returned on every call after that,
    // so posting and handling code agree on it.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace {

void postToWindow(void *context, uint32_t message, uint32_t wparam, uint32_t lparam) {
    auto *host = static_cast<EngineHostContext *>(context);
    QCoreApplication::postEvent(host->receiver, new EngineMessageEvent(message, wparam, lparam));
}

int32_t askUser(void *context, const char *text, const char *caption, uint32_t style) {
    auto *host = static_cast<EngineHostContext *>(context);
    return host->dialogs->messageBox(EngineTexts::translate(text), EngineTexts::translate(caption), style);
}

}  // namespace

NwHost makeEngineHost(EngineHostContext *context) {
    return NwHost{context, postToWindow, askUser};
}
