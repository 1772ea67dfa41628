/*
 * Tests SupportLibrary and SupportRecordFile in two settings: an empty folder, where binding
 * fails, and QB_BIN_DIR, where the real library is found. They check the fallback answers when
 * nothing is bound, that a bind failure is reported once, that loadAhead gives the same answer as
 * load, and that one shared binding serves both the record and the sound bank.
 */
#include "binding/SupportLibrary.h"
#include "binding/SupportRecordFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Told = std::pair<QString, QString>;

TEST(SupportBinding, AMissingLibraryAnswersNothingThereAndSaysWhy) {
    QTemporaryDir empty;
    auto library = std::make_shared<SupportLibrary>(empty.path());
    EXPECT_FALSE(library->load());
    EXPECT_FALSE(library->errorString().isEmpty());

    UserDataRecord::Bytes buffer{};
    buffer[0] = 7;
    // With nothing bound, GetUserData answers -1 and leaves the buffer alone; the 7 placed
    // beforehand must still be there.
    EXPECT_EQ(library->GetUserData(buffer), -1);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(library->SetUserData(buffer), -1);
    // 0 from DirectSoundInit means no sound, and Play and Release must then simply return.
    EXPECT_EQ(library->DirectSoundInit(0), 0);
    library->DirectSoundPlay(1);
    library->DirectSoundRelease();
}

TEST(SupportBinding, TheRecordFileTellsABindFailureOnceNamingTheFirstFunction) {
    QTemporaryDir empty;
    std::vector<Told> told;
    SupportRecordFile file(
        std::make_shared<SupportLibrary>(empty.path()),
        [&](const QString& f, const QString& why) { told.emplace_back(f, why); });
    UserDataRecord::Bytes buffer{};
    EXPECT_EQ(file.Set(buffer), -1);
    EXPECT_EQ(file.Get(buffer), -1);
    // Two failed calls give a single report, and it names the first function tried, SetUserData,
    // not the later Get.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, QStringLiteral("SetUserData"));
    EXPECT_FALSE(told[0].second.isEmpty());
}

// Binding on another thread while the game starts answers exactly as binding at the first call.
TEST(SupportBinding, BindingAheadAnswersAsTheFirstCallWould) {
    QTemporaryDir empty;
    // Each pass builds a fresh library, so the absent and present cases do not share a binding.
    for (const bool present : {false, true}) {
        SupportLibrary library(present ? QStringLiteral(QB_BIN_DIR) : empty.path());
        library.loadAhead();
        EXPECT_EQ(library.load(), present) << "present " << present;
    }
}

// One object binds the real library once for both the record and the sound bank; the tests'
// null audio driver lets the sound system open without a sound card.
TEST(SupportBinding, OneBindingServesTheRecordAndTheSoundBank) {
    QTemporaryDir data;
    // Points XDG_DATA_HOME at the temporary folder before the library writes the record.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    auto library = std::make_shared<SupportLibrary>(QStringLiteral(QB_BIN_DIR));
    ASSERT_TRUE(library->load()) << library->errorString().toStdString();

    // The library is expected to load here, so any reported bind failure fails the test.
    SupportRecordFile file(library, [](const QString&, const QString&) { FAIL(); });
    UserDataRecord record = UserDataRecord::defaults();
    record.Name = "Bound";
    ASSERT_EQ(file.Set(record.toBytes()), 0);
    UserDataRecord::Bytes buffer{};
    ASSERT_EQ(file.Get(buffer), 0);
    // Both sides are decoded from bytes, so only what the byte form holds is compared.
    EXPECT_EQ(UserDataRecord::fromBytes(buffer), UserDataRecord::fromBytes(record.toBytes()));

    EXPECT_EQ(library->DirectSoundInit(0), 1);
    library->DirectSoundPlay(0);
    library->DirectSoundRelease();
}

} // namespace
