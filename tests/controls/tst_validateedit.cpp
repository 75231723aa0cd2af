/*
 * Drives the entry controls with simulated keys and program calls and compares their text, value,
 * message, colours and focus with what is expected. A slot ending in _data fills a table, and Qt
 * then runs the slot of the same name once for each row. Tests that depend on focus put their edit
 * into an EditWindow next to a plain line edit, while the others send keys straight to a control
 * that is not shown. The default QLocale and the global Validator are shared by the tests, so
 * cleanup puts both back after each one.
 */
#include "quorcombobox.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "styling.h"
#include "validateedit.h"
#include "visualizer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Both locales are spelled out so that the results do not depend on the machine's settings: the
// English one writes 12.5, the German one 12,5.
const QLocale PointLocale(QLocale::English, QLocale::UnitedStates);
const QLocale CommaLocale(QLocale::German, QLocale::Germany);

// The pages' sound-level edit: "--" for no value, 0 to 200 with 1 decimal.
void MakeLevelEdit(TQuorDoubleEdit &e, double emptyValue = 0)
{
    // With emptyValue 0 the number 0 shows as "--" although it lies in the range. Tests that pass
    // -200 put the empty value outside 0 to 200, so that it cannot be mixed up with an entry in
    // the range.
    e.SetEmptyString("--");
    e.SetEmptyValue(emptyValue);
    e.SetMinValue(0);
    e.SetMaxValue(200);
    e.SetNumberOfDecimals(1);
}

// Reads the palette and not painted pixels, so it also works for an edit that was never shown. The
// Active group is asked for by name, which makes the answer independent of whether the window is
// active at that moment.
QColor Background(const QWidget &w)
{
    return w.palette().color(QPalette::Active, QPalette::Base);
}

