#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QSplitter;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

/// The program's help window: the user manual (one HTML file) with its table of contents, built
/// from the manual's headings, and a search box that narrows the contents to the sections holding
/// the searched text and marks every place it occurs.
class THelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit THelpWindow(QWidget *Parent = nullptr);

    /// Loads the manual; false when the file cannot be read.
    bool LoadManual(const QString &FileName);
    QString ManualFile() const { return FFile; }

    /// Scrolls the manual to the section with this anchor; an empty or unknown anchor shows the
    /// start.
    void ShowSection(const QString &Anchor);
    /// The anchor of the section at the top of the view.
    QString VisibleSection() const;
    /// Every section's anchor, in the manual's order.
    QStringList Anchors() const;

    QTextBrowser *Browser() const { return FBrowser; }
    QTreeWidget *Contents() const { return FContents; }
    QLineEdit *SearchEdit() const { return FSearch; }
    QLabel *SearchResult() const { return FSearchResult; }

private:
    struct TSection
    {
        QString Anchor;
        QString Title;
        int Level = 0;
        int Start = 0;
        int End = 0;
        QTreeWidgetItem *Item = nullptr;
    };

    void BuildContents();
    /// Widens the side panel so that the contents' titles fit.
    void FitContentsWidth();
    void ContentsChosen(QTreeWidgetItem *Item);
    void ScrollToSection(const TSection &Section);
    void Search(const QString &Text);
    void FindNext();
    /// Marks the contents entry of the section at the top of the view.
    void FollowView();
    const TSection *SectionAt(int Position) const;

    QString FFile;
    std::vector<TSection> FSections;
    QSplitter *FSplitter = nullptr;
    QTextBrowser *FBrowser = nullptr;
    QTreeWidget *FContents = nullptr;
    QLineEdit *FSearch = nullptr;
    QLabel *FSearchResult = nullptr;
};
