/*
 * Asks before a smaller count of modes or measuring points drops entries that hold data. Both
 * public functions collect the numbers of the filled entries from NewCount on and pass them to one
 * shared question, which answers true without a box when nothing was collected.
 */
#include "discardquestion.h"

#include "appinfo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

/// The question about the entries (numbered from 1) that hold data: One names a single entry,
/// Several a list of them ("模式 3 的数据…", "模式 2、3 的数据…").
bool Ask(QWidget *Parent, const QString &One, const QString &Several,
         const std::vector<int> &Numbers)
{
    if (Numbers.empty())
        return true;
    QStringList parts;
    for (int n : Numbers)
        parts << QString::number(n);
    const QString separator =
        QCoreApplication::translate("DiscardQuestion", "、", "list of numbers");
    // With the untranslated separator, entry 3 alone picks One and inserts "3", while entries 2
    // and 3 pick Several and insert "2、3".
    const QString text = (Numbers.size() == 1 ? One : Several).arg(parts.join(separator));
    return QMessageBox::question(Parent, ProgramTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool HasData(const TModeInfo &Mode)
{
    // A single filled wind speed is enough. A level or power of 0 counts as entered, because only
    // EmptyValue marks an empty cell.
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        if (Mode.Lw[v] != EmptyValue || Mode.Power[v] != static_cast<std::int32_t>(EmptyValue))
            return true;
    return false;
}

bool HasData(const TLaEQSample &Sample)
{
    // The distance is empty at 0, the two levels at EmptyValue.
    return Sample.LAeq != EmptyValue || Sample.BGLAeq != EmptyValue || Sample.Distance != 0.0;
}

template <typename List> std::vector<int> EntriesWithData(const List &Entries, int NewCount)
{
    std::vector<int> numbers;
    // NewCount is also the index of the first dropped entry: going from 4 entries to 2 checks
    // indexes 2 and 3, reported as 3 and 4.
    for (std::size_t i = static_cast<std::size_t>(std::max(NewCount, 0)); i < Entries.size(); ++i)
        if (HasData(Entries[i]))
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

} // namespace

bool AskDiscardModes(QWidget *Parent, const TModeInformationList &Modes, int NewCount)
{
    return Ask(Parent,
               QCoreApplication::translate("DiscardQuestion", "模式 %1 的数据将被删除。要继续吗?",
                                           "one mode"),
               QCoreApplication::translate("DiscardQuestion", "模式 %1 的数据将被删除。要继续吗?",
                                           "several modes"),
               EntriesWithData(Modes, NewCount));
}

bool AskDiscardPoints(QWidget *Parent, const TDeltaLList &Samples, int NewCount)
{
    return Ask(Parent,
               QCoreApplication::translate("DiscardQuestion", "点 %1 的数据将被删除。要继续吗?",
                                           "one point"),
               QCoreApplication::translate("DiscardQuestion", "点 %1 的数据将被删除。要继续吗?",
                                           "several points"),
               EntriesWithData(Samples, NewCount));
}
