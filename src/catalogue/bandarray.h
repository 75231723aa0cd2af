#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

/// The band levels of one point: at most MaxSize doubles in a block of exactly the size in use,
/// so that an octave point holds 9 values and a one-third-octave point 27. It has the part of
/// std::vector's interface that the records use and takes 16 bytes beside its values. Growing past
/// MaxSize throws std::length_error, as std::vector does past its largest size.
///
/// The values are either the array's own heap block or, for the points read from a file, a part
/// of one block that the item keeps for all its points (one allocation instead of one per point).
/// Such an array never frees that part; a copy, a move or a growth takes a block of its own, so
/// that no array ever leaves its item with a view of the item's block.
class TBandArray
{
public:
    static constexpr std::size_t MaxSize = 27;

    using value_type = double;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = double &;
    using const_reference = const double &;
    using pointer = double *;
    using const_pointer = const double *;
    using iterator = double *;
    using const_iterator = const double *;

    TBandArray() : FCapacity(0), FBorrowed(false) {}
    TBandArray(size_type count, double value) : TBandArray()
    {
        if (count > 0)
            assign(count, value);
    }
    TBandArray(std::initializer_list<double> values) : TBandArray()
    {
        assign(values.begin(), values.end());
    }
    TBandArray(const std::vector<double> &values) : TBandArray()
    {
        assign(values.begin(), values.end());
    }
    explicit TBandArray(std::span<const double> values) : TBandArray()
    {
        assign(values.begin(), values.end());
    }
    ~TBandArray()
    {
        if (FData && !FBorrowed)
            delete[] FData;
    }

    TBandArray(const TBandArray &other) : TBandArray() { assign(other.begin(), other.end()); }
    TBandArray(TBandArray &&other) noexcept(false) : TBandArray()
    {
        if (other.FBorrowed)
            assign(other.begin(), other.end());
        else
            Take(other);
    }
    TBandArray &operator=(const TBandArray &other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    TBandArray &operator=(TBandArray &&other) noexcept(false)
    {
        if (this == &other)
            return *this;
        if (other.FBorrowed) {
            assign(other.begin(), other.end());
        } else {
            Release();
            Take(other);
        }
        return *this;
    }
    TBandArray &operator=(const std::vector<double> &values)
    {
        assign(values.begin(), values.end());
        return *this;
    }
    TBandArray &operator=(std::initializer_list<double> values)
    {
        assign(values.begin(), values.end());
        return *this;
    }

    operator std::vector<double>() const { return std::vector<double>(begin(), end()); }

    /// Makes the array the count values at storage, which the caller keeps for as long as the
    /// array lives (an item's block of band values); they are not written.
    void Borrow(double *storage, size_type count)
    {
        Check(count);
        Release();
        FData = storage;
        FSize = static_cast<std::uint32_t>(count);
        FCapacity = static_cast<std::uint32_t>(count);
        FBorrowed = true;
    }

    size_type size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    /// The values the block holds: the size, unless the array has shrunk.
    size_type capacity() const { return FCapacity; }
    static constexpr size_type max_size() { return MaxSize; }

    double *data() { return FData; }
    const double *data() const { return FData; }
    iterator begin() { return FData; }
    iterator end() { return FData + FSize; }
    const_iterator begin() const { return FData; }
    const_iterator end() const { return FData + FSize; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    double &operator[](size_type i) { return FData[i]; }
    const double &operator[](size_type i) const { return FData[i]; }
    double &front() { return FData[0]; }
    const double &front() const { return FData[0]; }
    double &back() { return FData[FSize - 1]; }
    const double &back() const { return FData[FSize - 1]; }

    void clear() { FSize = 0; }
    /// Keeps the first values; new ones are value.
    void resize(size_type count, double value = 0.0)
    {
        Reserve(count, true);
        if (count > FSize)
            std::fill(begin() + FSize, begin() + count, value);
        FSize = static_cast<std::uint32_t>(count);
    }
    /// Sets the size without writing the values, for a caller that writes every one of them
    /// next: a reader filling records from a file.
    void resize_for_overwrite(size_type count)
    {
        Reserve(count, true);
        FSize = static_cast<std::uint32_t>(count);
    }
    void assign(size_type count, double value)
    {
        Reserve(count, false);
        std::fill(begin(), begin() + count, value);
        FSize = static_cast<std::uint32_t>(count);
    }
    template <typename It>
    requires(!std::is_integral_v<It>) void assign(It first, It last)
    {
        const auto count = static_cast<size_type>(std::distance(first, last));
        Reserve(count, false);
        std::copy(first, last, begin());
        FSize = static_cast<std::uint32_t>(count);
    }
    void assign(std::initializer_list<double> values) { assign(values.begin(), values.end()); }
    void push_back(double value)
    {
        Reserve(FSize + 1, true);
        FData[FSize++] = value;
    }

    friend bool operator==(const TBandArray &a, const TBandArray &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const TBandArray &a, const std::vector<double> &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static void Check(size_type count)
    {
        if (count > MaxSize)
            throw std::length_error("TBandArray: more values than a point has bands");
    }
    // Makes room for count values: a new block of exactly count, the values in use copied over
    // when keep is set. A refused count changes nothing.
    void Reserve(size_type count, bool keep)
    {
        Check(count);
        if (count <= FCapacity)
            return;
        double *block = new double[count];
        const std::uint32_t size = keep ? FSize : 0;
        std::copy(begin(), begin() + size, block);
        Release();
        FData = block;
        FSize = size;
        FCapacity = static_cast<std::uint32_t>(count);
    }
    void Release()
    {
        if (FData && !FBorrowed)
            delete[] FData;
        FData = nullptr;
        FSize = 0;
        FCapacity = 0;
        FBorrowed = false;
    }
    // Takes over the block of an array that owns it.
    void Take(TBandArray &other)
    {
        FData = std::exchange(other.FData, nullptr);
        FSize = std::exchange(other.FSize, 0);
        FCapacity = other.FCapacity;
        other.FCapacity = 0;
        FBorrowed = false;
    }

    double *FData = nullptr;
    std::uint32_t FSize = 0;
    std::uint32_t FCapacity : 31;
    std::uint32_t FBorrowed : 1;
};
