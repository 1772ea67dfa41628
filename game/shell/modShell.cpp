/*
 * Loads the program's bundled font and ends the process. LoadProgramFont wraps AddProgramFont and
 * adds a fixed-text message on failure. AddProgramFont registers the file with Qt and makes its
 * first family the display family. TerminateProgram pauses, releases the sound and then the
 * profile lock, flushes the C streams and exits without running destructors.
 */
#include "shell/modShell.h"

#include "profile/clsStore.h"
#include "shell/Look.h"
#include "shell/Ports.h"
#include "shell/StartupLog.h"
#include "sound/modSoundSystem.h"

#include <QDir>
#include <QFontDatabase>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {
// Pause before ending, in milliseconds, so the last click sound can still be heard.
constexpr unsigned long EndDelayMs = 170;
}

bool modShell::LoadProgramFont(const QString& folder) {
    if (AddProgramFont(folder))
        return true;
    ShowMessage(QStringLiteral("The font file ") + FontFile +
                    QStringLiteral(" could not be loaded."),
                QStringLiteral("OK"));
    return false;
}

bool modShell::AddProgramFont(const QString& folder) {
    const QString path = QDir(folder).filePath(FontFile);
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A negative id means Qt could not register the file; a registered file that yields no family
    // is treated as a failure too.
    if (id < 0 || families.isEmpty())
        return false;
    Look::setDisplayFamily(families.first());
    qCDebug(lcStartup).noquote() << "font" << path << "gives" << families.first();
    return true;
}

void modShell::TerminateProgram() {
    QThread::msleep(EndDelayMs);
    modSoundSystem::ReleaseSound();
    // The process ends without running destructors, so the profile lock is given back here.
    clsStore::instance().ReleaseInstanceLock();
    // std::_Exit does not flush C streams, so pending output is written out first.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
