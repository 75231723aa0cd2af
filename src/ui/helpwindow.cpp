/*
 * Shows an HTML manual beside a contents tree and a search box, keeping the three in step. Loading
 * a manual reads its level 2 and 3 headings into FSections, in document order, each entry pointing
 * to its own tree item. Nearly everything else rests on that list: SectionAt maps a text position
 * to a section, which lets scrolling select the matching entry and lets a search hide the entries
 * without a hit. Jumps from the tree or by anchor also move the text cursor, and the next search
 * step starts from there.
 */
#include "helpwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// The usual width of the side panel (search and contents).
constexpr int SideWidth = 260;

/// The first anchor name inside Block (the id of a heading).
QString AnchorOfBlock(const QTextBlock &Block)
{
    // A heading's id is held in the character format of its text, not in the block, so the
    // fragments are looked through in turn. A heading without an id gives an empty string.
    for (auto it = Block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return {};
}

/// Screen readers meet the help window as a window, as they meet the main window and the
/// dialogs; a plain widget would be an unnamed filler to them.
QAccessibleInterface *HelpWindowAccessible(const QString &ClassName, QObject *Object)
{
    // Qt offers a factory many classes, so the name is compared first. The widget check makes the
    // static_cast valid, and null leaves the object to other factories.
    if (ClassName == QLatin1String(THelpWindow::staticMetaObject.className()) &&
        Object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::Window);
    return nullptr;
}

// For example, ":/help/manual.html" becomes "qrc:/help/manual.html".
QUrl UrlOfFile(const QString &FileName)
{
    // Resources (":/...") are reached through the qrc scheme, so that the manual's relative links
    // and pictures resolve beside it.
    if (FileName.startsWith(QLatin1Char(':')))
        return QUrl(QStringLiteral("qrc") + FileName);
    // The path is made absolute first, since a file URL built from a relative path would itself be
    // relative.
    return QUrl::fromLocalFile(QFileInfo(FileName).absoluteFilePath());
}

} // namespace

THelpWindow::THelpWindow(QWidget *Parent) : QWidget(Parent, Qt::Window)
{
    // The static initialiser runs once per process, so further help windows do not install the
    // factory again. The comma expression supplies a value because installFactory returns none.
    static const bool accessible = (QAccessible::installFactory(HelpWindowAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Corvane 帮助"));
    // Closing, by Escape too, destroys the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // A help window left open does not keep the program running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(960, 680);

    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);

    auto *searchLabel = new QLabel(tr("搜索(&S):"));
    FSearch = new QLineEdit;
    FSearch->setObjectName(QStringLiteral("HelpSearch"));
    FSearch->setAccessibleName(tr("搜索用户手册"));
    FSearch->setPlaceholderText(tr("输入要查找的文字，回车查找下一处"));
    FSearch->setClearButtonEnabled(true);
    searchLabel->setBuddy(FSearch);
    FSearchResult = new QLabel;
    FSearchResult->setObjectName(QStringLiteral("HelpSearchResult"));
    FSearchResult->setAccessibleName(tr("搜索结果"));

    auto *contentsLabel = new QLabel(tr("目录(&C):"));
    FContents = new QTreeWidget;
    FContents->setObjectName(QStringLiteral("HelpContents"));
    FContents->setAccessibleName(tr("目录"));
    FContents->setHeaderHidden(true);
    FContents->setColumnCount(1);
    contentsLabel->setBuddy(FContents);

    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(FSearch);
    sideLayout->addWidget(FSearchResult);
    sideLayout->addWidget(contentsLabel);
    sideLayout->addWidget(FContents, 1);

    FBrowser = new QTextBrowser;
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setAccessibleName(tr("用户手册"));
    FBrowser->setOpenExternalLinks(true);

    FSplitter = new QSplitter(Qt::Horizontal);
    FSplitter->addWidget(side);
    FSplitter->addWidget(FBrowser);
    // Only the manual has a stretch factor, so it takes the extra width when the window grows.
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({SideWidth, 700});
    FSplitter->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(FSplitter);

    setTabOrder(FSearch, FContents);
    setTabOrder(FContents, FBrowser);

    connect(FSearch, &QLineEdit::textChanged, this, &THelpWindow::Search);
    connect(FSearch, &QLineEdit::returnPressed, this, &THelpWindow::FindNext);
    // Activation covers the keyboard and clicking covers the mouse. Where one click raises both
    // signals, the second call goes to the same section again.
    connect(FContents, &QTreeWidget::itemActivated, this, &THelpWindow::ContentsChosen);
    connect(FContents, &QTreeWidget::itemClicked, this, &THelpWindow::ContentsChosen);
    connect(FBrowser->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &THelpWindow::FollowView);

    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        FSearch->setFocus(Qt::ShortcutFocusReason);
        FSearch->selectAll();
    });
    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

