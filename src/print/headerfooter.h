#pragma once

#include "printtypes.h"

#include <QFont>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QPaintDevice;

/// One header or footer block: lines of text in one font, optionally with a rule.
class TBlock
{
public:
    /// A block of no lines in "Courier New" 11 pt, without rule, solid rule style.
    explicit TBlock(int ALineSpace);

    QStringList &Text() { return FText; }
    const QStringList &Text() const { return FText; }
    /// Whether a rule is drawn with the block: below a header block, above a footer block.
    bool Line() const { return FLine; }
    void SetLine(bool Value) { FLine = Value; }
    QFont &Font() { return FFont; }
    const QFont &Font() const { return FFont; }
    Qt::PenStyle LineStyle() const { return FLineStyle; }
    void SetLineStyle(Qt::PenStyle Value) { FLineStyle = Value; }

    /// Lines x text height of the block's font on ACanvas, plus LineSpace when Line is set and
    /// LineSpace >= 0.
    int GetHeight(const QPaintDevice &ACanvas) const;

private:
    QStringList FText;
    bool FLine = false;
    int FLineSpace;
    QFont FFont;
    Qt::PenStyle FLineStyle = Qt::SolidLine;
};

/// An owning list of blocks that all get the same line space.
class TBlockList
{
public:
    /// A list of ABlockCount blocks created with ALineSpace.
    TBlockList(int ALineSpace, int ABlockCount);

    /// Appends a block and returns it.
    TBlock &NewBlock();
    int Count() const { return static_cast<int>(FList.size()); }
    /// The block at AIndex, or nullptr outside 0..Count-1.
    TBlock *GetBlock(int AIndex) const;
    void ForallBlock(const TBlockProc &AProc);
    void ForallBlockReverse(const TBlockProc &AProc);
    /// The sum of the blocks' heights (0 for no blocks).
    int GetHeight(const QPaintDevice &ACanvas) const;

private:
    std::vector<std::unique_ptr<TBlock>> FList;
    int FLineSpace;
};

/// The header and footer of a print job. Header blocks are drawn top down from the top margin;
/// footer blocks are drawn from the bottom limit downward, the first block last (lowest).
/// The properties act on the first block of each list.
class THeaderFooter
{
public:
    THeaderFooter();

    QFont &HeaderFont();
    /// Reading the footer font first copies the header font into it.
    QFont &FooterFont();
    QStringList &Header() { return Block(0).Text(); }
    QStringList &Footer() { return Block(1).Text(); }
    void SetHeaderLine(bool Value) { Block(0).SetLine(Value); }
    void SetFooterLine(bool Value) { Block(1).SetLine(Value); }

    int GetHeaderHeight(const QPaintDevice &ACanvas) const;
    int GetFooterHeight(const QPaintDevice &ACanvas) const;
    /// Header blocks first to last.
    void ForallHeader(const TBlockProc &AProc);
    /// Footer blocks last to first.
    void ForallFooter(const TBlockProc &AProc);

private:
    TBlock &Block(int AIndex) const { return *FBlockList[AIndex]->GetBlock(0); }

    std::array<std::unique_ptr<TBlockList>, 2> FBlockList;
};
