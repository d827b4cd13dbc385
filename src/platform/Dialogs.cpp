#include "platform/Dialogs.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// "Tippdatei|*.vlt" -> "Tippdatei (*.vlt)"
QString qtFilter(const QString& filter)
{
    // Parts are read in pairs: "Tippdatei|*.vlt|Alle|*.*" gives "Tippdatei (*.vlt);;Alle (*.*)". A
    // trailing description without a pattern is dropped, and an empty filter gives an empty
    // string.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return out.join(QStringLiteral(";;"));
}

QString runFileDialog(QWidget* parent, const FileDialogSetup& setup, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving accepts any name, new or old.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // An empty folder falls back to the process's current directory.
    dialog.setDirectory(setup.directory.isEmpty() ? QDir::currentPath() : setup.directory);
    dialog.setNameFilter(qtFilter(setup.filter));
    dialog.setDefaultSuffix(setup.defaultSuffix);
    // A name typed without a suffix takes the one of the file type chosen
    // ("SVG-Grafik (*.svg)"), not always the first type's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &setup](const QString& filter) {
        const QString suffix = filterSuffix(filter);
        dialog.setDefaultSuffix(suffix.isEmpty() ? setup.defaultSuffix : suffix);
    });
    if (!setup.proposedName.isEmpty())
        dialog.selectFile(setup.proposedName);
    // Cancelling, or accepting with nothing selected, gives an empty string, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString filterSuffix(const QString& qtFilter)
{
    // Only the first match counts, so "Bilder (*.png *.svg)" gives "png"; "*.*" does not match,
    // because the suffix must be letters or digits.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(qtFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& caption, const QString& text,
                         Default preset)
{
    // The preset picks the button that Enter presses. Any result but Yes counts as false.
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 preset == Default::No ? QMessageBox::No : QMessageBox::Yes)
           == QMessageBox::Yes;
}

void QtDialogs::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, title_, text);
}

void QtDialogs::showError(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, title_, text);
}

QString QtDialogs::inputText(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& preset)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, preset, &ok);
    // On cancel the preset comes back unchanged, not an empty string.
    return ok ? answer : preset;
}

QString QtDialogs::openFileName(QWidget* parent, const FileDialogSetup& setup)
{
    return runFileDialog(parent, setup, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget* parent, const FileDialogSetup& setup)
{
    return runFileDialog(parent, setup, QFileDialog::AcceptSave);
}

int QtDialogs::execDialog(QDialog& dialog)
{
    return dialog.exec();
}

std::optional<int> askWholeNumber(Dialogs& dialogs, QWidget* parent, const QString& caption,
                                  const QString& prompt, const QString& preset,
                                  const std::function<QString(const QString& answer)>& complaint)
{
    const QString answer = dialogs.inputText(parent, caption, prompt, preset);
    bool ok = false;
    // " 12 " gives 12. An empty answer, "12a", or a number outside the int range leaves ok false.
    const int value = answer.trimmed().toInt(&ok);
    if (!ok) {
        // The complaint is built from the answer as typed, before trimming.
        dialogs.showError(parent, complaint(answer));
        return std::nullopt;
    }
    return value;
}

bool Dialogs::choosePrinter(QWidget*, QPrinter&)
{
    return false;
}

bool QtDialogs::choosePrinter(QWidget* parent, QPrinter& printer)
{
    // The dialog writes the user's choices straight into the caller's printer.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
