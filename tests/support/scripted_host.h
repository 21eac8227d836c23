#pragma once
// Live playing's host for tests: every call does what the test scripted.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "performance.h"

namespace piano::test {

// The program as live playing sees it, scripted by each test: what a test leaves unscripted does
// nothing and answers no.
struct ScriptedHost : PerformanceHost {
    std::function<void(int, bool)> onOpenFunctionDialog;
    std::function<void(const std::string &)> onShowMessage;
    std::function<bool(const std::string &)> onFileExists;
    std::function<void()> onStartVolumeControl;
    std::function<bool()> onFunctionDialogExists;
    std::function<void()> onRefillChannelPage;
    std::function<void(int)> onRefreshChannelsSoon;

    void openFunctionDialog(int page, bool modal) override {
        if (onOpenFunctionDialog) onOpenFunctionDialog(page, modal);
    }
    void showMessage(const std::string &text) override {
        if (onShowMessage) onShowMessage(text);
    }
    bool fileExists(const std::string &path) override { return onFileExists && onFileExists(path); }
    void startVolumeControl() override {
        if (onStartVolumeControl) onStartVolumeControl();
    }
    bool functionDialogExists() override { return onFunctionDialogExists && onFunctionDialogExists(); }
    void refillChannelPage() override {
        if (onRefillChannelPage) onRefillChannelPage();
    }
    void refreshChannelsSoon(int ticks) override {
        if (onRefreshChannelsSoon) onRefreshChannelsSoon(ticks);
    }
    // Knob moves, by channel; the page shows them while a function dialog is said to exist.
    std::vector<std::pair<int, int>> knobMoves;
    bool moveChannelKnob(int channel, int value) override {
        if (!functionDialogExists()) return false;
        knobMoves.push_back({channel, value});
        return true;
    }
};

// For tests that do not look at what live playing shows.
struct UnseenViews : PerformanceListener {
    void keyShown(int, bool) override {}
    void allKeysUnlit() override {}
    void controllersChanged() override {}
    void slidersChanged() override {}
    void panelChanged() override {}
    void beatLampsChanged() override {}
    void notePlayed() override {}
};

}  // namespace piano::test
