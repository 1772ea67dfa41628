#include "ShellFixture.h"

#include "shell/MenuBackdrop.h"
#include "shell/modShell.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr qint64 ArtBytes = 600 * 450 * 4;

QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

class MenuArt : public ShellFixture {
protected:
    static void SetUpTestSuite() {
        ShellFixture::SetUpTestSuite();
        ASSERT_TRUE(modShell::AddProgramFont(QStringLiteral(QB_BIN_FOLDER)));
    }
};

// The build paints the art with the menu's own code in the program's font, so the menu looks
// exactly as if it had painted itself.
TEST_F(MenuArt, TheBuildsArtIsTheMenuAsItPaintsItself) {
    const QString folder = QStringLiteral(QB_BIN_FOLDER);
    ASSERT_EQ(QFileInfo(MenuBackdrop::ArtPath(folder)).size(), ArtBytes);
    EXPECT_EQ(pixels(MenuBackdrop::Load(folder)), pixels(MenuBackdrop::Paint()));
}

// Anything but a file of exactly the window's pixels is not the art: the menu paints itself.
TEST_F(MenuArt, AMissingOrDamagedFileIsPaintedInstead) {
    const QImage painted = pixels(MenuBackdrop::Paint());
    for (const qint64 length : {qint64{-1}, qint64{0}, qint64{10}, ArtBytes - 1, ArtBytes + 1}) {
        QTemporaryDir folder;
        if (length >= 0) {
            QFile file(MenuBackdrop::ArtPath(folder.path()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(length, '\x7f'));
        }
        EXPECT_EQ(pixels(MenuBackdrop::Load(folder.path())), painted) << "length " << length;
    }
}

// A file of the right length is shown as it is, but never with see-through pixels.
TEST_F(MenuArt, ArtOfTheRightLengthIsShownOpaque) {
    QTemporaryDir folder;
    QFile file(MenuBackdrop::ArtPath(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(ArtBytes, '\x20'));
    file.close();
    const QImage art = MenuBackdrop::Load(folder.path()).toImage();
    EXPECT_EQ(art.pixel(0, 0), qRgb(0x20, 0x20, 0x20));
    EXPECT_EQ(art.pixel(599, 449), qRgb(0x20, 0x20, 0x20));
}

} // namespace
