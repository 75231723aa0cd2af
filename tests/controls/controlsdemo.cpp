// Shows each validating control, the grid with its cell editors and the styling classes.
#include "quorcombobox.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "styling.h"
#include "validateedit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Labels carry their edit as buddy: the label text names the edit and Alt+key reaches it.
template <typename Edit> Edit *AddRow(QFormLayout *form, const QString &label, Edit *edit)
{
    auto *caption = new QLabel(label);
    caption->setBuddy(edit);
    // The mnemonic mark is dropped, so "名称(&N)" gives the accessible name "名称(N)".
    edit->setAccessibleName(QString(label).remove(QLatin1Char('&')));
    form->addRow(caption, edit);
    // The edit comes back in its own type, so the caller can go on with setters of that class,
    // such as SetMustBeFilled.
    return edit;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object has to exist before the first widget is built, and it outlives the
    // window declared after it.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"screenshot", "Write a picture of the window and quit.", "file"});
    parser.process(app);

    QWidget window;
    window.setWindowTitle("Corvane 控件演示");
    auto *outer = new QVBoxLayout(&window);

    auto *bar = new TQuorToolBar("工具栏");
    bar->addAction("新建")->setToolTip("建立新的数据库");
    bar->addAction("打开")->setToolTip("打开目前的数据库");
    bar->addAction("保存")->setToolTip("保存当前的数据库");
    bar->addSeparator();
    bar->addAction("删除项目");
    outer->addWidget(bar);

    // Nested in outer before it is filled, so the groups added to it further down become children
    // of the window and are freed with it.
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);

    auto *general = new TQuorGroupBox("一般");
    auto *form = new QFormLayout(general);
    auto *name = AddRow(form, "名称(&N)", new TQuorStringEdit);
    name->SetMustBeFilled(true);
    name->SetValue("风力发电机 V90");
    auto *cutIn = AddRow(form, "切入速度 [m/s]", new TQuorIntegerEdit);
    cutIn->SetMinValue(0);
    cutIn->SetMaxValue(50);
    cutIn->SetValue(4);
    auto *hub = AddRow(form, "轮毂高度 [米]", new TQuorDoubleEdit);
    hub->SetMinValue(0);
    hub->SetMaxValue(200);
    hub->SetValue(80);
    auto *level = AddRow(form, "声级 [dB(A)]", new TQuorDoubleEdit);
    level->SetEmptyString("--");
    // The empty value lies outside the range 0 to 200, so it cannot be mistaken for a real level.
    // The edit starts out with it.
    level->SetEmptyValue(-200);
    level->SetMinValue(0);
    level->SetMaxValue(200);
    level->SetNumberOfDecimals(1);
    level->SetValue(-200);
    auto *r0 = AddRow(form, "R0 [米]", new TQuorDoubleEdit);
    r0->SetEmptyString("--");
    r0->SetMaxValue(99999);
    r0->SetValue(125);
    r0->SetReadOnly(true);
    auto *weighting = AddRow(form, "计权(&W)", new TQuorComboBox);
    weighting->addItems({"A计权", "线性 (Linear)"});
    auto *notes = AddRow(form, "备注", new TQuorMemo);
    notes->SetLines({"测量于二〇二四年。", "背景噪声已修正。"});
    notes->setMaximumHeight(60);
    columns->addWidget(general);

    auto *right = new QVBoxLayout;
    auto *view = new TQuorRadioGroup("视图");
    view->SetItems({"Lw", "功率", "模式 0"});
    view->SetItemIndex(0);
    right->addWidget(view);
    auto *ok = new QPushButton("确定(&O)");
    ok->setAccessibleName("确定");
    right->addWidget(ok);
    right->addStretch();
    columns->addLayout(right);

    // The reference spectrum: a title column and one editable row of levels.
    auto *spectrumLabel = new QLabel("参考频谱(&S)");
    outer->addWidget(spectrumLabel);
    auto *spectrum = new TQuorGrid;
    spectrumLabel->setBuddy(spectrum);
    spectrum->setAccessibleName("参考频谱");
    auto *bandEditor = new TQuorGridDoubleEdit(spectrum);
    bandEditor->SetEmptyString("--");
    bandEditor->SetEmptyValue(-200);
    // Unlike in the level edit above, the range here begins at the empty value itself, so the -200
    // written to one of the bands below is within the bounds.
    bandEditor->SetMinValue(-200);
    bandEditor->SetMaxValue(200);
    bandEditor->SetNumberOfDecimals(2);
    spectrum->SetColCount(10);
    spectrum->SetRowCount(3);
    spectrum->SetDefaultColWidth(56);
    spectrum->SetColWidth(0, 110);
    spectrum->SetEditing(true);
    // The same editor is handed out whatever the cell, so its range and decimals hold for the
    // whole grid. The pointer is captured by value because the callback is called later.
    spectrum->SetOnGetEditorType([bandEditor](int, int) { return bandEditor; });
    // The arguments are column, then row. Row 1 holds the levels; the frequencies in row 0 and the
    // measured values in row 2 cannot be edited.
    spectrum->SetOnCanEditCell([](int, int r) { return r == 1; });
    spectrum->SetCells(0, 0, "频率 [Hz]");
    spectrum->SetCells(0, 1, "值 [dB(A)]");
    spectrum->SetCells(0, 2, "测量 [dB]");
    const double centres[] = {31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000};
    // Column 0 is taken by the titles, so column c belongs to centres[c - 1] and the nine bands
    // fill columns 1 to 9.
    for (int c = 1; c <= 9; ++c) {
        spectrum->SetCells(c, 0, QString::number(centres[c - 1]));
        // Column 4, the 250 Hz band, gets the empty value. The others rise by 1.25 per band, from
        // 81.25 in column 1 to 91.25 in column 9.
        spectrum->SetFloats(c, 1, c == 4 ? -200 : 80 + c * 1.25);
        spectrum->SetFloats(c, 2, 70 + c);
    }
    // Written after the loop, which would otherwise overwrite it. Column 5 is the 500 Hz band, and
    // 300 exceeds the editor's maximum of 200.
    spectrum->SetCells(5, 1, "300"); // shows the red invalid cell
    spectrum->setFixedHeight(3 * (spectrum->DefaultRowHeight() + 2));
    outer->addWidget(spectrum);

    // The item list: read-only, whole rows.
    auto *listLabel = new QLabel("项目(&L)");
    outer->addWidget(listLabel);
    auto *list = new TQuorGrid;
    listLabel->setBuddy(list);
    list->setAccessibleName("项目");
    // Without a fixed column, column 0 holds data: the item's name.
    list->SetFixedCols(0);
    list->SetColCount(5);
    list->SetRowCount(4);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The alignment is passed by reference, so columns 0 to 2 keep what the grid put there. Height
    // and level, in columns 3 and 4, are numbers and go to the right.
    list->SetOnGetAlignment([](int c, int, Qt::Alignment &a) {
        if (c >= 3)
            a = Qt::AlignRight | Qt::AlignVCenter;
    });
    const QStringList headers = {"名称", "制造商", "类型", "高度 [米]", "Lw最大[dB(A)]"};
    const QStringList rows[] = {{"样机一号", "金风科技", "产品信息", "80", "104.9"},
                                {"复制样机一号", "远景能源", "测量", "100", "--"},
                                {"海上机组", "明阳智能", "产品信息", "120", "107.3"}};
    // Row 0 takes the headers, so item r comes from rows[r - 1] and the four grid rows hold three
    // items.
    for (int c = 0; c < 5; ++c) {
        list->SetCells(c, 0, headers[c]);
        for (int r = 1; r <= 3; ++r)
            list->SetCells(c, r, rows[r - 1][c]);
    }
    list->SetCurrentCell(0, 1);
    outer->addWidget(list);

    window.resize(900, 640);
    window.show();
    cutIn->setFocus();
    // The level edit in its error state, as after leaving it with 300.
    level->setText("300");
    // QLineEdit::setText clears the modified flag, so it has to be set again after the text to
    // look like input from the user.
    level->setModified(true);
    level->IsValid();
    level->ShowError();

    const QString shot = parser.value("screenshot");
    if (!shot.isEmpty()) {
        // The delay gives the event loop time to lay out and paint the window before it is
        // grabbed. Capturing by reference works because window, shot and app live in main until
        // exec returns.
        QTimer::singleShot(300, [&] {
            window.grab().save(shot);
            app.quit();
        });
    }
    return app.exec();
}
