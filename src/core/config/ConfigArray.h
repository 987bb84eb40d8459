#pragma once
// A read-only array of a configuration row. Copies of a row share the same elements (rows are
// never changed once loaded), and reading past the end gives 0 instead of touching memory that
// is not there: the checker makes sure the tables are long enough, a damaged document must not
// turn that into undefined behaviour.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

template <class T>
class ConfigArray {
public:
    ConfigArray() = default;
    ConfigArray(std::vector<T> values)
        : values_(values.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(values))) {}
    ConfigArray(std::initializer_list<T> values) : ConfigArray(std::vector<T>(values)) {}

    std::size_t size() const { return values_ ? values_->size() : 0; }
    bool empty() const { return size() == 0; }
    // The element at i, or 0 when i is outside the array.
    T operator[](std::size_t i) const { return i < size() ? (*values_)[i] : T{}; }
    T back() const { return empty() ? T{} : values_->back(); }
    const T* begin() const { return values_ ? values_->data() : nullptr; }
    const T* end() const { return values_ ? values_->data() + values_->size() : nullptr; }
    // The shared storage (tests check that copies share it).
    const T* data() const { return begin(); }
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

    bool operator==(const ConfigArray& o) const {
        if (size() != o.size()) return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (!((*this)[i] == o[i])) return false;
        return true;
    }

private:
    std::shared_ptr<const std::vector<T>> values_;
};
