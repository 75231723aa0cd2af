/*
 * Exercises the print preview window and the layout arithmetic behind it. A test typically records
 * a job with MakeJob, copies its measurements and pages to a form with Fill, and then drives that
 * form through its methods, actions, keys or wheel events. Execute and Preview block in an event
 * loop of their own while the window is open, so a modal test queues its steps with WhenModal
 * beforehand and checks the outcome once the call has returned. initTestCase runs first and points
 * the configuration folder at a temporary directory shared by the whole run.
 */
#include "previewjob.h"
#include "printfont.h"
#include "printpreviewform.h"
#include "printtestsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

// Lets a TPreviewLayout travel through QTest::addColumn and QFETCH, which store values as
// QVariant. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TPreviewLayout)

namespace {

/// Counts how often a page is drawn, to see repaints.
class TCountingPreview : public TPrintPreviewForm
{
public:
    // Grows with each DrawPage call; a test sets it back to 0 before the step whose repaints it
    // wants to see.
    int Draws = 0;

protected:
    // Counts first and then draws as usual, so the form under test behaves like the plain one.
    void DrawPage(QPainter &Canvas, const QRect &Rect, const TPagePicture *Page) override
    {
        ++Draws;
        TPrintPreviewForm::DrawPage(Canvas, Rect, Page);
    }
};

/// A recorded job of Pages pages, each with a large black square and its number.
std::unique_ptr<TPreviewJob> MakeJob(int Pages)
{
    // The job is measured against the reference printer, so page sizes do not depend on the
    // printers installed on the machine.
    auto job = std::make_unique<TPreviewJob>(&ReferencePrinter());
    for (int p = 0; p < Pages; ++p) {
        // The first page is there from the start, so NewPage runs only between pages: MakeJob(3)
        // calls it twice.
        if (p > 0)
            job->NewPage();
        job->WriteLn(QStringLiteral("Pagina %1").arg(p + 1));
        // StartGraphics fills in w and h with the size of the drawing area; the black rectangle
        // then covers exactly that area.
        int w = 0;
        int h = 0;
        QPainter *canvas = job->StartGraphics(10, 10, paLeft, w, h);
        canvas->fillRect(QRect(0, 0, w, h), Qt::black);
        job->EndGraphics();
    }
    // Recording ends here, before a caller reads the page count or the pages.
    job->FinishJob();
    return job;
}

// Gives the form the page size in the job's pixels and the pages in job order. No page becomes
// active: ActivePage() is still -1 afterwards, so tests that show the form without Execute call
// SetActivePage(0) themselves.
void Fill(TPrintPreviewForm &form, const TMetaFileJob &job)
{
    form.SetWidth(job.PageWidthPx());
    form.SetHeight(job.PageHeightPx());
    for (int i = 0; i < job.Count(); ++i)
        form.AddPage(job.GetMetaFile(i));
}

/// Runs Action on the modal window once it is shown.
void WhenModal(std::function<void(QWidget *)> Action)
{
    // A zero timer fires only when an event loop runs, here the one inside Execute or Preview.
    // WhenModal must therefore be called before them; afterwards it would be too late, as they
    // return only when the window has closed.
    QTimer::singleShot(0, [Action] {
        QWidget *modal = QApplication::activeModalWidget();
        // QVERIFY returns from the lambda only, not from the test that queued it; the failure is
        // still recorded.
        QVERIFY(modal);
        Action(modal);
    });
}

// A null widget or one without an accessible interface gives an empty string, which then fails the
// caller's comparison instead of crashing.
QString AccessibleName(QWidget *Widget)
{
    QAccessibleInterface *iface = Widget ? QAccessible::queryAccessibleInterface(Widget) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FStore.isValid());
        // Set before the first form exists, so that settings looked up through this variable land
        // in the temporary folder and not in the user's own.
        qputenv("XDG_CONFIG_HOME", FStore.path().toLocal8Bit());
    }

    // The expected boxes leave 20 pixels on both sides of the dimension that limits them, and the
    // other dimension follows from the page's proportions, rounded down. For the whole page the
    // height is 400 - 40 = 360 and the width 360 * 4958 / 7017 = 254.
    void layoutArithmetic_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<TPreviewLayout>("expected");
        // A4 proportions (4958 x 7017), scroll bars 15 wide and 16 high.
        QTest::newRow("page fits, centred")
            << int(ZoomPage) << QSize(683, 400)
            << TPreviewLayout{{254, 360}, {(683 - 254 - 15) / 2, (400 - 360 - 16) / 2}, 1, 1};
        // The box is 683 - 40 = 643 wide and 643 * 7017 / 4958 = 910 high. The height exceeds the
        // area, so the top margin is a fixed 20 and the vertical range is 910 + 16 + 20 = 946; a
        // range of 1 means that direction does not scroll.
        QTest::newRow("width scrolls down")
            << int(ZoomWidth) << QSize(683, 400)
            << TPreviewLayout{{643, 910}, {(683 - 643 - 15) / 2, 20}, 1, 910 + 16 + 20};
        // Twice the area's width less the margins: 2 * 400 - 40 = 760, with a height of 760 * 7017
        // / 4958 = 1075. Neither direction fits, so both positions are 20 and the ranges become
        // 795 and 1111.
        QTest::newRow("twice the width scrolls both ways")
            << int(ZoomTwiceWidth) << QSize(400, 300)
            << TPreviewLayout{{760, 1075}, {20, 20}, 760 + 15 + 20, 1075 + 16 + 20};
    }
    void layoutArithmetic()
    {
        QFETCH(int, zoom);
        QFETCH(QSize, area);
        QFETCH(TPreviewLayout, expected);
        // The zoom travels as an int column and is cast back here. The last four arguments are
        // page width, page height, vertical bar width and horizontal bar height, in that order.
        const TPreviewLayout got = PreviewLayout(eZooms(zoom), area, 4958, 7017, 15, 16);
        // Comparing field by field makes a failure show which part of the layout differs.
        QCOMPARE(got.Box, expected.Box);
        QCOMPARE(got.BoxPos, expected.BoxPos);
        QCOMPARE(got.RangeX, expected.RangeX);
        QCOMPARE(got.RangeY, expected.RangeY);
    }

    void windowLayoutFollowsTheScrollingArea()
    {
        auto job = MakeJob(1);
        TPrintPreviewForm form;
        Fill(form, *job);
        form.SetActivePage(0);
        form.resize(420, 320);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Chosen after the window is exposed, when the scroll area has its real size; the layout
        // is checked against that size below.
        form.SetZoomMode(ZoomTwiceWidth);
        auto *box = form.findChild<QScrollArea *>();
        QVERIFY(box);
        const TPreviewLayout &layout = form.Layout();
        QCOMPARE(layout.BoxPos.x(), 20);
        // The same rule as in the arithmetic test, now with the live scroll area: twice its width
        // less two margins of 20.
        QCOMPARE(layout.Box.width(), 2 * box->width() - 40);
        QVERIFY(box->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(form.ScrollPosition(), QPoint(0, 0));
        // The scrolled area holds the page box 20 pixels in.
        QCOMPARE(box->widget()->width(), layout.RangeX);
        form.close();
    }

    void noPagesShowsNothing()
    {
        // Were a window shown, Execute would block until this closes it and notes it.
        bool shown = false;
        QTimer guard;
        // The timer also fires in the event loop of a modal window, which lets it end a call that
        // wrongly opened one. It repeats every 10 ms because either of the two calls below could
        // do so.
        connect(&guard, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        guard.start(10);
        TPrintPreviewForm form;
        QVERIFY(!form.Execute());
        TPreviewJob job(&ReferencePrinter());
        QVERIFY(!job.Preview(true));
        QVERIFY(!shown);
    }

    void navigationClampsAndEnablesTheCommands()
    {
        auto job = MakeJob(3);
        TPrintPreviewForm form;
        Fill(form, *job);
        // Adding pages selects none; the index stays -1 until a page is set.
        QCOMPARE(form.ActivePage(), -1);
        form.SetActivePage(0);
        // The text counts from 1 while ActivePage() counts from 0.
        QCOMPARE(form.PageText(), QStringLiteral("第 1 页，共 3 页"));
        QVERIFY(!form.aliFirstPage->isEnabled());
        QVERIFY(!form.aliPreviousPage->isEnabled());
        QVERIFY(form.aliNextPage->isEnabled());
        QVERIFY(form.aliLastPage->isEnabled());
        form.aliNextPage->trigger();
        QCOMPARE(form.ActivePage(), 1);
        QCOMPARE(form.PageText(), QStringLiteral("第 2 页，共 3 页"));
        QVERIFY(form.aliFirstPage->isEnabled() && form.aliLastPage->isEnabled());
        form.aliLastPage->trigger();
        QCOMPARE(form.ActivePage(), 2);
        QVERIFY(!form.aliNextPage->isEnabled() && !form.aliLastPage->isEnabled());
        // Out-of-range indexes are brought to the nearest page: with three pages, 7 becomes 2 and
        // -4 becomes 0.
        form.SetActivePage(7);
        QCOMPARE(form.ActivePage(), 2);
        form.SetActivePage(-4);
        QCOMPARE(form.ActivePage(), 0);

        // A single page is both first and last, so all four navigation commands are disabled.
        auto single = MakeJob(1);
        TPrintPreviewForm one;
        Fill(one, *single);
        one.SetActivePage(0);
        QCOMPARE(one.PageText(), QStringLiteral("第 1 页，共 1 页"));
        for (QAction *a : {one.aliFirstPage, one.aliPreviousPage, one.aliNextPage, one.aliLastPage})
            QVERIFY(!a->isEnabled());
    }

    void keysTurnPagesWithoutNeedlessRepaints()
    {
        auto job = MakeJob(3);
        TCountingPreview form;
        Fill(form, *job);
        form.SetActivePage(0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The first paint must have happened before the counter means anything; otherwise it could
        // be mistaken for a later repaint.
        QTRY_VERIFY(form.Draws > 0);

        QTest::keyClick(&form, Qt::Key_End);
        QCOMPARE(form.ActivePage(), 2);
        // Lets the repaint caused by End take place before the counter is reset, so it is not
        // charged to the PageDown that follows.
        QCoreApplication::processEvents();
        form.Draws = 0;
        QTest::keyClick(&form, Qt::Key_PageDown); // already the last page
        QCOMPARE(form.ActivePage(), 2);
        // Repaints arrive through the event loop, so a needless one needs a moment to show up
        // before the count is compared with 0.
        QTest::qWait(20);
        QCOMPARE(form.Draws, 0);
        QTest::keyClick(&form, Qt::Key_PageUp);
        QCOMPARE(form.ActivePage(), 1);
        QTRY_VERIFY(form.Draws > 0);
        QTest::keyClick(&form, Qt::Key_Home);
        QCOMPARE(form.ActivePage(), 0);
        QTest::keyClick(&form, Qt::Key_PageDown);
        QCOMPARE(form.ActivePage(), 1);
        form.close();
    }

    void plusAndMinusZoomStepByStep()
    {
        auto job = MakeJob(1);
        TPrintPreviewForm form;
        Fill(form, *job);
        form.SetActivePage(0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Reads the three zoom actions anew at each call, in the order whole page, page width,
        // twice the width. Comparing the full list also proves that no second action stays
        // checked.
        const auto checked = [&] {
            return QList<bool>{form.aliZoomNormal->isChecked(), form.aliZoomAndHalf->isChecked(),
                               form.aliZoomTwice->isChecked()};
        };
        QCOMPARE(form.ZoomMode(), ZoomPage);
        QCOMPARE(checked(), (QList<bool>{true, false, false}));
        // Keypad and main-keyboard keys differ in their modifier, so both variants are sent in the
        // course of the test.
        QTest::keyClick(&form, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(form.ZoomMode(), ZoomWidth);
        QTest::keyClick(&form, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(form.ZoomMode(), ZoomTwiceWidth);
        QTest::keyClick(&form, Qt::Key_Plus); // no change at the last
        QCOMPARE(form.ZoomMode(), ZoomTwiceWidth);
        QCOMPARE(checked(), (QList<bool>{false, false, true}));
        QTest::keyClick(&form, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(form.ZoomMode(), ZoomWidth);
        QTest::keyClick(&form, Qt::Key_Minus);
        QTest::keyClick(&form, Qt::Key_Minus); // no change at the first
        QCOMPARE(form.ZoomMode(), ZoomPage);
        form.aliZoomAndHalf->trigger();
        QCOMPARE(form.ZoomMode(), ZoomWidth);
        QCOMPARE(checked(), (QList<bool>{false, true, false}));
        form.close();
    }

    // The toolbar's buttons show pictures only; a screen reader reads each by its name, once
    // "ZoomNormal" and the like for the zoom buttons.
    void theToolbarButtonsAreNamedInWords()
    {
        TPrintPreviewForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *bar = form.findChild<QToolBar *>();
        QVERIFY(bar);
        // Anchored at both ends with at least one character, so an empty name, or one holding a
        // Latin letter or a space, does not match.
        const QRegularExpression chinese(QStringLiteral("^[\\x{4e00}-\\x{9fff}]+$"));
        const QList<QToolButton *> buttons = bar->findChildren<QToolButton *>();
        // Keeps the loop below from passing merely because it found no buttons.
        QVERIFY(buttons.size() >= 7);
        for (QToolButton *button : buttons) {
            // A toolbar has an overflow button of its own, which is hidden while everything fits
            // and carries no command.
            if (!button->isVisible())
                continue;
            const QString name = AccessibleName(button);
            QVERIFY2(chinese.match(name).hasMatch(), qPrintable(name));
        }
        const auto nameOf = [&](QAction *Action) {
            // An action that is not on the toolbar has no widget, so its name comes out empty and
            // the comparison fails.
            return AccessibleName(bar->widgetForAction(Action));
        };
        QCOMPARE(nameOf(form.aliZoomNormal), QStringLiteral("显示全页"));
        QCOMPARE(nameOf(form.aliZoomAndHalf), QStringLiteral("显示每页的宽度"));
        QCOMPARE(nameOf(form.aliZoomTwice), QStringLiteral("细节显示"));
        form.close();
    }

    void arrowsAndWheelScroll()
    {
        auto job = MakeJob(1);
        TPrintPreviewForm form;
        Fill(form, *job);
        form.SetActivePage(0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.SetZoomMode(ZoomTwiceWidth);
        auto *box = form.findChild<QScrollArea *>();
        QTest::keyClick(&form, Qt::Key_Down);
        // An arrow key scrolls by half the window's size in its direction, measured on the form
        // and not on the scroll area.
        QCOMPARE(form.ScrollPosition(), QPoint(0, form.height() / 2));
        QTest::keyClick(&form, Qt::Key_Right);
        QCOMPARE(form.ScrollPosition(), QPoint(form.width() / 2, form.height() / 2));
        QTest::keyClick(&form, Qt::Key_Left);
        QTest::keyClick(&form, Qt::Key_Up);
        QCOMPARE(form.ScrollPosition(), QPoint(0, 0));

        // Starts well below the top, so the upward wheel step is not cut off at 0.
        box->verticalScrollBar()->setValue(300);
        const QPoint centre = box->viewport()->rect().center();
        // The pixel delta is empty and the angle delta is 120, one notch of an ordinary wheel,
        // turned upwards.
        QWheelEvent wheel(centre, box->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box->viewport(), &wheel);
        QCOMPARE(form.ScrollPosition().y(), 300 - 120);
        form.close();
    }

    void choosingPrintClosesAndCallsThePrintCallback_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("how"); // 0 button, 1 Ctrl+P, 2 Enter, 3 Escape, 4 cancel button
        QTest::addColumn<bool>("printed");
        QTest::newRow("print button") << true << 0 << true;
        QTest::newRow("Ctrl+P") << true << 1 << true;
        QTest::newRow("Enter") << true << 2 << true;
        QTest::newRow("Escape") << true << 3 << false;
        QTest::newRow("cancel button") << true << 4 << false;
        QTest::newRow("Enter while printing is disabled") << false << 2 << false;
        QTest::newRow("Ctrl+P while printing is disabled") << false << 1 << false;
    }
    // Each row acts on the open window in one way and expects Execute's result and the callback
    // count to agree: true with one call, or false with none. The rows with printing disabled show
    // that the keys respect SetBtPrint as well.
    void choosingPrintClosesAndCallsThePrintCallback()
    {
        QFETCH(bool, enabled);
        QFETCH(int, how);
        QFETCH(bool, printed);
        auto job = MakeJob(2);
        TPrintPreviewForm form;
        Fill(form, *job);
        form.SetBtPrint(enabled);
        int calls = 0;
        form.SetOnPrint([&] { ++calls; });
        // Queued before Execute below, which does not return until this action has closed the
        // window.
        WhenModal([how](QWidget *modal) {
            auto *preview = qobject_cast<TPrintPreviewForm *>(modal);
            QVERIFY(preview);
            switch (how) {
            case 0:
                preview->aliPrint->trigger();
                break;
            case 1:
                // Shortcuts reach the active window only.
                modal->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(modal));
                QTest::keyClick(modal, Qt::Key_P, Qt::ControlModifier);
                break;
            case 2:
                QTest::keyClick(modal, Qt::Key_Return);
                break;
            case 3:
                QTest::keyClick(modal, Qt::Key_Escape);
                break;
            default:
                preview->findChild<QPushButton *>()->click();
                break;
            }
            // A disabled shortcut leaves the window open: close it the ordinary way.
            QTimer::singleShot(50, modal, [modal] {
                // In the other rows the window has already closed by now. With modal as the
                // timer's context, the timer is dropped if the window is destroyed first.
                if (modal->isVisible())
                    modal->close();
            });
        });
        QCOMPARE(form.Execute(), printed);
        QCOMPARE(calls, printed ? 1 : 0);
    }

    // Here the job builds the preview itself: both pages arrive, the first is active, and the
    // callback set on the job, not on a form, is called once.
    void previewJobForwardsThePrintChoice()
    {
        auto job = MakeJob(2);
        int calls = 0;
        job->SetOnPrint([&] { ++calls; });
        WhenModal([](QWidget *modal) {
            auto *preview = qobject_cast<TPrintPreviewForm *>(modal);
            QVERIFY(preview);
            QCOMPARE(preview->PageCount(), 2);
            QCOMPARE(preview->ActivePage(), 0);
            preview->aliPrint->trigger();
        });
        QVERIFY(job->Preview(true));
        QCOMPARE(calls, 1);
    }

    void pageBoxShowsThePage()
    {
        auto job = MakeJob(1);
        TPrintPreviewForm form;
        Fill(form, *job);
        form.SetActivePage(0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The page box is a child of the widget that the scroll area scrolls; grab() renders it
        // whole, including what is scrolled out of view.
        QWidget *page = form.findChild<QScrollArea *>()->widget()->findChild<QWidget *>();
        QVERIFY(page);
        const QImage image = page->grab().toImage();
        // White paper, the outline, and the 10 cm black square of the page near the top left.
        const int w = image.width();
        const int h = image.height();
        // The rightmost column, halfway down, belongs to the black outline; the next sample, 10
        // pixels in from the bottom right corner, must be bare paper.
        QCOMPARE(QColor(image.pixel(w - 1, h / 2)).lightness(), 0);
        QVERIFY(QColor(image.pixel(w - 10, h - 10)).lightness() > 240);
        // Scales a point inside the square from page pixels to the grabbed image. The point is
        // (236 + 590, 600 + 590) = (826, 1190) on a page of 4958 x 7017, about a sixth of the way
        // across and down.
        const QPoint square(int(w * (236 + 1180 / 2) / 4958.0), int(h * (600 + 1180 / 2) / 7017.0));
        QVERIFY(QColor(image.pixel(square)).lightness() < 20);
        form.close();
    }

    // Three forms run in turn, each in a scope of its own so that it is gone before the next
    // opens. The first is moved and closed, the second must open where the first was and is then
    // maximized, and the third must open maximized.
    void placementPersistsBetweenRuns()
    {
        auto job = MakeJob(1);
        const QRect chosen(40, 30, 520, 380);
        {
            TPrintPreviewForm form;
            Fill(form, *job);
            WhenModal([chosen](QWidget *modal) {
                modal->setGeometry(chosen);
                // The delay lets the new geometry take effect before Escape closes the window.
                QTimer::singleShot(20, modal, [modal] { QTest::keyClick(modal, Qt::Key_Escape); });
            });
            form.Execute();
        }
        {
            TPrintPreviewForm form;
            Fill(form, *job);
            QRect reopened;
            WhenModal([&reopened](QWidget *modal) {
                // Read before maximizing, since the geometry would otherwise be that of the
                // maximized window.
                reopened = modal->geometry();
                modal->showMaximized();
                QTimer::singleShot(20, modal, [modal] { QTest::keyClick(modal, Qt::Key_Escape); });
            });
            form.Execute();
            QCOMPARE(reopened, chosen);
        }
        {
            TPrintPreviewForm form;
            Fill(form, *job);
            bool maximized = false;
            WhenModal([&maximized](QWidget *modal) {
                maximized = modal->isMaximized();
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            form.Execute();
            QVERIFY(maximized);
        }
    }

private:
    // Lives as long as the test object, so one configuration folder serves all tests; it is
    // deleted with the object.
    QTemporaryDir FStore;
};

// Supplies main() with an application object and runs the private slots. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
