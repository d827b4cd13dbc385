/*
 * Builds a modal viewer for a written report: a read-only text view in the system's fixed-width
 * font, wrapped at the window's edge, above a row of buttons wired to saveAs, print, openElsewhere
 * and reject. Saving copies the file's bytes from disk through the injected writer, not the shown
 * text, so formatting survives. Printing lays the shown text out again for the page. Opening
 * elsewhere hands the path to the Shell. Every failure is reported through Dialogs.
 */
#include "platform/ReportViewer.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

ReportViewer::ReportViewer(const QString& path, const QString& text, const ReportViewerTexts& texts,
                           Dialogs& dialogs, Shell& shell, Writer writer, QWidget* parent)
    : QDialog(parent), path_(path), dialogs_(dialogs), shell_(shell), writer_(std::move(writer))
{
    setObjectName(QStringLiteral("ReportViewer"));
    setWindowTitle(QFileInfo(path).fileName());
    // Closing the dialog destroys it, so no one may keep a pointer to it past its close.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    // Long lines (a ticket's draw with both digit games) wrap at the
    // window's edge rather than run out of sight.
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Reports line their columns up with blanks.
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setPlainText(text);

    auto* buttons = new QDialogButtonBox(this);
    const auto addButton = [&](const QString& caption, QDialogButtonBox::ButtonRole role,
                               void (ReportViewer::*action)()) {
        QPushButton* button = buttons->addButton(caption, role);
        // Without this, a focused button would become the default, and Enter would trigger it.
        button->setAutoDefault(false);
        // QDialog::reject converts to a member pointer of ReportViewer, so the close button shares
        // this same helper.
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    addButton(texts.saveAs, QDialogButtonBox::ActionRole, &ReportViewer::saveAs);
    addButton(texts.print, QDialogButtonBox::ActionRole, &ReportViewer::print);
    addButton(texts.openElsewhere, QDialogButtonBox::ActionRole, &ReportViewer::openElsewhere);
    addButton(texts.close, QDialogButtonBox::RejectRole, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(buttons);
    resize(720, 520);
}

QString ReportViewer::text() const
{
    return view_->toPlainText();
}

void ReportViewer::saveAs()
{
    const QFileInfo info(path_);
    const QString suffix = info.suffix();
    // For "tipps.rtf" the filter is "RTF|*.rtf" and the suffix "rtf". A path without a suffix
    // gives an empty filter and no default suffix. The dialog proposes the report's own name.
    const FileDialogSetup setup{saveFolder_.isEmpty() ? info.absolutePath() : saveFolder_, info.fileName(),
                                suffix.isEmpty() ? QString()
                                                 : suffix.toUpper() + QStringLiteral("|*.") + suffix,
                                suffix};
    const QString target = dialogs_.saveFileName(this, setup);
    // Picking the report file itself does nothing, since it would be a copy onto itself.
    if (target.isEmpty() || QFileInfo(target) == info)
        return;
    // A copy of the file as written, so a formatted report stays formatted.
    QFile source(path_);
    if (!source.open(QIODevice::ReadOnly)) {
        dialogs_.showError(this, path_ + QStringLiteral(": ") + source.errorString());
        return;
    }
    const QByteArray bytes = source.readAll();
    // A read that fails after the file opened is reported the same way as a failed open.
    if (source.error() != QFileDevice::NoError) {
        dialogs_.showError(this, path_ + QStringLiteral(": ") + source.errorString());
        return;
    }
    // The writer returns an empty string on success. Otherwise its text is shown unchanged.
    const QString error = writer_(target, bytes);
    if (!error.isEmpty())
        dialogs_.showError(this, error);
}

void ReportViewer::print()
{
    QPrinter printer;
    printer.setDocName(QFileInfo(path_).fileName());
    // A cancel, or a Dialogs that cannot print, returns before any layout work is done.
    if (!dialogs_.choosePrinter(this, printer))
        return;
    // Printed from a document of its own that wraps at the page's width, so
    // nothing past the right margin is lost on paper.
    QTextDocument document;
    document.setDefaultFont(view_->font());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    // The text comes from the view, so a formatted report prints its plain lines.
    document.setPlainText(view_->toPlainText());
    document.print(&printer);
}

void ReportViewer::openElsewhere()
{
    shell_.openFile(path_);
}
