/*
 * Binds the support library's record and sound functions lazily by name: every public call first
 * runs load(), which runs bind() a single time through a once flag, then forwards to its function
 * pointer or returns a fallback when that pointer is null. loadAhead() only starts that same
 * load() on an async thread.
 */
#include "binding/SupportLibrary.h"

#include "binding/SupportLibraryPath.h"

#include <QCoreApplication>

SupportLibrary::SupportLibrary(QString folder) : m_folder(std::move(folder)) {
}

template <typename Function> Function SupportLibrary::resolve(const char* name) {
    // A name that does not resolve gives null, and the cast keeps it null, which every caller
    // tests.
    return reinterpret_cast<Function>(m_library.resolve(name));
}

bool SupportLibrary::load() {
    // call_once makes concurrent callers, the loadAhead thread among them, wait until the one
    // bind() finishes before any pointer is read.
    std::call_once(m_bound, [this] { bind(); });
    // Only the two record functions decide success; the sound pointers may stay null.
    return m_get && m_set;
}

// The folder is taken here, on the caller's thread.
void SupportLibrary::loadAhead() {
    // A second call does nothing while the first future is held; keeping the future means its
    // thread is joined when the object ends.
    if (m_ahead.valid())
        return;
    if (m_folder.isEmpty())
        m_folder = QCoreApplication::applicationDirPath();
    m_ahead = std::async(std::launch::async, [this] { load(); });
}

void SupportLibrary::bind() {
    const QString folder = m_folder.isEmpty() ? QCoreApplication::applicationDirPath() : m_folder;
    // QLibrary::resolve loads the file if it is not yet loaded, so setting the name is all bind
    // needs before resolving.
    m_library.setFileName(SupportLibraryPath(folder));
    m_get = resolve<GetFunction>("GetUserData");
    m_set = resolve<SetFunction>("SetUserData");
    m_init = resolve<InitFunction>("DirectSoundInit");
    m_play = resolve<PlayFunction>("DirectSoundPlay");
    m_release = resolve<ReleaseFunction>("DirectSoundRelease");
    m_streaming = resolve<StreamingFunction>("DirectSoundStreaming");
}

QString SupportLibrary::errorString() const {
    return m_library.errorString();
}

std::int32_t SupportLibrary::GetUserData(UserDataRecord::Bytes& buffer) {
    load();
    return m_get ? m_get(buffer.data()) : -1;
}

std::int32_t SupportLibrary::SetUserData(const UserDataRecord::Bytes& buffer) {
    load();
    return m_set ? m_set(buffer.data()) : -1;
}

std::int32_t SupportLibrary::DirectSoundInit(std::intptr_t window) {
    load();
    return m_init ? m_init(window) : 0;
}

void SupportLibrary::DirectSoundPlay(std::int32_t effect) {
    load();
    if (m_play)
        m_play(effect);
}

void SupportLibrary::DirectSoundRelease() {
    load();
    if (m_release)
        m_release();
}

void SupportLibrary::DirectSoundStreaming(bool playing) {
    load();
    if (m_streaming)
        m_streaming(playing ? 1 : 0);
}
