#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "model_live_playing.h"
#include "program.h"
#include "scripted_dialogs.h"
#include "scripted_host.h"
#include "scripted_launcher.h"

// A program in a temporary installation folder: the main window's controls on a plain widget, the
// shipped skin and default libraries, and the real engine library (its devices are capture sinks).
class SettingsFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    QString path(const QString &name) const { return dir_.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    void writeSettings(const QByteArray &text) const { writeFile("Piano", text); }
    QString settingsText() const;
    QString readSetting(const char *section, const char *key) const;

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    ScriptedLauncher launcher_;
    QWidget window_;
    // Live playing is a model of its own here: its share of the program's files and layouts is kept
    // apart from the window's controls.
    piano::test::ScriptedHost peers_;
    piano::test::UnseenViews unseenViews_;
    EngineBinding keyboardEngine_;
    piano::Performance performance_{peers_, keyboardEngine_, unseenViews_};
    piano::test::ModelLivePlaying live_{performance_};
    piano::test::NoProgramDialogs programDialogs_;
    DirectEngineConnector engineConnector_;
    std::unique_ptr<Program> program_;
    EngineLibrary engineLibrary_;
};
