#pragma once

// numerant-check --update: brings the database up to date from the source
// the window is set to (or the one given), under the database's write lock,
// before the ticket is rated.
#include <QString>

namespace Check {

struct UpdateRequest {
    QString database;      // the file to bring up to date
    QString adoptFrom;     // copied to `database` first when that is missing (a delivered database)
    QString source;        // --source: a draw file's address
    QString service;       // --service: a draw service's address
    QString settingsFile;  // the window's settings; empty: the per-user store
    int lockWaitMs = 3000;
};

struct UpdateOutcome {
    bool ok = false;
    QString message;   // ok: what was done, one line; otherwise why not
    int added = 0;
    int completed = 0;
    QString newest;    // ISO date of the latest stored draw, empty when none
};

// Runs the event loop until the update has ended; needs a QCoreApplication.
UpdateOutcome updateDatabase(const UpdateRequest& request);

} // namespace Check
