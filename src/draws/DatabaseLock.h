#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The lock every writer of the draw database takes: a QLockFile beside the
// database ("ZahlenOB.dat.lock"), so the window and numerant-check never
// write it at once. A lock left by a crashed program is taken over (QLockFile
// checks the process it names). Held until the object goes.
class DatabaseLock {
public:
    // How long a writer waits for the other one before it gives up.
    static constexpr int kWaitMs = 3000;

    // Tries for up to waitMs to take the lock of the database at `databasePath`.
    explicit DatabaseLock(const QString& databasePath, int waitMs = kWaitMs);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    bool locked() const;
    // Why the lock was not taken, for the user: the database is being
    // written by another program, or the lock file cannot be made.
    QString refusal() const { return refusal_; }

    static QString lockPath(const QString& databasePath);

private:
    std::unique_ptr<QLockFile> lock_;
    QString refusal_;
};
