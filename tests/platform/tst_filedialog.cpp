/*
 * Checks two things. First, that filterSuffix takes the extension from a filter label, and gives
 * an empty suffix for the bare "*" pattern. Second, that a bare name typed into the save dialog
 * gets the suffix of the file type picked in it. The second test runs Qt's widget QFileDialog
 * through QtDialogs::saveFileName. It does the user's part from a zero-delay timer: find the type
 * list and name field by object name, pick a type, type "chart" and accept.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The program's file dialog as the user meets it: Qt's own widget dialog.
class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    void suffixOfAFilter_data();
    void suffixOfAFilter();
    void typedNameTakesTheChosenTypesSuffix_data();
    void typedNameTakesTheChosenTypesSuffix();
};

void TestFileDialog::suffixOfAFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("svg") << "SVG-Grafik (*.svg)" << "svg";
    QTest::newRow("png") << "PNG-Bild (*.png)" << "png";
    QTest::newRow("none") << "Alle Dateien (*)" << "";
}

void TestFileDialog::suffixOfAFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QCOMPARE(filterSuffix(filter), suffix);
}

void TestFileDialog::typedNameTakesTheChosenTypesSuffix_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    // Type 0 is the first pair of the filter list "PNG-Bild|*.png|SVG-Grafik|*.svg" and type 1 the
    // second, so the expected names are chart.png and chart.svg.
    QTest::newRow("first type") << 0 << "chart.png";
    QTest::newRow("SVG chosen") << 1 << "chart.svg";
}

void TestFileDialog::typedNameTakesTheChosenTypesSuffix()
{
    QFETCH(int, type);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QtDialogs dialogs;
    bool answered = false;
    // saveFileName blocks in the dialog's modal loop, so the user's part has to be queued before
    // the call; the zero delay fires once that loop runs. A QVERIFY failing in here leaves only
    // the lambda, so answered stays false and the check after the call reports it.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(types && name);
        // As a click on the list does it.
        types->setCurrentIndex(type);
        // setCurrentIndex raises only currentIndexChanged; activated and textActivated are the
        // signals a user's pick raises.
        emit types->activated(type);
        emit types->textActivated(types->itemText(type));
        name->setText(QStringLiteral("chart"));
        // Accepting ends the modal loop, so saveFileName returns with the chosen path.
        QMetaObject::invokeMethod(dialog, "accept");
        answered = true;
    });
    const QString chosen = dialogs.saveFileName(
        nullptr, {dir.path(), QString(), QStringLiteral("PNG-Bild|*.png|SVG-Grafik|*.svg"), QStringLiteral("png")});
    QVERIFY(answered);
    QCOMPARE(chosen, dir.filePath(file));
}

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
