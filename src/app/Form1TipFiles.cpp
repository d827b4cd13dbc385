/*
 * Saves the tip board to tip files, loads it back, and prints it as a text listing. The save and
 * open commands both start in the folder that tipFileFolder proposes, and both remember the folder
 * of the chosen path in lastTipFolder_. Saving hands the board cells and the ticket number to
 * TipFile. Loading goes through loadTipFile, which reads the whole file before it changes any
 * cell. The printout builds its lines for the next draw date, shows them in the Datenbank page's
 * line buffer, writes them to Tipp.txt in Home and opens them as a report.
 */
#include "app/TForm1.h"

#include "app/pages/DatenbankPage.h"
#include "app/pages/TipBoard.h"
#include "draws/DateSerial.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "tipfiles/TipFile.h"
#include "tipfiles/TipPrintout.h"
#include "text/TextLine.h"

#include <QDate>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLocale>
#include <QPlainTextEdit>
#include <iterator>

namespace {

FileDialogSetup tipFileDialog(const QString& folder, const QString& proposedName)
{
    return {folder, proposedName, TipFile::filter(), TipFile::defaultSuffix()};
}

// Reads first and touches the board only when the whole file was read, so a
// file that cannot be opened or read leaves the tips as they were.
bool loadTipFile(TForm1& form, const QString& path)
{
    QString error;
    const std::optional<TipFile::Content> content = TipFile::read(path, &error);
    if (!content) {
        form.dialogs().showError(&form, error);
        return false;
    }
    TipBoard& board = *form.tipBoard();
    // Unlocked rows past the ones the file holds end up empty, while locked rows past them keep
    // their tips.
    board.clearUnlockedRows();
    // Locked rows are overwritten too: the file decides every row it holds.
    for (int r = 1; r <= content->rowsRead; ++r)
        for (int c = 1; c <= TipBoard::CellCount; ++c)
            board.setCellText(r, c,
                              content->rows[static_cast<std::size_t>(r - 1)]
                                           [static_cast<std::size_t>(c - 1)]);
    // A file without a Losnummer leaves the ticket's number as it was; showTicket puts a new one
    // into the Lottotipp fields.
    if (content->losNr) {
        form.session().ticket.number = *content->losNr;
        form.showTicket();
    }
    return true;
}

} // namespace

void TForm1::SpeedButton15Click()
{
    // The proposed name is built from the database page's end date and today's date.
    const QString name = TipFile::proposedFileName(datenbank_->endDate(), QDate::currentDate());
    const QString path = dialogs().saveFileName(this, tipFileDialog(tipFileFolder(), name));
    if (path.isEmpty())
        return;
    // The folder is remembered even if the write below fails.
    lastTipFolder_ = QFileInfo(path).absolutePath();
    const QString error = TipFile::write(path, tipBoard()->cells(), session_.ticket.number);
    if (!error.isEmpty())
        dialogs().showError(this, error);
}

void TForm1::SpeedButton16Click()
{
    const QString path = dialogs().openFileName(this, tipFileDialog(tipFileFolder(), QString()));
    if (!path.isEmpty())
        lastTipFolder_ = QFileInfo(path).absolutePath();
    // A cancelled dialog skips loading but still reaches SpeedButton5Click; only a failed read
    // returns before it.
    if (!path.isEmpty() && !loadTipFile(*this, path))
        return;
    SpeedButton5Click();
}

QString TForm1::tipFileFolder() const
{
    return userFileFolder(lastTipFolder_);
}

QString TForm1::userFileFolder(const QString& lastUsed) const
{
    return TipFile::startFolder(lastUsed, Home, executableDir_,
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TForm1::Textladen(const QString& Dateiname)
{
    // Unlike the open command, this loads without the SpeedButton5Click that follows; a read error
    // is shown by loadTipFile and otherwise ignored.
    loadTipFile(*this, Dateiname);
}

void TForm1::BitBtn7Click()
{
    const QDate nextDraw = TipPrintout::nextDrawDate(QDate::currentDate(), datenbank_->saturdays(),
                                                     datenbank_->wednesdays());
    QString error;
    const std::optional<QStringList> lines = TipPrintout::lines(
        tipBoard()->cells(), nextDraw, text(TextLine::PrintoutRow), numberLocale(), &error);
    QPlainTextEdit* memo = datenbank_->lineBuffer();
    // Cleared before the result is checked, so a failed printout leaves the buffer empty rather
    // than showing an older listing.
    memo->clear();
    if (!lines) {
        dialogs().showError(this, error);
        return;
    }
    for (const QString& line : *lines)
        memo->appendPlainText(line);

    const QString path = Home + QStringLiteral("Tipp.txt");
    error = TipPrintout::write(path, *lines);
    if (!error.isEmpty()) {
        dialogs().showError(this, error);
        return;
    }
    showReport(path, lines->join(QLatin1Char('\n')));
}
