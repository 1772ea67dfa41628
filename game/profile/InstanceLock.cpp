#include "profile/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString InstanceLock::defaultPath() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + QStringLiteral("/QueltaBrovel/User.dat.lock");
}

// A lock taken ahead on a path no longer asked for is given back.
bool InstanceLock::acquire(const QString& path) {
    if (m_ahead.valid()) {
        const bool ahead = m_ahead.get();
        if (m_aheadPath == path)
            return ahead;
        m_lock.reset();
    }
    return take(path);
}

void InstanceLock::acquireAhead(const QString& path) {
    if (m_lock || m_ahead.valid())
        return;
    m_aheadPath = path;
    m_ahead = std::async(std::launch::async, [this, path] { return take(path); });
}

bool InstanceLock::take(const QString& path) {
    if (m_lock)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // Only a dead owner makes a lock stale: a game may run for hours without touching the file.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    // Only a lock that another living program holds means "already started"; a folder we may
    // not write to says nothing about other instances, so the game still runs.
    return lock->error() != QLockFile::LockFailedError;
}

void InstanceLock::release() {
    if (m_ahead.valid())
        m_ahead.get();
    m_lock.reset();
}
