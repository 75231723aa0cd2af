#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// The band levels of one point: at most MaxSize doubles in one heap block of exactly the size in
/// use, so that an octave point holds 9 values and a one-third-octave point 27. It has the part of
/// std::vector's interface that the records use and takes 16 bytes beside its values. Growing past
/// MaxSize throws std::length_error, as std::vector does past its largest size.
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

    TBandArray() = default;
    TBandArray(size_type count, double value)
    {
        if (count > 0)
            assign(count, value);
    }
    TBandArray(std::initializer_list<double> values) { assign(values.begin(), values.end()); }
    TBandArray(const std::vector<double> &values) { assign(values.begin(), values.end()); }
    explicit TBandArray(std::span<const double> values) { assign(values.begin(), values.end()); }

    TBandArray(const TBandArray &other) { assign(other.begin(), other.end()); }
    TBandArray(TBandArray &&other) noexcept
        : FData(std::move(other.FData)), FSize(other.FSize), FCapacity(other.FCapacity)
    {
        other.FSize = other.FCapacity = 0;
    }
    TBandArray &operator=(const TBandArray &other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    TBandArray &operator=(TBandArray &&other) noexcept
    {
        FData = std::move(other.FData);
        FSize = other.FSize;
        FCapacity = other.FCapacity;
        other.FSize = other.FCapacity = 0;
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

    size_type size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    /// The values the heap block holds: the size, unless the array has shrunk.
    size_type capacity() const { return FCapacity; }
    static constexpr size_type max_size() { return MaxSize; }

    double *data() { return FData.get(); }
    const double *data() const { return FData.get(); }
    iterator begin() { return data(); }
    iterator end() { return data() + FSize; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + FSize; }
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
    // Makes room for count values: a new block of exactly count, the values in use copied over
    // when keep is set. A refused count changes nothing.
    void Reserve(size_type count, bool keep)
    {
        if (count > MaxSize)
            throw std::length_error("TBandArray: more values than a point has bands");
        if (count <= FCapacity)
            return;
        auto block = std::make_unique_for_overwrite<double[]>(count);
        if (keep)
            std::copy(begin(), end(), block.get());
        FData = std::move(block);
        FCapacity = static_cast<std::uint32_t>(count);
    }

    std::unique_ptr<double[]> FData;
    std::uint32_t FSize = 0;
    std::uint32_t FCapacity = 0;
};
