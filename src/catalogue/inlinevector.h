#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// A list of at most Capacity doubles held inside the object, with the part of std::vector's
/// interface that the records use. A catalogue holds hundreds of thousands of band arrays and
/// coefficient sets; keeping them inline spares one heap block each, which is most of the cost of
/// loading a large file. Growing past Capacity throws std::length_error, as std::vector does past
/// its largest size.
template <std::size_t Capacity> class TInlineVector
{
public:
    using value_type = double;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = double &;
    using const_reference = const double &;
    using pointer = double *;
    using const_pointer = const double *;
    using iterator = double *;
    using const_iterator = const double *;

    TInlineVector() = default;
    TInlineVector(size_type count, double value) { assign(count, value); }
    TInlineVector(std::initializer_list<double> values) { assign(values.begin(), values.end()); }
    TInlineVector(const std::vector<double> &values) { assign(values.begin(), values.end()); }
    explicit TInlineVector(std::span<const double> values) { assign(values.begin(), values.end()); }

    TInlineVector(const TInlineVector &other) { CopyFrom(other); }
    TInlineVector &operator=(const TInlineVector &other)
    {
        CopyFrom(other);
        return *this;
    }
    TInlineVector &operator=(const std::vector<double> &values)
    {
        assign(values.begin(), values.end());
        return *this;
    }

    TInlineVector &operator=(std::initializer_list<double> values)
    {
        assign(values.begin(), values.end());
        return *this;
    }

    operator std::vector<double>() const { return std::vector<double>(begin(), end()); }

    size_type size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    static constexpr size_type capacity() { return Capacity; }
    static constexpr size_type max_size() { return Capacity; }

    double *data() { return FData; }
    const double *data() const { return FData; }
    iterator begin() { return FData; }
    iterator end() { return FData + FSize; }
    const_iterator begin() const { return FData; }
    const_iterator end() const { return FData + FSize; }
    const_iterator cbegin() const { return FData; }
    const_iterator cend() const { return FData + FSize; }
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
        Check(count);
        if (count > FSize)
            std::fill(FData + FSize, FData + count, value);
        FSize = count;
    }
    /// Sets the size without writing the values, for a caller that writes every one of them
    /// next: a reader filling records from a file.
    void resize_for_overwrite(size_type count)
    {
        Check(count);
        FSize = count;
    }
    void assign(size_type count, double value)
    {
        Check(count);
        std::fill(FData, FData + count, value);
        FSize = count;
    }
    template <typename It>
    requires(!std::is_integral_v<It>) void assign(It first, It last)
    {
        const auto count = static_cast<size_type>(std::distance(first, last));
        Check(count);
        std::copy(first, last, FData);
        FSize = count;
    }
    void assign(std::initializer_list<double> values) { assign(values.begin(), values.end()); }
    void push_back(double value)
    {
        Check(FSize + 1);
        FData[FSize++] = value;
    }

    friend bool operator==(const TInlineVector &a, const TInlineVector &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const TInlineVector &a, const std::vector<double> &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static void Check(size_type count)
    {
        if (count > Capacity)
            throw std::length_error("TInlineVector: more values than it can hold");
    }
    // Copies only the values in use: the rest of the storage is never read.
    void CopyFrom(const TInlineVector &other)
    {
        if (this == &other)
            return;
        std::copy(other.begin(), other.end(), FData);
        FSize = other.FSize;
    }

    size_type FSize = 0;
    double FData[Capacity];
};
