/*
 * Holds the text blocks of a page's header and footer, measures their heights for a given paint
 * device and visits them in drawing order. List 0 is the header and list 1 the footer; both start
 * with one block, which the accessors for font, text and rule rely on.
 */
#include "headerfooter.h"

#include "printfont.h"

#include <QFontMetrics>

TBlock::TBlock(int ALineSpace) : FLineSpace(ALineSpace), FFont(MakeFont("Courier New", 11)) {}

int TBlock::GetHeight(const QPaintDevice &ACanvas) const
{
    const QFontMetrics fm(PrintFont(FFont), &ACanvas);
    // Three lines of height 15 with a rule and a line space of 4 give 3 * 15 + 4 = 49; a block
    // without text but with a rule still takes the 4.
    int height = static_cast<int>(FText.size()) * fm.height();
    if (FLine && FLineSpace >= 0)
        height += FLineSpace;
    return height;
}

TBlockList::TBlockList(int ALineSpace, int ABlockCount) : FLineSpace(ALineSpace)
{
    for (int i = 0; i < ABlockCount; ++i)
        NewBlock();
}

TBlock &TBlockList::NewBlock()
{
    // Blocks live on the heap, so references handed out earlier stay valid when the vector grows.
    FList.push_back(std::make_unique<TBlock>(FLineSpace));
    return *FList.back();
}

TBlock *TBlockList::GetBlock(int AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        return nullptr;
    return FList[static_cast<std::size_t>(AIndex)].get();
}

void TBlockList::ForallBlock(const TBlockProc &AProc)
{
    for (auto &block : FList)
        AProc(*block);
}

void TBlockList::ForallBlockReverse(const TBlockProc &AProc)
{
    for (auto it = FList.rbegin(); it != FList.rend(); ++it)
        AProc(**it);
}

int TBlockList::GetHeight(const QPaintDevice &ACanvas) const
{
    int height = 0;
    for (const auto &block : FList)
        height += block->GetHeight(ACanvas);
    return height;
}

THeaderFooter::THeaderFooter()
{
    FBlockList[0] = std::make_unique<TBlockList>(4, 1);
    FBlockList[1] = std::make_unique<TBlockList>(12, 1);
}

QFont &THeaderFooter::HeaderFont()
{
    return Block(0).Font();
}

QFont &THeaderFooter::FooterFont()
{
    // Each call overwrites the footer font, so a change made through the returned reference lasts
    // only until the next call.
    Block(1).Font() = Block(0).Font();
    return Block(1).Font();
}

int THeaderFooter::GetHeaderHeight(const QPaintDevice &ACanvas) const
{
    return FBlockList[0]->GetHeight(ACanvas);
}

int THeaderFooter::GetFooterHeight(const QPaintDevice &ACanvas) const
{
    return FBlockList[1]->GetHeight(ACanvas);
}

void THeaderFooter::ForallHeader(const TBlockProc &AProc)
{
    FBlockList[0]->ForallBlock(AProc);
}

void THeaderFooter::ForallFooter(const TBlockProc &AProc)
{
    FBlockList[1]->ForallBlockReverse(AProc);
}
