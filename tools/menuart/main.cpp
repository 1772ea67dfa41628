#include "shell/MenuBackdrop.h"
#include "shell/modShell.h"

#include <QApplication>
#include <cstdio>

// Paints the main menu's art once, when the program is built, into the file the game loads
// beside itself: the menu's first frame then costs the game a file instead of the logo's glow
// and the card fan. The art is painted in the program's font, so it is made from that folder.
//   qb_menu_art PROGRAM_FOLDER
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qb_menu_art PROGRAM_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!modShell::AddProgramFont(folder)) {
        std::fprintf(stderr, "qb_menu_art: the program font is not in %s\n", argv[1]);
        return 1;
    }
    if (!MenuBackdrop::SaveArt(folder)) {
        std::fprintf(stderr, "qb_menu_art: cannot write %s\n",
                     qPrintable(MenuBackdrop::ArtPath(folder)));
        return 1;
    }
    return 0;
}