bool THelpWindow::LoadManual(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile())
        return false;
    FFile = FileName;
    FBrowser->setSource(UrlOfFile(FileName));
    if (FBrowser->document()->isEmpty())
        return false;
    // The contents must be built before the width is fitted, because the fitting measures the
    // titles in FSections.
    BuildContents();
    FitContentsWidth();
    return true;
}

void THelpWindow::FitContentsWidth()
{
    // The side panel widens for section titles longer than its usual width (English ones run
    // longer than Chinese ones), but leaves at least half the window to the manual itself.
    const QFontMetrics metrics(FContents->font());
    int titles = 0;
    for (const TSection &section : FSections) {
        // One indentation for the branch marks, one more for a subsection.
        const int depth = section.Item->parent() ? 2 : 1;
        titles = std::max(titles, depth * FContents->indentation() +
                                      metrics.horizontalAdvance(section.Title));
    }
    // The margins round an entry's text, the tree's frame and its scroll bar.
    const int needed = titles + 2 * metrics.averageCharWidth() + 2 * FContents->frameWidth() +
                       FContents->verticalScrollBar()->sizeHint().width();
    // In a window 960 wide, a need of 600 is cut to 480, and a need of 200 is raised to SideWidth,
    // 260. The lower bound is applied last, so it wins in a narrow window.
    const int side = std::max(SideWidth, std::min(needed, width() / 2));
    const QList<int> sizes = FSplitter->sizes();
    // The panel is only ever widened here, and the sum of both sizes is kept: 260 and 690 with a
    // side of 300 become 300 and 650. The manual's share never falls below 1.
    if (sizes.size() == 2 && sizes[0] < side)
        FSplitter->setSizes({side, std::max(sizes[0] + sizes[1] - side, 1)});
}

void THelpWindow::BuildContents()
{
    // Clearing the tree deletes the items that FSections points to, so both must be emptied
    // together.
    FContents->clear();
    FSections.clear();
    QTreeWidgetItem *chapter = nullptr;
    const QTextDocument *document = FBrowser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Ordinary text has level 0 and is skipped, as is a level 1 title.
        if (level < 2 || level > 3)
            continue;
        TSection section;
        section.Anchor = AnchorOfBlock(block);
        section.Title = block.text().simplified();
        section.Level = level;
        section.Start = block.position();
        // A level 3 heading that comes before any level 2 heading becomes a top entry itself, and
        // following level 3 headings are placed under it.
        if (level == 2 || !chapter) {
            chapter = new QTreeWidgetItem(FContents, {section.Title});
            section.Item = chapter;
        } else {
            section.Item = new QTreeWidgetItem(chapter, {section.Title});
        }
        section.Item->setData(0, Qt::UserRole, section.Anchor);
        FSections.push_back(section);
    }
    // A section runs to the next heading; a chapter's own text is the part before its first
    // subsection.
    for (std::size_t i = 0; i < FSections.size(); ++i)
        FSections[i].End =
            i + 1 < FSections.size() ? FSections[i + 1].Start : document->characterCount();
    FContents->expandAll();
}

QStringList THelpWindow::Anchors() const
{
    QStringList anchors;
    for (const TSection &section : FSections)
        anchors << section.Anchor;
    return anchors;
}

void THelpWindow::ShowSection(const QString &Anchor)
{
    // Headings without an id have an empty anchor, so an empty request must not be compared with
    // them. With duplicate anchors the first section wins.
    for (const TSection &section : FSections)
        if (!Anchor.isEmpty() && section.Anchor == Anchor) {
            ScrollToSection(section);
            return;
        }
    FBrowser->verticalScrollBar()->setValue(0);
    FBrowser->moveCursor(QTextCursor::Start);
    // Called directly because the scroll bar emits nothing when it already stands at 0.
    FollowView();
}

