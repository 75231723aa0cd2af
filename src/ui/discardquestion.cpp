#include "discardquestion.h"

#include "appinfo.h"

#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

/// "模式 3" or "模式 2、3": the word and the numbers (from 1) of the entries that hold data.
QString Entries(const QString &Word, const std::vector<int> &Numbers)
{
    if (Numbers.size() == 1)
        return QStringLiteral("%1 %2").arg(Word).arg(Numbers.front());
    QStringList parts;
    for (int n : Numbers)
        parts << QString::number(n);
    return QStringLiteral("%1 %2").arg(Word, parts.join(QStringLiteral("、")));
}

bool Ask(QWidget *Parent, const QString &Word, const std::vector<int> &Numbers)
{
    if (Numbers.empty())
        return true;
    const QString text = QStringLiteral("%1 的数据将被删除。要继续吗?").arg(Entries(Word, Numbers));
    return QMessageBox::question(Parent, ProgramTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool HasData(const TModeInfo &Mode)
{
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        if (Mode.Lw[v] != EmptyValue || Mode.Power[v] != static_cast<std::int32_t>(EmptyValue))
            return true;
    return false;
}

bool HasData(const TLaEQSample &Sample)
{
    return Sample.LAeq != EmptyValue || Sample.BGLAeq != EmptyValue || Sample.Distance != 0.0;
}

template <typename List> std::vector<int> EntriesWithData(const List &Entries, int NewCount)
{
    std::vector<int> numbers;
    for (std::size_t i = static_cast<std::size_t>(std::max(NewCount, 0)); i < Entries.size(); ++i)
        if (HasData(Entries[i]))
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

} // namespace

bool AskDiscardModes(QWidget *Parent, const TModeInformationList &Modes, int NewCount)
{
    return Ask(Parent, QStringLiteral("模式"), EntriesWithData(Modes, NewCount));
}

bool AskDiscardPoints(QWidget *Parent, const TDeltaLList &Samples, int NewCount)
{
    return Ask(Parent, QStringLiteral("点"), EntriesWithData(Samples, NewCount));
}
