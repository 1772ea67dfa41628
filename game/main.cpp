#include "multiplayer/MultiplayerSession.h"
#include "profile/clsStore.h"
#include "shell/ScreenCoordinator.h"
#include "shell/modShell.h"

#include <QApplication>

// The game starts here: the profile's slow preparations start beside everything else, then the
// screens' owner, so that even the font message is the game's own box, then the program's font,
// so the menu is drawn in it, then the main menu.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clsStore::instance().StartAhead();
    ScreenCoordinator screens;
    modShell::LoadProgramFont(QCoreApplication::applicationDirPath());
    MultiplayerSession multiplayer;
    multiplayer.Install(screens);
    if (!screens.Start())
        return 0;
    return app.exec();
}
