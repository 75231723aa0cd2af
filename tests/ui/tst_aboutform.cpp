/*
 * Checks the about box in two ways: directly on a TAboutForm, and through the catalogue window's
 * actAbout command. Most cases build their own box on the stack after setting up the language,
 * locale or URL handler it depends on, then read its widgets. Cases that run the box modally queue
 * their input on a timer first, because the nested event loop holds the test function until the
 * box closes. Process-wide settings such as the default locale are put back so that cases stay
 * independent.
 */
#include "boxanswerer.h"
#include "scopedtranslation.h"

#include "aboutform.h"
#include "appinfo.h"
#include "catalogueform.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
class TUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    // QDesktopServices finds this slot by the name "open" given to setUrlHandler, so a rename
    // compiles but breaks the lookup.
    void open(const QUrl &url) { Urls << url; }
};
} // namespace

class TestAboutForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each data row, even a failed one, so a German default locale cannot leak into the
    // next case.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void showsNameIconAndHelpContext()
    {
        TAboutForm box;
        QCOMPARE(box.windowTitle(), QStringLiteral("关于"));
        QCOMPARE(box.lblProgram->text(), QStringLiteral("Corvane"));
        QVERIFY(box.lblProgram->font().bold());
        QCOMPARE(box.HelpContext(), 1099);
        QVERIFY(!box.ProgramIcon->pixmap().isNull());
        QVERIFY(box.lblModuleName->text().isEmpty());
        QVERIFY(!box.pnlQUOR->icon().isNull());
    }

    void noticeFitsTheBoxInEitherLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("notice");
        QTest::newRow("chinese") << false
                                 << QStringLiteral("Quor 风力发电机声学软件\n保留所有权利。");
        QTest::newRow("english")
            << true << QStringLiteral("Quor wind turbine acoustics software\nAll rights reserved.");
    }

    void noticeFitsTheBoxInEitherLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, notice);
        // Declared before the box so that the translator is installed when the box is built and
        // outlives it. In the Chinese row it installs nothing, and Ready() is still true.
        const TScopedEnglish language(english);
        QVERIFY(language.Ready());
        TAboutForm box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *label = box.findChild<QLabel *>(QStringLiteral("lblNotice"));
        QCOMPARE(label->text(), notice);
        // Every line of the notice is shown whole, and the box keeps its size where it can.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(notice));
        QVERIFY(label->height() >= label->sizeHint().height());
        // right() is the last pixel column inside the button, so in a box 380 wide it may be at
        // most 379.
        QVERIFY(box.btnOk->geometry().right() < box.width());
        QCOMPARE(box.btnOk->text(), QStringLiteral("OK"));
        if (!english)
            QCOMPARE(box.size(), QSize(380, 238));
    }

    void versionUsesTheUsersDecimalSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("version");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << "版本 1.4";
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << "版本 1,4";
        QTest::newRow("chinese") << QLocale(QLocale::Chinese, QLocale::China) << "版本 1.4";
    }

    void versionUsesTheUsersDecimalSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, version);
        QLocale::setDefault(locale);
        TAboutForm box;
        QCOMPARE(box.lblVersion->text(), version);
    }

    void enterAndEscapeCloseWithOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void enterAndEscapeCloseWithOk()
    {
        QFETCH(int, key);
        TAboutForm box;
        QTimer::singleShot(0, &box, [&] {
            QWidget *focus = box.focusWidget() ? box.focusWidget() : &box;
            QTest::keyClick(focus, Qt::Key(key));
        });
        // done(-1) makes exec() return a value other than Accepted, so the comparison below fails
        // if the key did not close the box.
        QTimer::singleShot(2000, &box, [&] { box.done(-1); }); // a failure, not a hang
        QCOMPARE(box.exec(), int(QDialog::Accepted));
    }

    void logoOpensTheMakersPageAndTheBoxStays()
    {
        TUrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        TBoxAnswerer boxes;
        TAboutForm box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.pnlQUOR, Qt::LeftButton);
        QCOMPARE(recorder.Urls, QList<QUrl>{QUrl(QString::fromLatin1(MakerWebAddress))});
        QVERIFY(box.isVisible());
        // TBoxAnswerer polls every 5 ms, so this wait gives it time to record a message box that
        // the click provoked.
        QTest::qWait(20);
        QVERIFY(boxes.Errors.isEmpty() && boxes.Questions.isEmpty());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void aboutCommandShowsTheBoxModally()
    {
        QTemporaryDir dir;
        TCatalogueForm form(dir.path());
        QString seen;
        // Queued before trigger(), which returns only after the box closes. If another window or
        // none is modal, seen stays empty and the comparison fails.
        QTimer::singleShot(0, &form, [&] {
            if (auto *box = qobject_cast<TAboutForm *>(QApplication::activeModalWidget())) {
                seen = box->windowTitle();
                box->btnOk->click();
            }
        });
        form.Action(QStringLiteral("actAbout"))->trigger();
        QCOMPARE(seen, QStringLiteral("关于"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(TestAboutForm)
#include "tst_aboutform.moc"