// Counterpart of Background for the text. Where a test expects both helpers to give the same
// colour, it is checking that the text is hidden.
QColor Foreground(const QWidget &w)
{
    return w.palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

// A window with the edit under test and a neighbour to move the focus to.
struct EditWindow
{
    // The order of the members matters. The layout needs the window to exist, and on destruction
    // the neighbour and the layout go first and take themselves off the window. Were the window
    // destroyed first, it would try to delete children that are not on the heap.
    QWidget window;
    QVBoxLayout layout{&window};
    QLineEdit other;

    // The layout makes the edit a child of the window, so the edit must come from new and is
    // deleted with the window. A check that fails in here returns from Show only; the calling test
    // carries on with its next line.
    void Show(QWidget *edit)
    {
        // The edit is added before the neighbour, so Tab pressed in the edit leads to the
        // neighbour. The tests that press Tab rely on this order.
        layout.addWidget(edit);
        layout.addWidget(&other);
        window.show();
        window.activateWindow();
        // Focus belongs to the active window. Without this wait focusWidget() could still be null
        // when it is compared below.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);
    }
};

// Qt Test runs the private slots as tests, apart from initTestCase, cleanup and the _data slots,
// which it calls around them.
class TestValidateEdit : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. Together with cleanup it means that a test which sets no
    // locale works with the decimal point.
    void initTestCase() { QLocale::setDefault(PointLocale); }
    void cleanup()
    {
        // Qt calls cleanup after a failed test too, and after each row of a table. Tests can
        // therefore change the locale or the focus rule and leave by any failing check without
        // disturbing the next one.
        QLocale::setDefault(PointLocale);
        Validator.SetErrorKeepsFocus(true);
    }

    // A row may only describe characters that are dropped, not changed or added, because keyFilter
    // works out the number of refusals from the two lengths.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("emptyString");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("int drops letters") << "int" << PointLocale << ""
                                           << "12a3"
                                           << "123";
        // A minus is taken as the first character only: the one after the 5 is refused, which
        // leaves -5 and one refusal.
        QTest::newRow("int lone minus") << "int" << PointLocale << ""
                                        << "-5-"
                                        << "-5";
        QTest::newRow("int plus alone refused") << "int" << PointLocale << ""
                                                << "+7"
                                                << "7";
        // The first ten digits make 2147483647, the largest 32-bit integer. The eleventh digit
        // would go beyond it and is refused while typing.
        QTest::newRow("int beyond 32 bits") << "int" << PointLocale << ""
                                            << "21474836479"
                                            << "2147483647";
        // The empty text can be typed character by character: two minus signs build "--", and the
        // third fits neither the empty text nor a number.
        QTest::newRow("int empty text prefix") << "int" << PointLocale << "--"
                                               << "---"
                                               << "--";
        QTest::newRow("int blank refused") << "int" << PointLocale << ""
                                           << "1 2"
                                           << "12";
        QTest::newRow("double point locale") << "double" << PointLocale << ""
                                             << "12.5"
                                             << "12.5";
        // A point and a comma both mark the decimals, under every locale.
        QTest::newRow("double comma in point locale") << "double" << PointLocale << ""
                                                      << "12,5"
                                                      << "12,5";
        QTest::newRow("double second separator") << "double" << PointLocale << ""
                                                 << "1.2.3"
                                                 << "1.23";
        // A separator straight after the minus is refused, so "-.5" ends as -5. A digit has to
        // come before the separator.
        QTest::newRow("double minus then separator") << "double" << PointLocale << ""
                                                     << "-.5"
                                                     << "-5";
        QTest::newRow("double comma locale") << "double" << CommaLocale << ""
                                             << "12,5"
                                             << "12,5";
        QTest::newRow("double point in comma locale") << "double" << CommaLocale << ""
                                                      << "12.5"
                                                      << "12.5";
        // The two separators count as one kind here: after the comma in "1,2" the point is refused
        // as a second separator, and the 3 goes in.
        QTest::newRow("double second separator of the other kind") << "double" << CommaLocale << ""
                                                                   << "1,2.3"
                                                                   << "1,23";
        QTest::newRow("int refuses a decimal comma") << "int" << CommaLocale << ""
                                                     << "3,5"
                                                     << "35";
        QTest::newRow("double exponent needs digits first") << "double" << PointLocale << ""
                                                            << "1e5"
                                                            << "15";
        // Once the text is the complete empty text "--", a digit can no longer be added to it.
        QTest::newRow("double empty text prefix") << "double" << PointLocale << "--"
                                                  << "--5"
                                                  << "--";
    }
    // Types each row into a fresh edit that has no window. The key events go directly to the
    // widget, so neither focus nor an active window is needed.
    void keyFilter()
    {
        QFETCH(QString, kind);
        QFETCH(QLocale, locale);
        QFETCH(QString, emptyString);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        std::unique_ptr<TValidateEdit> edit;
        if (kind == "int") {
            auto *e = new TQuorIntegerEdit;
            e->SetEmptyString(emptyString);
            edit.reset(e);
        } else {
            auto *e = new TQuorDoubleEdit;
            e->SetEmptyString(emptyString);
            edit.reset(e);
        }
        // The edit may already show its empty text after SetEmptyString, so it is emptied before
        // typing. The spy is made after that and counts only what the typed keys cause.
        edit->clear();
        QSignalSpy refused(edit.get(), &TValidateEdit::keyRefused);
        QTest::keyClicks(edit.get(), typed);
        QCOMPARE(edit->text(), shown);
        // Every character that did not enter was refused visibly.
        QCOMPARE(refused.count(), typed.size() - shown.size());
    }

    // Each typed text is one digit that is accepted and one character that is refused; the test
    // relies on this when it expects the first character to remain. A separator in an integer edit
    // gets a different hint from a letter.
    void refusedKeyShowsItsHint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        QTest::newRow("int decimal point") << "int"
                                           << "3."
                                           << "这里只能输入整数";
        QTest::newRow("int decimal comma") << "int"
                                           << "3,"
                                           << "这里只能输入整数";
        QTest::newRow("int letter") << "int"
                                    << "3x"
                                    << "这里只能输入数字";
        QTest::newRow("double letter") << "double"
                                       << "3x"
                                       << "这里只能输入数字";
    }
    void refusedKeyShowsItsHint()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        // The two branches create different classes, and the conditional operator needs a common
        // type, so one pointer is cast to the base class.
        TValidateEdit *e = kind == "int" ? static_cast<TValidateEdit *>(new TQuorIntegerEdit)
                                         : new TQuorDoubleEdit;
        EditWindow w;
        w.Show(e);
        e->clear();
        QSignalSpy refused(e, &TValidateEdit::keyRefused);
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), typed.left(1));
        QCOMPARE(refused.count(), 1);
        // The signal carries the hint as its first argument, and the tool-tip on screen must show
        // the same text.
        QCOMPARE(refused.first().first().toString(), hint);
        QCOMPARE(QToolTip::text(), hint);
        // The tool-tip belongs to the whole application, so it is taken down before the next row
        // looks at it.
        QToolTip::hideText();
    }

    // The refused x must leave the selection as it is. The 7 then replaces the selected 45; had
    // the x dropped the selection, the 7 would have been added to the old digits.
    void typedSelectionIsReplaced()
    {
        TQuorIntegerEdit e;
        e.SetMinValue(0);
        e.SetMaxValue(100);
        e.SetValue(45);
        e.selectAll();
        QTest::keyClicks(&e, "x7");
        QCOMPARE(e.text(), QString("7"));
        QVERIFY(e.isModified());
    }

    // The column emptyValue is also the value the edit starts with, so rows whose text does not
    // convert expect to find it again in the value column.
    void leaving_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("emptyValue");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        QTest::addColumn<double>("value");
        // The level edit (int rows: 1 to 25 with "--") and what leaving it leaves behind.
        // A typed value that converts is read even when it is out of range: the pages store it.
        QTest::newRow("rounded to one decimal") << "double" << PointLocale << 0 << "123.45"
                                                << "123.5"
                                                << "" << 123.5;
        QTest::newRow("comma locale rounds too") << "double" << CommaLocale << 0 << "123,45"
                                                 << "123,5"
                                                 << "" << 123.5;
        // An entry with an error keeps the text as typed, without the ".0" that a valid entry
        // gets. The limit in the message is written with the edit's decimals.
        QTest::newRow("above the range") << "double" << PointLocale << 0 << "300"
                                         << "300"
                                         << "最大值是200.0" << 300.0;
        QTest::newRow("below the range") << "double" << PointLocale << -200 << "-1"
                                         << "-1"
                                         << "最小值是0.0" << -1.0;
        // The limit in the message follows the default locale, so the same bound reads 200,0 here
        // and 200.0 under the point locale.
        QTest::newRow("comma locale message") << "double" << CommaLocale << 0 << "300"
                                              << "300"
                                              << "最大值是200,0" << 300.0;
        // Rounding comes before the range check: 200.04 becomes 200.0, which is on the upper bound
        // and gives no error. The value read afterwards is the rounded one.
        QTest::newRow("rounding onto the bound") << "double" << PointLocale << 0 << "200.04"
                                                 << "200.0"
                                                 << "" << 200.0;
        // Text that does not convert leaves the value that was last set.
        QTest::newRow("lone minus") << "double" << PointLocale << -200 << "-"
                                    << "-"
                                    << "非有效值" << -200.0;
        QTest::newRow("empty text read as empty value") << "double" << PointLocale << -200 << "--"
                                                        << "--"
                                                        << "" << -200.0;
        // An emptied edit is filled with the empty text again when it is left, and reads as the
        // empty value.
        QTest::newRow("cleared text read as empty value") << "double" << PointLocale << -200 << ""
                                                          << "--"
                                                          << "" << -200.0;
        // The empty value is accepted although 0 is below the minimum of 1. In the next row the
        // empty value is -1, and the same 0 is an ordinary number that is too small.
        QTest::newRow("int empty value 0 shows the empty text") << "int" << PointLocale << 0 << "0"
                                                                << "--"
                                                                << "" << 0.0;
        QTest::newRow("int 0 below the range without it") << "int" << PointLocale << -1 << "0"
                                                          << "0"
                                                          << "最小值是 1" << 0.0;
        QTest::newRow("int above the range") << "int" << PointLocale << 0 << "26"
                                             << "26"
                                             << "最大值是 25" << 26.0;
        QTest::newRow("int leading zeros") << "int" << PointLocale << 0 << "007"
                                           << "7"
                                           << "" << 7.0;
    }
    // Puts one entry into an edit, leaves it with Tab and checks everything that leaving may
    // change: focus, text, message, tool-tip, background and value.
    void leaving()
    {
        QFETCH(QString, kind);
        QFETCH(QLocale, locale);
        QFETCH(int, emptyValue);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        QFETCH(double, value);
        QLocale::setDefault(locale);
        // With the focus rule on, an invalid entry would draw the focus back, and the check that
        // the neighbour has it would fail for the error rows.
        Validator.SetErrorKeepsFocus(false);
        TValidateEdit *edit = nullptr;
        TQuorDoubleEdit *d = nullptr;
        TQuorIntegerEdit *i = nullptr;
        if (kind == "double") {
            d = new TQuorDoubleEdit;
            MakeLevelEdit(*d, emptyValue);
            // Starting from the empty value gives a known value to fall back on when the typed
            // text does not convert, as with the lone minus.
            d->SetValue(emptyValue);
            edit = d;
        } else {
            i = new TQuorIntegerEdit;
            i->SetEmptyString("--");
            i->SetEmptyValue(emptyValue);
            i->SetMinValue(1);
            i->SetMaxValue(25);
            i->SetValue(emptyValue);
            edit = i;
        }
        EditWindow w;
        w.Show(edit);
        // The edit holds its empty value here and is valid, so this is the background that a row
        // without an error must end with.
        const QColor normal = Background(*edit);
        edit->selectAll();
        // Deleting the old text explicitly is needed for the row that types nothing: without the
        // Backspace its edit would keep the old text and not be cleared.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &w.other);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->Errorstring(), error);
        // The edit has no tool-tip of its own in this test, so the tool-tip is the message after
        // an error and empty otherwise.
        QCOMPARE(edit->toolTip(), error);
        QCOMPARE(Background(*edit), error.isEmpty() ? normal : QColor(Qt::red));
        // Only one of d and i is set. The integer is widened to double so that both kinds can
        // share one column.
        QCOMPARE(d ? d->Value() : double(i->Value()), value);
    }

    void invalidEditKeepsTheFocus()
    {
        auto *e = new TQuorDoubleEdit;
        MakeLevelEdit(*e);
        e->setToolTip("声级");
        // Called after the tool-tip is set; the end of the test expects exactly this tool-tip back
        // once the entry is valid.
        e->BackUpColors();
        EditWindow w;
        w.Show(e);
        QSignalSpy exited(e, &TValidateEdit::exited);
        e->clear();
        QTest::keyClicks(e, "300");
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(exited.count(), 1); // the page's leave handler runs also for an invalid entry
        // The focus may return only when the event loop runs again after the key press, so the
        // check is repeated for a while instead of being made once.
        QTRY_COMPARE(QApplication::focusWidget(), e);
        QCOMPARE(e->toolTip(), QString("最大值是200.0"));
        QCOMPARE(Background(*e), QColor(Qt::red));
        // Corrected: the focus moves on and the edit's own tool-tip comes back.
        e->selectAll();
        QTest::keyClicks(e, "30");
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), &w.other);
        QCOMPARE(e->toolTip(), QString("声级"));
        QCOMPARE(e->text(), QString("30.0"));
        QVERIFY(Background(*e) != QColor(Qt::red));
    }

    // Both edits are invalid. When a draws the focus back, b loses it while invalid too and must
    // not claim it in turn, or the focus would jump between them without end.
    void twoInvalidEditsDoNotFight()
    {
        auto *a = new TQuorIntegerEdit;
        auto *b = new TQuorIntegerEdit;
        for (auto *e : {a, b}) {
            e->SetMinValue(0);
            e->SetMaxValue(10);
        }
        b->SetText("99"); // invalid from the start
        EditWindow w;
        w.layout.addWidget(b);
        w.Show(a);
        QTest::keyClicks(a, "50");
        b->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), a);
        // One matching look could catch a moment in between. The wait lets queued focus changes
        // run, and the second look shows that the focus has settled.
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), a);
    }

    // An error in a value set by the program is shown but does not hold the user. The same kind of
    // error in a typed text does.
    void storedValueOutOfRangeStaysUntilEdited()
    {
        auto *e = new TQuorDoubleEdit;
        MakeLevelEdit(*e);
        EditWindow w;
        w.Show(e);
        e->SetValue(220);
        QCOMPARE(e->text(), QString("220.0"));
        QCOMPARE(Background(*e), Visualizer.ErrorColor());
        // Passing through the untouched edit neither changes the value nor holds the focus.
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), &w.other);
        QCOMPARE(e->Value(), 220.0);
        QCOMPARE(e->text(), QString("220.0"));
        QCOMPARE(Background(*e), Visualizer.ErrorColor());
        QCOMPARE(e->Errorstring(), QString("最大值是200.0"));
        // CommitEntry accepts the untouched 220 although the message is set. Its result therefore
        // says whether the edit may be left, not whether the value is in range.
        QVERIFY(e->CommitEntry());
        // Once the user types, the ordinary rules hold.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, "230");
        QVERIFY(!e->CommitEntry());
        QTest::keyClick(e, Qt::Key_Tab);
        // Gives a focus change that is still queued time to happen before the final look at who
        // has the focus.
        QTest::qWait(10);
        QCOMPARE(QApplication::focusWidget(), e);
    }

    // CommitEntry does the work of leaving while the focus stays in the edit: it emits exited,
    // reformats the text and returns whether the entry is valid.
    void commitEntryActsAsLeaving()
    {
        auto *e = new TQuorDoubleEdit;
        MakeLevelEdit(*e);
        EditWindow w;
        w.Show(e);
        QSignalSpy exited(e, &TValidateEdit::exited);
        e->selectAll();
        // The comma is read as a decimal mark under the point locale too. 12,34 is rounded to 12.3
        // and written back with the point.
        QTest::keyClicks(e, "12,34");
        QVERIFY(e->CommitEntry());
        QCOMPARE(exited.count(), 1);
        QCOMPARE(e->text(), QString("12.3"));
        QCOMPARE(e->Value(), 12.3);
        QCOMPARE(QApplication::focusWidget(), e);
        e->selectAll();
        QTest::keyClicks(e, "-");
        QVERIFY(!e->CommitEntry());
        // exited is emitted for a refused entry as well, so a handler must not take the signal as
        // proof of a valid value.
        QCOMPARE(exited.count(), 2);
        QCOMPARE(e->Errorstring(), QString("非有效值"));
        QCOMPARE(Background(*e), Visualizer.ErrorColor());
    }

    // A new integer edit has an upper limit of 0, as the message shows, so the 5 is an error
    // without any range being set. With the rule off the focus moves on all the same.
    void focusIsFreeWithoutErrorKeepsFocus()
    {
        Validator.SetErrorKeepsFocus(false);
        auto *e = new TQuorIntegerEdit;
        EditWindow w;
        w.Show(e);
        QTest::keyClicks(e, "5");
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), &w.other);
        QCOMPARE(e->Errorstring(), QString("最大值是 0"));
    }

    void valueAndTextSetByProgram()
    {
        TQuorDoubleEdit e;
        MakeLevelEdit(e);
        e.SetValue(0);
        QCOMPARE(e.text(), QString("--"));
        // The shown text is rounded to one decimal, 45.26 to 45.3.
        e.SetValue(45.26);
        QCOMPARE(e.text(), QString("45.3"));
        // A value out of range shows as it is, red with its message.
        e.SetValue(250);
        QCOMPARE(e.text(), QString("250.0"));
        // Error code 1 stands with the message about the maximum; the later valid value sets it
        // back to 0 and removes the colour.
        QCOMPARE(e.ErrorCode(), 1);
        QCOMPARE(e.Errorstring(), QString("最大值是200.0"));
        QCOMPARE(e.Value(), 250.0);
        QCOMPARE(Background(e), Visualizer.ErrorColor());
        e.SetValue(45.26);
        QCOMPARE(e.text(), QString("45.3"));
        QCOMPARE(e.ErrorCode(), 0);
        QVERIFY(Background(e) != Visualizer.ErrorColor());
        // SetText with text that does not convert sets the empty value 0, which shows as "--".
        e.SetText("abc");
        QCOMPARE(e.Value(), 0.0);
        QCOMPARE(e.text(), QString("--"));
        // Text set by the program keeps its full precision as value: the edit shows 12.3 while
        // Value() still gives 12.345, as the check below confirms. It does not count as an edit by
        // the user.
        e.SetText("12.345");
        QCOMPARE(e.text(), QString("12.3"));
        QVERIFY(!e.isModified());
        // Untouched text never changes the value, even when it reads differently.
        e.setText("99");
        QCOMPARE(e.Value(), 12.345);
        // Conversions follow the edit's rules without touching it.
        QCOMPARE(e.StringToDouble("--"), 0.0);
        QCOMPARE(e.StringToDouble("x"), 0.0);
        // A number outside the range turns into the empty text here, unlike in SetValue, which
        // shows 250 as 250.0.
        QCOMPARE(e.DoubleToString(201), QString("--"));
        // 7.25 lies exactly between two steps and is rounded up to 7.3.
        QCOMPARE(e.ReformatString("7.25"), QString("7.3"));
        QVERIFY(e.IsValid(QString("")));
        QVERIFY(!e.IsValid(QString("200.2")));
        // A tiny excess over the limit still passes, whereas 200.2 in the line before does not.
        QVERIFY(e.IsValid(QString("200.00000000001")));
        // A new empty text shows at once when the edit holds the empty value.
        e.SetValue(0);
        e.SetEmptyString("无");
        QCOMPARE(e.text(), QString("无"));
    }

    void ctrlZIsAnEntryLikeTyping()
    {
        auto *e = new TQuorIntegerEdit;
        e->SetMaxValue(1000);
        EditWindow w;
        w.Show(e);
        e->SetValue(12);
        QSignalSpy changed(e, &TValidateEdit::changed);
        // Puts the cursor at the end without a selection, so that 34 is added to 12 and does not
        // replace it.
        e->end(false);
        QTest::keyClicks(e, "34");
        QCOMPARE(e->text(), QString("1234"));
        // Two keys give two signals. Value() then reads 1234 although the maximum is 1000, because
        // a typed number is read even when it is out of range.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(e->Value(), 1234);
        // The listeners learn the text Ctrl+Z brings back, and it reads as the value.
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        // One Ctrl+Z takes back both digits in a single step, so there is one more signal and not
        // two.
        QCOMPARE(e->text(), QString("12"));
        QCOMPARE(changed.count(), 3);
        QVERIFY(e->isModified());
        QCOMPARE(e->Value(), 12);
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->text(), QString("12"));
        QCOMPARE(e->Value(), 12);
    }

    void keypadDecimalTypesTheLocaleSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The key is stored as a Qt::Key, so one test body can send either the point or the comma
        // key of the keypad.
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma locale, point key") << CommaLocale << Qt::Key_Period << "1,5";
        QTest::newRow("comma locale, comma key") << CommaLocale << Qt::Key_Comma << "1,5";
        QTest::newRow("point locale, comma key") << PointLocale << Qt::Key_Comma << "1.5";
    }
    void keypadDecimalTypesTheLocaleSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(Qt::Key, key);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        TQuorDoubleEdit e;
        // The default maximum of 0 would make 1.5 an error, so the range is widened first.
        e.SetMaxValue(10);
        e.clear();
        QTest::keyClick(&e, Qt::Key_1);
        // The keypad modifier is what makes the difference: a point key with it enters a comma
        // under the comma locale, while the point typed in keyFilter stays a point.
        QTest::keyClick(&e, key, Qt::KeypadModifier);
        QTest::keyClick(&e, Qt::Key_5);
        QCOMPARE(e.text(), shown);
        QCOMPARE(e.Value(), 1.5);
    }

    // Pasting does not go through the check of single keys, so letters can get into a number edit.
    // The check on leaving is what reports them.
    void pastedLettersAreCaughtOnLeaving()
    {
        Validator.SetErrorKeepsFocus(false);
        auto *e = new TQuorDoubleEdit;
        MakeLevelEdit(*e);
        EditWindow w;
        w.Show(e);
        QGuiApplication::clipboard()->setText("abc");
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QString("abc"));
        // The paste counts as an entry by the user. Without the modified mark, leaving would treat
        // the text as untouched.
        QVERIFY(e->isModified());
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->Errorstring(), QString("非有效值"));
    }

    void readOnlyEdit()
    {
        TQuorIntegerEdit e;
        e.SetMinValue(0);
        e.SetMaxValue(10);
        // 500 is above the maximum of 10. It passes while the edit is read-only and is an error
        // again as soon as the edit can be changed.
        e.SetText("500");
        e.SetReadOnly(true);
        QVERIFY(e.IsValid());
        QVERIFY(e.isReadOnly());
        // A read-only edit can be clicked, for instance to select text, but Tab passes over it.
        QCOMPARE(e.focusPolicy(), Qt::ClickFocus);
        QCOMPARE(Background(e), Visualizer.ReadOnlyColor());
        QCOMPARE(Foreground(e), Visualizer.ReadOnlyFontColor());
        QTest::keyClicks(&e, "7");
        QCOMPARE(e.text(), QString("500"));
        e.SetReadOnly(false);
        QVERIFY(!e.IsValid());
        QCOMPARE(e.focusPolicy(), Qt::StrongFocus);
        // Read-only wins over multi-edit mode, and values that differ stay hidden in it.
        TQuorStringEdit s;
        s.SetValue("Vestas");
        s.AddMultiEditValue("Enercon");
        s.SetReadOnly(true);
        QCOMPARE(Background(s), Visualizer.ReadOnlyColor());
        // Text and background have the same colour, which hides the value while two different ones
        // stand behind the edit.
        QCOMPARE(Foreground(s), Visualizer.ReadOnlyColor());
    }

    // The mode starts with the first AddMultiEditValue, even for an equal value; only a different
    // value sets DifferentValues. The stored value must be set first, since the added ones are
    // compared with it.
    void multiEditMode()
    {
        auto *e = new TQuorDoubleEdit;
        MakeLevelEdit(*e);
        EditWindow w;
        w.Show(e);
        const QColor normal = Background(*e);
        e->SetValue(50);
        e->AddMultiEditValue(50);
        QVERIFY(e->InMultiEditMode());
        QVERIFY(!e->DifferentValues());
        // The colours of the mode are shown while the edit does not have the focus, so the focus
        // is moved away before they are compared.
        w.other.setFocus();
        QCOMPARE(Background(*e), Visualizer.DifferenceColor());
        QCOMPARE(Foreground(*e), Visualizer.DifferenceFontColor());
        e->AddMultiEditValue(60);
        e->AddMultiEditValue(50); // once set, stays set
        QVERIFY(e->DifferentValues());
        QCOMPARE(Foreground(*e), Visualizer.DifferenceColor()); // text hidden
        // With the focus the text shows; typing merges the values, Ctrl+Z brings them back.
        e->setFocus();
        QCOMPARE(Background(*e), normal);
        e->end(false);
        QTest::keyClick(e, Qt::Key_5);
        QVERIFY(!e->DifferentValues());
        // Undoing the typed 5 brings back the state before it: the values differ again and the
        // edit counts as unmodified. Undo must restore these marks together with the text.
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(e->DifferentValues());
        QVERIFY(!e->isModified());
        // Enter accepts the shown value for all items.
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(!e->DifferentValues());
        QVERIFY(e->isModified());
        // A string edit compares exactly and case-sensitively.
        TQuorStringEdit s;
        s.SetValue("Vestas");
        s.AddMultiEditValue("Vestas");
        QVERIFY(!s.DifferentValues());
        s.AddMultiEditValue("vestas");
        QVERIFY(s.DifferentValues());
    }

    // IsValid without an argument checks the edit's own text, with an argument the given text. A
    // null string counts as not filled.
    void stringEditMustBeFilled()
    {
        TQuorStringEdit e;
        QVERIFY(e.IsValid());
        e.SetMustBeFilled(true);
        QVERIFY(!e.IsValid());
        QCOMPARE(e.Errorstring(), QString("值无效"));
        QVERIFY(!e.IsValid(QString()));
        QVERIFY(e.IsValid(QString("x")));
        e.SetValue("名称");
        QVERIFY(e.IsValid());
        QCOMPARE(e.Errorstring(), QString());
    }

    // Checks a whole form at once. Controls that are hidden or read-only are passed over, and
    // those inside a nested panel are found as well.
    void formWideCheck()
    {
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *panel = new QWidget;
        auto *panelLayout = new QVBoxLayout(panel);
        auto *good = new TQuorIntegerEdit;
        auto *hidden = new TQuorIntegerEdit;
        auto *readOnly = new TQuorIntegerEdit;
        auto *nested = new TQuorStringEdit;
        auto *last = new TQuorStringEdit;
        for (auto *e : {good, hidden, readOnly})
            e->SetMaxValue(10);
        // 50 is above the limit of 10 in both this edit and the read-only one; neither may be
        // reported.
        hidden->SetText("50");
        readOnly->SetText("50");
        readOnly->SetReadOnly(true);
        nested->SetMustBeFilled(true);
        last->SetMustBeFilled(true);
        layout->addWidget(good);
        layout->addWidget(hidden);
        layout->addWidget(readOnly);
        panelLayout->addWidget(nested);
        layout->addWidget(panel);
        layout->addWidget(last);
        form.show();
        hidden->hide();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!Validator.ValidateControls(&form));
        // The search does not stop at the first error: nested comes first and is remembered, and
        // last is marked red too.
        QCOMPARE(Validator.FirstControl(), nested);
        QCOMPARE(Background(*last), QColor(Qt::red));
        QVERIFY(Background(*hidden) != QColor(Qt::red));
        // With true as second argument the form passes while both required string edits are still
        // empty.
        QVERIFY(Validator.ValidateForm(&form, true));
        nested->SetValue("a");
        last->SetValue("b");
        // A grid contributes its own whole-grid check.
        auto *grid = new TQuorGrid;
        TQuorGridIntegerEdit editor;
        editor.SetMaxValue(10);
        // One editor serves every cell the grid asks about, so its maximum of 10 makes the 11
        // below an error and the 1 valid.
        grid->SetOnGetEditorType([&](int, int) { return &editor; });
        grid->SetCells(1, 1, "11");
        layout->addWidget(grid);
        QVERIFY(!Validator.ValidateForm(&form));
        grid->SetCells(1, 1, "1");
        QVERIFY(Validator.ValidateForm(&form));
        // A check that passes also clears the remembered control, so no earlier one is left over.
        QCOMPARE(Validator.FirstControl(), nullptr);
    }

    void comboBox()
    {
        TQuorComboBox box;
        box.addItems({"A计权", "线性 (Linear)"});
        QSignalSpy changed(&box, &TQuorComboBox::changed);
        // A value set by the program neither emits changed nor marks the box as modified; only the
        // user's choice further down does.
        box.SetValue(1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!box.Modified());
        box.AddMultiEditValue(0);
        QVERIFY(box.DifferentValues());
        // The box shows differing values in the Button colour of its palette, where the line edits
        // use Base.
        QCOMPARE(box.palette().color(QPalette::Active, QPalette::Button),
                 Visualizer.DifferenceColor());
        // An arrow key opens the list; the user picks another entry there.
        box.show();
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Up);
        // The arrow key only opens the list. The value stays 1 until an entry is picked, so
        // passing through the box cannot change it by accident.
        QCOMPARE(box.Value(), 1);
        QCOMPARE(changed.count(), 0);
        QTRY_VERIFY(box.view()->isVisible());
        // The keys now go to the opened list: Up moves from entry 1 to entry 0, and Return takes
        // it. That gives one changed signal and ends the difference.
        QTest::keyClick(box.view(), Qt::Key_Up);
        QTest::keyClick(box.view(), Qt::Key_Return);
        QCOMPARE(box.Value(), 0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(box.Modified());
        QVERIFY(!box.DifferentValues());
        box.SetReadOnly(true);
        QVERIFY(!box.isEnabled());
        // A read-only box is disabled and cannot take the focus at all, unlike a read-only edit or
        // memo, which can still be clicked.
        QCOMPARE(box.focusPolicy(), Qt::NoFocus);
    }

    void memo()
    {
        TQuorMemo memo;
        // Enter starts a new line, Tab leaves the memo, long lines wrap.
        QTest::keyClicks(&memo, "ab");
        QTest::keyClick(&memo, Qt::Key_Return);
        // Enter after "ab" opens a second, empty line, and Lines() reports it.
        QCOMPARE(memo.Lines(), QStringList({"ab", ""}));
        QVERIFY(memo.tabChangesFocus());
        QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        memo.SetLines({"第一行", "", "third"});
        QCOMPARE(memo.Lines(), QStringList({"第一行", "", "third"}));
        memo.SetLines({});
        // An empty text document still has one empty block, yet the memo returns an empty list and
        // not a list with one empty line.
        QCOMPARE(memo.Lines(), QStringList());
        const QColor normal = Background(memo);
        memo.SetReadOnly(true);
        QCOMPARE(Background(memo), Visualizer.ReadOnlyColor());
        QCOMPARE(memo.focusPolicy(), Qt::ClickFocus);
        memo.SetReadOnly(false);
        QCOMPARE(Background(memo), normal);
    }

    void radioGroupAndToolbar()
    {
        TQuorRadioGroup group("视图");
        group.SetItems({"Lw", "功率"});
        group.AddItem("模式 0");
        QCOMPARE(group.Items(), QStringList({"Lw", "功率", "模式 0"}));
        // -1 means that no entry is chosen. Adding entries does not choose one.
        QCOMPARE(group.ItemIndex(), -1);
        QSignalSpy clicked(&group, &TQuorRadioGroup::clicked);
        // The buttons come in the order in which they were added, so position 2 is the third
        // entry, and the signal carries that index.
        group.findChildren<QAbstractButton *>().at(2)->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 2);
        // Radio buttons in an exclusive group normally keep one of them checked; taking the choice
        // back must work here all the same.
        group.SetItemIndex(-1);
        QCOMPARE(group.ItemIndex(), -1);
        // After clearing, the numbering starts again: the new entry has index 0.
        group.ClearItems();
        group.AddItem("新");
        group.SetItemIndex(0);
        QCOMPARE(group.ItemIndex(), 0);

        TQuorToolBar bar("工具栏");
        QAction *open = bar.addAction("打开");
        bar.addSeparator();
        bar.addAction("保存");
        // The menu is made without a parent, so the test owns it and frees it.
        std::unique_ptr<QMenu> menu(bar.CreateOptionMenu(nullptr));
        QCOMPARE(menu->title(), QString("选项"));
        QMenu *buttons = menu->actions().at(0)->menu();
        QCOMPARE(buttons->title(), QString("添加或者移除键"));
        // The bar holds two buttons and a separator; the separator gets no entry in the menu.
        QCOMPARE(buttons->actions().size(), 2);
        // Each entry is tied to the visibility of its button, so unchecking the first one hides
        // the open action.
        buttons->actions().at(0)->setChecked(false);
        QVERIFY(!open->isVisible());
    }
};

// Supplies main() with an application object and runs the slots. The moc file must be included
// below, because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestValidateEdit)
#include "tst_validateedit.moc"
