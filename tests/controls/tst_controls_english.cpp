// The controls' messages in English: the texts put together from a range and a value, and the
// hints of the edits, each from the context the translation holds it under.

#include "grideditors.h"
#include "programlanguage.h"
#include "quorgrid.h"
#include "validateedit.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Qt Test runs initTestCase first, then the other slots. A slot with a partner ending in _data
// runs once per row of that partner's table.
class TestControlsEnglish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The expected texts write numbers with a point, as in "0.5", so the locale is fixed here
        // instead of being taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A failure in initTestCase makes Qt Test skip the remaining test functions, so no message
        // is compared in the wrong language.
        QVERIFY(InstallLanguage(TLanguage::English));
    }

    // A grid editor with a range names both bounds in one message, whereas the edits tested below
    // name the bound that was broken.
    void gridCellErrors()
    {
        TQuorGridIntegerEdit modes;
        modes.SetMinValue(1);
        modes.SetMaxValue(6);
        QCOMPARE(modes.ErrorText(), QStringLiteral("1 <= value <= 6"));

        TQuorGridDoubleEdit level;
        level.SetEmptyValue(-200);
        level.SetMinValue(0);
        level.SetMaxValue(200);
        level.SetNumberOfDecimals(1);
        // The bounds follow the number of decimals: with one decimal, 0 and 200 read "0.0" and
        // "200.0". The empty value -200 does not appear.
        QCOMPARE(level.ErrorText(), QStringLiteral("0.0 <= value <= 200.0"));

        TQuorGridStringEdit name;
        name.SetMustBeFilled(true);
        QCOMPARE(name.ErrorText(), QStringLiteral("Invalid value"));
    }

    // The kind picks the edit and its range: 2 to 6 for "int", 0.5 to 200 for "double". "text"
    // stands for a string edit that must be filled.
    void editErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("int below") << "int"
                                   << "1"
                                   << "The minimum is 2";
        QTest::newRow("int above") << "int"
                                   << "9"
                                   << "The maximum is 6";
        // A lone minus can be typed, as it may begin a negative number, but it is not a number
        // yet. The check has to catch it, not the key filter.
        QTest::newRow("int no number") << "int"
                                       << "-"
                                       << "Not a valid value";
        QTest::newRow("double below") << "double"
                                      << "0.2"
                                      << "The minimum is 0.5";
        QTest::newRow("double above") << "double"
                                      << "250"
                                      << "The maximum is 200.0";
        QTest::newRow("double no number") << "double"
                                          << "-"
                                          << "Not a valid value";
        QTest::newRow("text empty") << "text"
                                    << ""
                                    << "Invalid value";
    }
    void editErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, error);
        // The range setters belong to the concrete classes, so each branch configures its edit
        // through a typed pointer before handing it to this owner.
        std::unique_ptr<TValidateEdit> edit;
        if (kind == "int") {
            auto *e = new TQuorIntegerEdit;
            e->SetMinValue(2);
            e->SetMaxValue(6);
            edit.reset(e);
        } else if (kind == "double") {
            auto *e = new TQuorDoubleEdit;
            e->SetMinValue(0.5);
            e->SetMaxValue(200);
            e->SetNumberOfDecimals(1);
            edit.reset(e);
        } else {
            auto *e = new TQuorStringEdit;
            e->SetMustBeFilled(true);
            edit.reset(e);
        }
        // Typed, as the user enters it.
        edit->clear();
        // Key clicks pass through the edit's key handling, which setText would bypass.
        QTest::keyClicks(edit.get(), text);
        // Makes sure no key was refused; otherwise the checks below would judge a different text
        // from the one in the row.
        QCOMPARE(edit->text(), text);
        // The check runs before Errorstring is read, so the message belongs to the typed text.
        QVERIFY(!edit->IsValid());
        QCOMPARE(edit->Errorstring(), error);
    }

    // A decimal point in an integer edit has a hint of its own, while a letter gives the same hint
    // in both kinds of edit.
    void refusedKeyHints_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        QTest::newRow("int decimal point") << "int"
                                           << "."
                                           << "Only whole numbers can be entered here";
        QTest::newRow("int letter") << "int"
                                    << "x"
                                    << "Only numbers can be entered here";
        QTest::newRow("double letter") << "double"
                                       << "x"
                                       << "Only numbers can be entered here";
    }
    void refusedKeyHints()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        std::unique_ptr<TValidateEdit> edit;
        if (kind == "int")
            edit = std::make_unique<TQuorIntegerEdit>();
        else
            edit = std::make_unique<TQuorDoubleEdit>();
        edit->clear();
        // The spy must be connected before the key is sent, or the signal would be missed.
        QSignalSpy refused(edit.get(), &TValidateEdit::keyRefused);
        QTest::keyClicks(edit.get(), typed);
        // One refused key gives one signal. QCOMPARE leaves the function on a mismatch, so first()
        // below is not called on an empty list.
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), hint);
    }
};

QTEST_MAIN(TestControlsEnglish)
#include "tst_controls_english.moc"