void THelpWindow::ScrollToSection(const TSection &Section)
{
    FBrowser->scrollToAnchor(Section.Anchor);
    // The cursor moves to the heading as well, so that FindNext goes on from this section.
    QTextCursor cursor(FBrowser->document());
    cursor.setPosition(Section.Start);
    FBrowser->setTextCursor(cursor);
    FollowView();
}

void THelpWindow::ContentsChosen(QTreeWidgetItem *Item)
{
    for (const TSection &section : FSections)
        if (section.Item == Item) {
            ScrollToSection(section);
            return;
        }
}

// Returns the last section starting at or before Position, relying on ascending starts. With
// starts 10, 50 and 90, position 60 gives the second and position 5 gives null. The pointer refers
// into FSections and is valid only until the contents are rebuilt.
const THelpWindow::TSection *THelpWindow::SectionAt(int Position) const
{
    const TSection *found = nullptr;
    for (const TSection &section : FSections) {
        if (section.Start > Position)
            break;
        found = &section;
    }
    return found;
}

QString THelpWindow::VisibleSection() const
{
    // The point is in viewport coordinates, just inside the top left corner.
    const QTextCursor top = FBrowser->cursorForPosition(QPoint(4, 4));
    const TSection *section = SectionAt(top.position());
    return section ? section->Anchor : QString();
}

void THelpWindow::FollowView()
{
    const TSection *section = SectionAt(FBrowser->cursorForPosition(QPoint(4, 4)).position());
    // Above the first heading there is no section, and the current entry stays as it is.
    if (!section || FContents->currentItem() == section->Item)
        return;
    // The entry is set by code here, so the tree's signals are held back.
    const QSignalBlocker blocker(FContents);
    FContents->setCurrentItem(section->Item);
}

void THelpWindow::Search(const QString &Text)
{
    const QString term = Text.trimmed();
    QList<QTextEdit::ExtraSelection> marks;
    std::vector<bool> hit(FSections.size(), false);
    if (!term.isEmpty()) {
        QTextCharFormat mark;
        mark.setBackground(QColor(255, 230, 120));
        QTextCursor found(FBrowser->document());
        // Each search starts behind the previous hit's selection, so hits do not overlap: "aa" is
        // found twice in "aaaa". A null cursor ends the loop.
        while (!(found = FBrowser->document()->find(term, found)).isNull()) {
            marks.append({found, mark});
            // A hit before the first heading is marked and counted but belongs to no section.
            if (const TSection *section = SectionAt(found.selectionStart()))
                hit[static_cast<std::size_t>(section - FSections.data())] = true;
        }
    }
    FBrowser->setExtraSelections(marks);

    // A chapter stays in the contents when it or one of its sections holds the text.
    for (std::size_t i = 0; i < FSections.size(); ++i)
        FSections[i].Item->setHidden(!term.isEmpty() && !hit[i]);
    // This must follow the loop above, which hides a chapter without a hit of its own even if a
    // subsection has one.
    for (std::size_t i = 0; i < FSections.size(); ++i)
        if (hit[i] && FSections[i].Item->parent())
            FSections[i].Item->parent()->setHidden(false);

    if (term.isEmpty())
        FSearchResult->clear();
    else if (marks.isEmpty())
        FSearchResult->setText(tr("未找到“%1”").arg(term));
    else
        FSearchResult->setText(tr("找到 %1 处").arg(marks.size()));
}

void THelpWindow::FindNext()
{
    const QString term = FSearch->text().trimmed();
    if (term.isEmpty())
        return;
    QTextDocument *document = FBrowser->document();
    // The search starts after the current selection, which is the previous hit, so repeated Enter
    // steps forward.
    QTextCursor found = document->find(term, FBrowser->textCursor());
    if (found.isNull())
        found = document->find(term, QTextCursor(document)); // wrap round to the start
    if (found.isNull())
        return;
    FBrowser->setTextCursor(found);
    // The place found stands a third down the view, with the text that leads to it above.
    QScrollBar *bar = FBrowser->verticalScrollBar();
    // The cursor's top is relative to the viewport: at 500 in a view 600 high, the bar moves on by
    // 500 - 200 = 300. The bar limits the value to its range near either end.
    bar->setValue(bar->value() + FBrowser->cursorRect().top() - FBrowser->viewport()->height() / 3);
    FollowView();
}
