#pragma once
// Live playing and the program's dialogs as tests that build a bare program need them: the keyboard
// state is a test's own model, and what the program asks of the rest is recorded.
#include <QFile>
#include <QString>
#include <utility>
#include <vector>

#include "live_playing.h"
#include "performance.h"
#include "program_dialogs.h"
#include "sliders.h"

namespace piano::test {

class ModelLivePlaying : public LivePlaying {
  public:
    explicit ModelLivePlaying(Performance &model) : model_(model) {}

    void loadKeyboardState(const QString &path) override { LoadKeyboardState(model_.state, local(path)); }
    bool saveKeyboardState(const QString &path) const override {
        keyStatesSaved.push_back(path);
        return SaveKeyboardState(model_.state, local(path));
    }
    void restoreButtons(const ButtonSettings &stored) override { RestoreButtonSettings(model_, stored); }
    void restoreSliders(const SliderThumbs &stored) override { model_.sliders.thumb = stored; }
    LiveSettings liveSettings() const override { return CurrentLiveSettings(model_); }
    int songVelocityScale() const override {
        return SongVelocityScale(
            NormalThumb(model_.layout.enlarged, model_.sliders.thumb[int(SliderId::SongVolume)]));
    }
    KeyboardState &keyboardState() override { return model_.state; }
    void showBeat(int) override {}
    void scaleKeyboardTables(bool) override {}
    void timerTick(bool) override {}
    void engineMessage(uint32_t, uint32_t, uint32_t) override {}
    bool keyEvent(QKeyEvent *) override {
        ++keyEvents;
        return true;
    }
    void silence() override {}
    void resendControllers() override {}

    mutable std::vector<QString> keyStatesSaved;  // the paths, in order
    int keyEvents = 0;

  private:
    static std::string local(const QString &path) { return QFile::encodeName(path).toStdString(); }
    Performance &model_;
};

// Records the pages asked for; no dialog opens.
class RecordedDialogs : public ProgramDialogs {
  public:
    void openSettings(int page) override { settingsPages.push_back(page); }
    void openFunction(int page, bool modal) override { functionPages.push_back({page, modal}); }
    bool functionDialogOpen() const override { return false; }
    void timerTick() override {}
    bool moveChannelKnob(int, int) override { return false; }

    std::vector<int> settingsPages;
    std::vector<std::pair<int, bool>> functionPages;
};

}  // namespace piano::test
