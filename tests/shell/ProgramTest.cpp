/*
 * Tests the game shell: error messages, hiding secondary windows, the menu's buttons and keys,
 * centring, font loading, when the sound opens and how the program ends. SetUp replaces the
 * message port with a recorder so each test can check the text and both button captions that would
 * have been shown. Sound tests install their own SoundBank. The exit tests run in a death-test
 * child process, where the end of the process is seen through its exit code and stderr.
 */
#include "ShellFixture.h"

#include "profile/clsPlayer.h"
#include "rules/GameState.h"
#include "shell/Ports.h"
#include "shell/ScreenCoordinator.h"
#include "shell/ctlButton.h"
#include "shell/frmMain.h"
#include "shell/modShell.h"
#include "shell/modWindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One recorded message: its text and the two button captions passed to the message port.
struct Shown {
    QString message, first, second;
};

class ProgramTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Records every message passed to the port during the test, in order.
        Ports::installShowMessage([this](const QString& m, const QString& f, const QString& s) {
            shown.push_back({m, f, s});
        });
    }
    std::vector<Shown> shown;
};

TEST_F(ProgramTest, ReportErrorNamesNumberSourceAndDescription) {
    // The second case is a large negative number, printed with its sign. The third has an empty
    // description, so the text ends in ": ".
    const std::vector<std::tuple<long, QString, QString, QString>> cases{
        {53, QStringLiteral("AI_Play"), QStringLiteral("File not found"),
         QStringLiteral("Error 53 in AI_Play: File not found")},
        {-2147467259, QStringLiteral("SendCommand"), QStringLiteral("Failed"),
         QStringLiteral("Error -2147467259 in SendCommand: Failed")},
        {0, QStringLiteral("X"), QString(), QStringLiteral("Error 0 in X: ")},
    };
    for (const auto& [number, source, description, text] : cases) {
        // Cleared for each case, so each case sees only its own single message.
        shown.clear();
        ReportError(number, source, description);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].message, text);
        EXPECT_TRUE(shown[0].first.isEmpty());
        EXPECT_TRUE(shown[0].second.isEmpty());
    }
}

