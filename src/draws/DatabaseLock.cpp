/*
 * Wraps a QLockFile beside the database. The constructor tries the lock once, with a timeout, and
 * on failure keeps a user message for refusal(). QLockFile's destructor releases the lock.
 */
#include "draws/DatabaseLock.h"

#include "text/TextLine.h"
#include "text/UiText.h"

#include <QDir>
#include <QLockFile>

DatabaseLock::DatabaseLock(const QString& databasePath, int waitMs)
    : lock_(std::make_unique<QLockFile>(lockPath(databasePath)))
{
    // A write takes far less than this; an older lock is a crashed writer's.
    lock_->setStaleLockTime(10 * 60 * 1000);
    if (lock_->tryLock(waitMs))
        return;
    // LockFailedError means another process holds the lock. Any other error means the lock file
    // itself cannot be used, so that message names the lock path.
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        refusal_ = UiText::line(TextLine::DatabaseLocked).arg(QDir::toNativeSeparators(databasePath));
        break;
    default:
        refusal_ = UiText::line(TextLine::DatabaseLockUnusable)
                       .arg(QDir::toNativeSeparators(lockPath(databasePath)));
        break;
    }
}

DatabaseLock::~DatabaseLock() = default;

bool DatabaseLock::locked() const
{
    return lock_->isLocked();
}

QString DatabaseLock::lockPath(const QString& databasePath)
{
    return databasePath + QStringLiteral(".lock");
}
