/*
 * Checks that RunGuarded turns whatever its work throws into a message and returns false, and
 * returns true without a message when the work finishes. Two tests collect the messages through a
 * callback. The last one uses the overload that takes an owner widget and opens a real modal box,
 * which a timer has to read and close while the call is still waiting.
 */
#include "errorguard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <new>
#include <stdexcept>

class TErrorGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void aFailureIsShownInWordsAndGoesNoFurther_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("message") << 0 << QStringLiteral("无法写入文件“a.cv”：磁盘已满");
        QTest::newRow("allocation") << 1 << QStringLiteral("内存不足，无法完成此操作。");
        QTest::newRow("no exception") << 2 << QStringLiteral("发生未知错误");
    }

    void aFailureIsShownInWordsAndGoesNoFurther()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QStringList messages;
        const bool finished = RunGuarded(
            [&] {
                if (kind == 0)
                    throw std::runtime_error("无法写入文件“a.cv”：磁盘已满");
                if (kind == 1)
                    throw std::bad_alloc();
                // An int is not derived from std::exception, so it carries no text and has to end
                // in the general message.
                throw 42;
            },
            [&](const QString &Message) { messages << Message; });
        QVERIFY(!finished);
        QCOMPARE(messages, QStringList{shown});
    }

    void workThatFinishesShowsNothing()
    {
        int shown = 0;
        int ran = 0;
        QVERIFY(RunGuarded([&] { ++ran; }, [&](const QString &) { ++shown; }));
        QCOMPARE(ran, 1);
        QCOMPARE(shown, 0);
    }

    void theBoxIsAnErrorOverItsOwner()
    {
        QWidget owner;
        owner.show();
        QPointer<QMessageBox> seen;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Skips ticks without a message box, and further ticks for a box already handled.
            if (!box || box == seen)
                return;
            seen = box;
            // Copied before accept, since the box may be gone once RunGuarded returns.
            text = box->text();
            icon = box->icon();
            parent = box->parentWidget();
            box->accept();
        });
        // Started beforehand: the call below blocks in the box's own event loop, where the timer
        // still fires.
        poll.start(10);
        QVERIFY(!RunGuarded(&owner, [] { throw std::bad_alloc(); }));
        QCOMPARE(text, QStringLiteral("内存不足，无法完成此操作。"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(parent, &owner);
    }
};

QTEST_MAIN(TErrorGuardTest)
#include "tst_errorguard.moc"