TEST_F(ProgramTest, UnloadOtherFormsKeepsTheMenuAndTheTableUnlessAsked) {
    // The four widgets are rebuilt and shown on each pass, so the second pass starts with all of
    // them visible again.
    for (bool alsoGame : {false, true}) {
        QWidget menu, table, selection, box;
        menu.setObjectName(QStringLiteral("frmMain"));
        table.setObjectName(QStringLiteral("frmGame"));
        selection.setObjectName(QStringLiteral("frmSelectCards"));
        for (QWidget* w : {&menu, &table, &selection, &box})
            w->show();
        // Windows are told apart by object name. frmMain stays in both passes, and frmGame stays
        // only when alsoGame is false. frmSelectCards and the unnamed widget are hidden.
        modWindow::UnloadOtherForms(alsoGame);
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(table.isVisible(), !alsoGame);
        EXPECT_FALSE(selection.isVisible());
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(ProgramTest, SingleGameCreditsAreAFifthOfTheHighscoreAtLeast25) {
    // The credits are a fifth of the highscore, rounded to the nearest whole number, with a floor
    // of 25. So 126/5 = 25.2 gives 25, 128/5 = 25.6 gives 26 and 1003/5 = 200.6 gives 201, while 0
    // and negative scores get 25.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
        {125, 25}, {126, 25}, {128, 26}, {130, 26}, {0, 25}, {-40, 25}, {1003, 201}};
    for (const auto& [highscore, credits] : cases)
        EXPECT_EQ(frmMain::SingleGameCredits(highscore), credits) << highscore;
}

TEST_F(ProgramTest, SingleGameButtonSetsModeAndCreditsThenOpensTheSelection) {
    // Starting in Campaign makes the mode change visible. A highscore of 128 gives 26 credits,
    // which differs from the floor, so a credits value of 25 would fail.
    GameState::instance().GameMode = GameState::Campaign;
    clsPlayer::instance().setHighscore(128);
    frmMain menu;
    QSignalSpy opened(&menu, &frmMain::singleGameChosen);
    QTest::mouseClick(menu.findChild<ctlButton*>(QStringLiteral("cmdSinglegame")), Qt::LeftButton);
    EXPECT_EQ(GameState::instance().GameMode, GameState::SingleGame);
    EXPECT_EQ(clsPlayer::instance().Credits(), frmMain::SingleGameCredits(128));
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(ProgramTest, MenuButtonsShowTheirLanguageTexts) {
    clsLanguage& t = clsLanguage::instance();
    // Each button's object name is paired with the language setter for its caption. Distinct texts
    // make a swapped caption fail.
    const std::vector<std::pair<QString, void (clsLanguage::*)(const QString&)>> buttons{
        {QStringLiteral("cmdSettings"), &clsLanguage::setOptions},
        {QStringLiteral("cmdCampaign"), &clsLanguage::setCampaign},
        {QStringLiteral("cmdSinglegame"), &clsLanguage::setSinglegame},
        {QStringLiteral("cmdMultiPlayer"), &clsLanguage::setMultiplayer},
        {QStringLiteral("cmdInfo"), &clsLanguage::setInfo},
        {QStringLiteral("cmdUpdate"), &clsLanguage::setUpdate},
        {QStringLiteral("cmdHelp"), &clsLanguage::setUserGuide},
        {QStringLiteral("cmdEnd"), &clsLanguage::setQuit},
    };
    for (const auto& [name, set] : buttons)
        (t.*set)(QStringLiteral("text of ") + name);
    frmMain menu;
    // Form_Language runs after the texts are set, so the captions are taken from them.
    menu.Form_Language();
    for (const auto& [name, set] : buttons)
        EXPECT_EQ(menu.findChild<ctlButton*>(name)->Caption(), QStringLiteral("text of ") + name);
}

TEST_F(ProgramTest, F1OpensTheUserGuideLikeItsButton) {
    frmMain menu;
    QSignalSpy opened(&menu, &frmMain::userGuideChosen);
    QTest::mouseClick(menu.findChild<ctlButton*>(QStringLiteral("cmdHelp")), Qt::LeftButton);
    QTest::keyClick(&menu, Qt::Key_F1);
    // F2 is pressed too; one click plus F1 must give exactly two openings, so F2 must open
    // nothing.
    QTest::keyClick(&menu, Qt::Key_F2);
    EXPECT_EQ(opened.count(), 2);
    // Only the page part of the address is checked.
    EXPECT_TRUE(frmMain::UserGuideAddress().endsWith(QStringLiteral("/index.php?page=userguide")));
}

TEST_F(ProgramTest, SecondaryWindowsCentreOverTheMenuWhereverItIs) {
    QWidget menu;
    // The menu sits at an odd position and the box has odd sizes, so halving the sizes rounds.
    menu.setGeometry(137, 91, 600, 450);
    modWindow::setMainWindow(&menu);
    QWidget box;
    box.resize(411, 114);
    modWindow::CenterOverMain(&box);
    const QPoint menuCentre = menu.frameGeometry().center();
    const QPoint boxCentre = box.geometry().center();
    // A total offset of up to 2 pixels allows for that rounding.
    EXPECT_LE((menuCentre - boxCentre).manhattanLength(), 2);
}

TEST_F(ProgramTest, MissingFontIsReportedWithAFixedOk) {
    QTemporaryDir empty;
    // The empty temporary folder has no font file. The fixed English text is shown with OK as its
    // first button text.
    EXPECT_FALSE(modShell::LoadProgramFont(empty.path()));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, QStringLiteral("The font file kvfont.ttf could not be loaded."));
    EXPECT_EQ(shown[0].first, QStringLiteral("OK"));
}

TEST_F(ProgramTest, TheShippedFontLoads) {
    // QB_BIN_FOLDER holds the shipped font; success shows no message.
    EXPECT_TRUE(modShell::LoadProgramFont(QStringLiteral(QB_BIN_FOLDER)));
    EXPECT_TRUE(shown.empty());
}

// Opening the sound output takes longer than building the menu, so it waits for the menu's first
// frame: started when the frame is drawn, taken once the event loop has gone idle.
TEST_F(ProgramTest, TheSoundOpensOnceTheMenuIsOnScreen) {
    struct Opening {
        int prepared = 0, opened = 0;
    };
    // Counts Prepare and Init without opening anything. Init answers 1, as an available sound bank
    // would.
    class CountingBank : public RecordingSoundBank {
    public:
        explicit CountingBank(Opening& o) : o_(o) {}
        void Prepare() override { ++o_.prepared; }
        std::int32_t Init(std::intptr_t) override { return ++o_.opened, 1; }

    private:
        Opening& o_;
    };
    Opening opening;
    modSoundSystem::setSoundBank(std::make_unique<CountingBank>(opening));
    frmMain menu;
    // Pending events are handled before show, to prove that building the menu alone starts no
    // sound.
    QCoreApplication::processEvents();
    EXPECT_EQ(opening.prepared + opening.opened, 0);

    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // qWaitFor keeps the event loop running for up to 5 s, which lets the idle step that calls
    // Init run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opening.opened == 1; }, 5000));
    // Checked after Init: exactly one early start came before the open took its result.
    EXPECT_EQ(opening.prepared, 1);
}

// The bank of the ended process reports its release where the test can see it.
class StderrReleaseBank : public RecordingSoundBank {
public:
    // Writes to stderr because EXPECT_EXIT matches the child process's stderr against "sound
    // released".
    void Release() override { std::fputs("sound released\n", stderr); }
};

TEST_F(ProgramTest, EndProgramReleasesTheSoundAndEndsAtOnce) {
    modSoundSystem::setSoundBank(std::make_unique<StderrReleaseBank>());
    // EndProgram ends the process, so it runs in a death-test child. Exit code 0 and the stderr
    // line show the sound was released before the end.
    EXPECT_EXIT(
        {
            ScreenCoordinator screens;
            EndProgram();
        },
        ::testing::ExitedWithCode(0), "sound released");
}

// The desktop closing the menu ends the program the same one way.
TEST_F(ProgramTest, TheDesktopClosingTheMenuEndsTheProgramThroughEndProgram) {
    modSoundSystem::setSoundBank(std::make_unique<StderrReleaseBank>());
    // Closing the shown menu, as the desktop would, must end in the same way: code 0 and the
    // release line.
    EXPECT_EXIT(
        {
            ScreenCoordinator screens;
            screens.menu().show();
            screens.menu().close();
        },
        ::testing::ExitedWithCode(0), "sound released");
}

} // namespace
