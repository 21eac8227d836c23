// The five send routines and the six exported senders. Every message that leaves the engine goes
// through route(), which is also the one place that refuses malformed messages: a data byte of 0x80 or
// more would be read by a device as a new status, so such a message is neither recorded, reported nor sent.
//
// A device may be unable to take a message for a while (a stalled synthesizer, a 31.25 kbaud cable still
// busy with a reset burst). Nothing here ever waits for it: what it cannot take now waits in a bounded
// queue and goes out, in order, on a later send or clock tick; past the bound a message is dropped.
#include "engine.h"

namespace nw {
namespace {

bool records(Route r) {
    return r == Route::Recording || r == Route::RecordingPosting;
}
bool posts(Route r) {
    return r != Route::Silent;
}
bool echoes(Route r) {
    return r == Route::Plain || r == Route::Recording;
}

int dataBytes(uint8_t status) {
    if (status < 0xF0) return (status & 0xE0) == 0xC0 ? 1 : 2;  // 0xC0 and 0xD0 carry one
    switch (status) {
        case 0xF1:
        case 0xF3:
            return 1;
        case 0xF2:
            return 2;
        case 0xF6:
        case 0xF8:
        case 0xFA:
        case 0xFB:
        case 0xFC:
        case 0xFE:
        case 0xFF:
            return 0;
        default:
            return -1;  // system exclusive and undefined codes are not short messages
    }
}

uint8_t withChannel(uint8_t status, uint8_t channel) {
    return uint8_t((status & 0xF0) + channel);
}

}  // namespace

bool isValidShortMessage(uint32_t packed) {
    uint8_t status = packed & 0xFF;
    if (status < 0x80 || (packed >> 24) != 0) return false;
    int n = dataBytes(status);
    if (n < 0) return false;
    if (n >= 1 && (packed >> 8 & 0xFF) >= 0x80) return false;
    if (n >= 2 && (packed >> 16 & 0xFF) >= 0x80) return false;
    return true;
}

void Engine::appendToBuffer(uint8_t status, uint8_t data1, uint8_t data2) {
    if (s_.bufferState != BUF_RECORDING || s_.recordCount > kRecordLastIndex) return;
    EngineEvent &e = s_.buffer[s_.recordCount];
    // Whole 4 ms units; what is left over counts towards the next event, so no time is lost.
    e.delta = s_.recordTicks / 4;
    e.status = status;
    e.data1 = data1;
    e.data2 = data2;
    s_.recordTicks %= 4;
    ++s_.recordCount;
}

int32_t Engine::route(Route r, uint8_t status, uint8_t data1, uint8_t data2) {
    uint32_t packed = pack(status, data1, data2);
    if (!isValidShortMessage(packed)) return kSendInvalidData;
    if (records(r)) appendToBuffer(status, data1, data2);
    if (posts(r)) post(WM_MDRV_EVENT, MDRV_EVENT_SENT, packed);
    if (echoes(r) && s_.echo == 1 && status >= 0x80 && status <= 0x9F)
        post(WM_MDRV_KEYS, MDRV_KEYS_NOTE, packed);
    return deliver(packed);
}

// What waits goes first, so the device sees messages in the order they were sent. A lost message (the
// queue is full, or the device will never take it) is counted and answered "not ready".
int32_t Engine::deliver(uint32_t packed) {
    if (!out_) return kSendNoDevice;
    if (handOnHeld()) {
        const int32_t rc = out_->send(packed);
        if (rc == 0) return kSendOk;
        if (rc != output::kSendLater) {
            ++dropped_;
            return output::kSendNotReady;
        }
    }
    if (held_.full()) {
        ++dropped_;
        return output::kSendNotReady;
    }
    held_.push(packed);
    return kSendOk;
}

bool Engine::handOnHeld() {
    while (!held_.empty()) {
        const int32_t rc = out_->send(held_.front());
        if (rc == output::kSendLater) return false;
        if (rc != 0) ++dropped_;
        held_.pop();
    }
    return true;
}

int32_t Engine::sendExportLocked(Sender sender, uint8_t status, uint8_t data1, uint8_t data2) {
    switch (sender) {
        case Sender::Me:
            return route(Route::Plain, status, data1, data2);
        case Sender::Me1:
            return route(Route::RecordingPosting, withChannel(status, s_.keyboardChannel), data1, data2);
        case Sender::Me2:
            return route(s_.recordAccomp ? Route::RecordingPosting : Route::Posting,
                         withChannel(status, s_.accompChannel), data1, data2);
        case Sender::Me3:
            return route(Route::Silent, withChannel(status, s_.accompChannel), data1, data2);
        case Sender::Me4:
            return route(Route::RecordingPosting, status, data1, data2);
        case Sender::Me5:
            return route(Route::Silent, withChannel(status, s_.keyboardChannel), data1, data2);
    }
    return kSendInvalidData;
}

int32_t Engine::send(Sender sender, int32_t status, int32_t data1, int32_t data2) {
    bool waits = false;
    int32_t result;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        result = sendExportLocked(sender, uint8_t(status), uint8_t(data1), uint8_t(data2));
        waits = !held_.empty();
    }
    if (waits) clock_.wake();  // the clock hands on what the port could not take yet
    return result;
}

}  // namespace nw

extern "C" {

int32_t sME(int32_t s, int32_t d1, int32_t d2) {
    return nw::libraryEngine().send(nw::Sender::Me, s, d1, d2);
}
int32_t sME1(int32_t s, int32_t d1, int32_t d2) {
    return nw::libraryEngine().send(nw::Sender::Me1, s, d1, d2);
}
int32_t sME2(int32_t s, int32_t d1, int32_t d2) {
    return nw::libraryEngine().send(nw::Sender::Me2, s, d1, d2);
}
int32_t sME3(int32_t s, int32_t d1, int32_t d2) {
    return nw::libraryEngine().send(nw::Sender::Me3, s, d1, d2);
}
int32_t sME4(int32_t s, int32_t d1, int32_t d2) {
    return nw::libraryEngine().send(nw::Sender::Me4, s, d1, d2);
}
int32_t sME5(int32_t s, int32_t d1, int32_t d2) {
    return nw::libraryEngine().send(nw::Sender::Me5, s, d1, d2);
}

}  // extern "C"
