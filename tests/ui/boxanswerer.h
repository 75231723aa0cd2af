#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

/// Answers the message boxes a test provokes. Question boxes take the queued answers in order;
/// error boxes are acknowledged. Every box's text is recorded, and a question without a queued
/// answer is cancelled and counted as unexpected.
class TBoxAnswerer : public QObject
{
public:
    TBoxAnswerer()
    {
        connect(&FTimer, &QTimer::timeout, this, &TBoxAnswerer::Poll);
        FTimer.start(5);
    }

    void Answer(QMessageBox::StandardButton Button) { FAnswers.enqueue(Button); }
    int Pending() const { return static_cast<int>(FAnswers.size()); }

    QStringList Questions;
    QStringList Errors;
    int Unexpected = 0;

private:
    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == FHandled || !box->isVisible())
            return;
        FHandled = box;
        if (box->icon() == QMessageBox::Critical || box->icon() == QMessageBox::Warning) {
            Errors << box->text();
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            return;
        }
        Questions << box->text();
        QAbstractButton *button = nullptr;
        if (!FAnswers.isEmpty())
            button = box->button(FAnswers.dequeue());
        else
            ++Unexpected;
        if (button)
            button->click();
        else
            box->reject();
    }

    QTimer FTimer;
    QQueue<QMessageBox::StandardButton> FAnswers;
    QPointer<QMessageBox> FHandled;
};

/// Runs Action on the next modal window named Name, once it shows.
inline void WhenModal(const QString &Name, std::function<void(QWidget *)> Action)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, Name, Action] {
        QWidget *window = QApplication::activeModalWidget();
        if (window && window->objectName() == Name && window->isVisible()) {
            timer->stop();
            timer->deleteLater();
            Action(window);
        }
    });
    timer->start();
}
