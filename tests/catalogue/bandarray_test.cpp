// The band levels of a point: sized to the item's bands, with the vector behaviour the records
// and the calculations rely on.
#include "bandarray.h"
#include "catalogue_helpers.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

TEST(BandArray, HoldsExactlyTheValuesOfItsSize)
{
    EXPECT_EQ(sizeof(TBandArray), 16u);
    TBandArray octave(9, -200.0);
    EXPECT_EQ(octave.capacity(), 9u);
    EXPECT_EQ(octave, std::vector<double>(9, -200.0));
    TBandArray third{1, 2, 3};
    third.resize(27, 5);
    EXPECT_EQ(third.capacity(), 27u);
    EXPECT_EQ(third[2], 3.0);
    EXPECT_EQ(third[26], 5.0);
    // Shrinking and growing again within the block keeps it; new values are the given one.
    third.resize(2);
    third.resize(4);
    EXPECT_EQ(third, (std::vector<double>{1, 2, 0, 0}));
    EXPECT_EQ(third.capacity(), 27u);
    third.push_back(7);
    EXPECT_EQ(third.back(), 7.0);
    EXPECT_EQ(std::span<const double>(third).size(), 5u);
    third.assign(3, 4); // integers are a count and a value, not a range
    EXPECT_EQ(third, (std::vector<double>{4, 4, 4}));
}

TEST(BandArray, CopiesOwnTheirValuesAndMovesLeaveAnEmptyArray)
{
    TBandArray a{1, 2, 3};
    TBandArray b = a;
    b[0] = 9;
    EXPECT_EQ(a[0], 1.0);
    EXPECT_EQ(b.capacity(), 3u);
    a = a; // self-assignment keeps the values
    EXPECT_EQ(a, (std::vector<double>{1, 2, 3}));
    const double *values = a.data();
    TBandArray c = std::move(a);
    EXPECT_EQ(c.data(), values);
    EXPECT_TRUE(a.empty()); // NOLINT: a moved-from array is empty and usable
    a = {5, 6};
    EXPECT_EQ(a, (std::vector<double>{5, 6}));
    b = std::move(c);
    EXPECT_EQ(b, (std::vector<double>{1, 2, 3}));
    const std::vector<double> copy = b;
    EXPECT_EQ(copy, (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(b == TBandArray({1, 2}));
}

TEST(BandArray, RefusesMoreValuesThanAPointHasBands)
{
    TBandArray v(27, 1.0);
    EXPECT_THROW(v.push_back(5), std::length_error);
    EXPECT_THROW(v.resize(28), std::length_error);
    EXPECT_THROW(v.assign(28, 0.0), std::length_error);
    EXPECT_THROW(v = std::vector<double>(28, 0.0), std::length_error);
    EXPECT_THROW(v.resize_for_overwrite(28), std::length_error);
    // A refused change leaves the values as they were.
    EXPECT_EQ(v, std::vector<double>(27, 1.0));
}

// A loaded octave item's points hold 9 band values each, a one-third-octave item's 27.
TEST(BandArray, LoadedPointsHoldTheBandsOfTheirItem)
{
    TTurbineDatabase db;
    for (const int bands : {9, 27}) {
        auto item = std::make_unique<TTurbineMeasurementInformation>(bands);
        item->MeasurementList.emplace_back(bands).LwSpectrum[0] = 61;
        item->BackgroundList.emplace_back(bands).LwSpectrum[bands - 1] = 31;
        db.Add(std::move(item));
    }
    TTurbineDatabase loaded;
    ASSERT_TRUE(LoadFromBytes(loaded, SaveToBytes(db), true));
    for (int i = 0; i < 2; ++i) {
        const auto &item =
            dynamic_cast<const TTurbineMeasurementInformation &>(*loaded.GetItems(i));
        const auto bands = static_cast<std::size_t>(item.SpectrumSize());
        const TMeasurement &point = item.MeasurementList.at(0);
        EXPECT_EQ(point.LwSpectrum.capacity(), bands);
        EXPECT_EQ(point.CorrectedLw.capacity(), bands);
        EXPECT_EQ(point.LwSpectrum[0], 61.0);
        const TBackgroundMeasurement &background = item.BackgroundList.at(0);
        EXPECT_EQ(background.LwSpectrum.capacity(), bands);
        EXPECT_EQ(background.LwSpectrum[bands - 1], 31.0);
    }
}

// Points copied or moved out of a loaded item keep their values once the item is gone, and a
// point that grows or loses a neighbour keeps its own values.
TEST(BandArray, PointsTakenFromALoadedItemKeepTheirValues)
{
    TTurbineDatabase db;
    auto source = std::make_unique<TTurbineMeasurementInformation>(9);
    for (int p = 0; p < 3; ++p)
        source->MeasurementList.emplace_back(9).LwSpectrum.assign(9, 60.0 + p);
    db.Add(std::move(source));
    auto loaded = std::make_unique<TTurbineDatabase>();
    ASSERT_TRUE(LoadFromBytes(*loaded, SaveToBytes(db), true));
    auto &item = dynamic_cast<TTurbineMeasurementInformation &>(*loaded->GetItems(0));
    TMeasurementList &points = item.MeasurementList;

    TMeasurement copied = points[0];
    TMeasurement moved = std::move(points[1]);
    EXPECT_NE(copied.LwSpectrum.data(), points[0].LwSpectrum.data());
    points[2].CorrectedLw.push_back(1);
    EXPECT_EQ(points[2].CorrectedLw.size(), 10u);
    EXPECT_EQ(points[2].LwSpectrum, std::vector<double>(9, 62.0));
    points.erase(points.begin());
    EXPECT_EQ(points[1].LwSpectrum, std::vector<double>(9, 62.0));

    loaded.reset();
    EXPECT_EQ(copied.LwSpectrum, std::vector<double>(9, 60.0));
    EXPECT_EQ(moved.LwSpectrum, std::vector<double>(9, 61.0));
}
