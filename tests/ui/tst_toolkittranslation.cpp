// The toolkit's own texts are Chinese under a C locale once the program's start-up has installed
// the translation: the save question's buttons, the file dialog and the edit menu.
#include "boxanswerer.h"
#include "catalogueform.h"
#include "programlanguage.h"
#include "turbineinfo.h"
#include "windowsession.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Installs the toolkit translation once for the whole process and then compares texts supplied by
// Qt with fixed Chinese strings. QtTest runs initTestCase before the other slots, and the three
// tests rely on the translator it leaves installed; they share nothing else. The first test reads
// its texts from a live modal question while the command that raised it is still blocked, whereas
// the other two build a Qt widget and read its labels without showing it.
class TestToolkitTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's test mode redirects the writable standard locations, so that what the program
        // stores there stays apart from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // The test runs under LANG=C: the translation must not depend on the system language.
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        QVERIFY(InstallToolkitTranslation());
        QVERIFY(InstallToolkitTranslation()); // a second call changes nothing
    }

    void theSaveQuestionAnswersInChinese()
    {
        QTemporaryDir dir;
        TCatalogueForm form(dir.path());
        // The added item marks the catalogue as modified, and that is the condition for NewClick
        // to ask about saving.
        form.btnAddFullOctaveClick();
        QVERIFY(CatalogueModified());

        QStringList buttons;
        QTimer poll;
        // NewClick blocks until the question is answered, so the answer comes from a timer firing
        // in the nested event loop. Ticks before the box is visible do nothing.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            for (QMessageBox::StandardButton b :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                buttons << (box->button(b) ? box->button(b)->text() : QString());
            box->button(QMessageBox::Cancel)->click();
        });
        poll.start(5);
        QVERIFY(!form.NewClick()); // cancelled: the catalogue stays
        QCOMPARE(buttons, QStringList({"是(&Y)", "否(&N)", "取消"}));
    }

    void theFileDialogIsChinese()
    {
        QFileDialog dialog(nullptr, QString(), QDir::tempPath());
        // A native dialog would bring the platform's own labels and has no Qt child widgets to
        // look up.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("查找范围："));
        QCOMPARE(dialog.labelText(QFileDialog::FileName), QStringLiteral("文件名称(&N)："));
        QCOMPARE(dialog.labelText(QFileDialog::FileType), QStringLiteral("文件类型："));
        QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("打开(&O)"));
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("取消"));
        auto *detail = dialog.findChild<QWidget *>(QStringLiteral("detailModeButton"));
        QVERIFY(detail);
        QCOMPARE(detail->toolTip(), QStringLiteral("详情视图"));
    }

    void theEditMenuIsChinese()
    {
        QLineEdit edit(QStringLiteral("文字"));
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        // An action's text may carry its shortcut after a tab; the part before the tab is
        // compared.
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(texts, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)",
                                     "删除", "全选"}));
    }
};

QTEST_MAIN(TestToolkitTranslation)
#include "tst_toolkittranslation.moc"
