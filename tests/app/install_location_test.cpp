#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "install_location.h"
#include "install_registry.h"

namespace {

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A home of its own: the registry and the data folder under a temporary folder, a program folder and
// a per-user installation beside them.
class InstallLocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
        ASSERT_TRUE(QDir(root.path()).mkpath("program") && QDir(root.path()).mkpath("installed"));
    }
    QString programDir() const { return root.filePath("program"); }
    QString dataDir() const { return root.filePath("data/piano"); }
    void markPackaged() const { ASSERT_TRUE(writeFile(programDir() + "/packaged", "")); }

    QTemporaryDir root;
};

// Which installation the program runs on: the package's marker beside the program, else the registry.
TEST_F(InstallLocationTest, PackageMarkerWinsOverTheRegistryWhichWinsOverNothing) {
    EXPECT_FALSE(InstallLocation::find(programDir())) << "neither a package nor a recorded installation";

    ASSERT_TRUE(InstallRegistry::writeInstallDir(root.filePath("installed")));
    std::optional<InstallLocation> perUser = InstallLocation::find(programDir());
    ASSERT_TRUE(perUser);
    EXPECT_FALSE(perUser->packaged);
    EXPECT_EQ(perUser->shippedDir, root.filePath("installed"));
    EXPECT_EQ(perUser->dataDir, root.filePath("installed"));

    markPackaged();
    std::optional<InstallLocation> packaged = InstallLocation::find(programDir());
    ASSERT_TRUE(packaged);
    EXPECT_TRUE(packaged->packaged);
    EXPECT_EQ(packaged->shippedDir, programDir());
    EXPECT_EQ(packaged->dataDir, dataDir());
}

// The first start makes the user's folder and copies in the shipped key map and accompaniment list,
// writable though the shipped files are not; later starts keep what the user has.
TEST_F(InstallLocationTest, FirstStartSeedsTheUsersFolderAndLaterStartsKeepIt) {
    markPackaged();
    ASSERT_TRUE(writeFile(programDir() + "/Key", "shipped key"));
    ASSERT_TRUE(writeFile(programDir() + "/TkbFile", "shipped list"));
    QFile::setPermissions(programDir() + "/Key", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const std::optional<InstallLocation> location = InstallLocation::find(programDir());
    ASSERT_TRUE(location);

    ASSERT_TRUE(location->prepareDataDir());
    EXPECT_EQ(readFile(dataDir() + "/Key"), "shipped key");
    EXPECT_EQ(readFile(dataDir() + "/TkbFile"), "shipped list");
    EXPECT_TRUE(QFile::permissions(dataDir() + "/Key") & QFile::WriteOwner);

    ASSERT_TRUE(writeFile(dataDir() + "/Key", "own key"));
    ASSERT_TRUE(location->prepareDataDir());
    EXPECT_EQ(readFile(dataDir() + "/Key"), "own key");
}

TEST_F(InstallLocationTest, AnUncreatableDataFolderIsReported) {
    markPackaged();
    ASSERT_TRUE(writeFile(root.filePath("data"), "a file where the folder should be"));
    const std::optional<InstallLocation> location = InstallLocation::find(programDir());
    ASSERT_TRUE(location);
    EXPECT_FALSE(location->prepareDataDir());
}

}  // namespace
