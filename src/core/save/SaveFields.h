/*
 * Moves record fields to and from JSON, choosing the conversion at compile time from the field's
 * type. A record's Fields() calls the object once per field; when writing, the call goes to Write,
 * and when reading, to Merge, which hands plain values to Read. Nested records go back through
 * ToJson or Fill, each with a SaveFields of its own. The first reading error is kept, and later
 * fields are then skipped, so the caller must check Error() after Fields() returns.
 */
#pragma once
// The field list of a save record, walked in one of two directions: writing puts every field
// into a JSON object by name; reading merges a loaded JSON object into a defaulted record by the
// rules of BaseSaveInfo::Fill. A record lists its fields once, in Fields(), as f("Name", Name).
#include "core/save/BaseSaveInfo.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Holds pointers to the JSON it works on and does not own it, so that JSON must outlive this
// object.
class SaveFields {
public:
    // Writing into out.
    explicit SaveFields(nlohmann::json& out) : out_(&out) {}
    // Reading from data (an object); path names the record in messages ("PlayerInfo.WorldInfos[0]").
    SaveFields(const nlohmann::json& data, std::string path) : data_(&data), path_(std::move(path)) {}

    template <class T>
    void operator()(const char* name, T& field) {
        // Only the writing constructor sets out_, so this test picks the direction.
        if (out_) {
            (*out_)[name] = Write(field);
            return;
        }
        // After a failure the remaining fields are left alone, which keeps the first reason.
        if (!error_.empty()) return;
        const auto it = data_->find(name);
        // This covers null for a field of a record; a null element inside a plain list still
        // reaches Read.
        if (it == data_->end() || it->is_null()) return; // missing: the default stays
        // An empty path gives just "GameTime"; inside "PlayerInfo" the field OfflineTime becomes
        // "PlayerInfo.OfflineTime".
        Merge(*it, field, path_.empty() ? std::string(name) : path_ + "." + name);
    }

    // Why reading failed; empty while it has not.
    const std::string& Error() const { return error_; }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class U>
    struct IsVector<std::vector<U>> : std::true_type {};
    // Tells lists of records, which are merged by position, from plain lists, which are replaced.
    template <class T>
    struct IsRecordList : std::false_type {};
    template <class U>
    struct IsRecordList<std::vector<U>> : std::bool_constant<std::derived_from<U, BaseSaveInfo>> {};
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V>
    struct IsMap<std::map<K, V>> : std::true_type {};

    // Converts by type and recurses into lists and maps; numbers, flags and texts take the last
    // branch.
    template <class T>
    static nlohmann::json Write(const T& v) {
        if constexpr (std::derived_from<T, BaseSaveInfo>) {
            return v.ToJson();
        } else if constexpr (std::is_enum_v<T>) {
            // Enums are stored as numbers, so renumbering an enumerator changes what existing
            // saves mean.
            return static_cast<std::underlying_type_t<T>>(v);
        } else if constexpr (IsVector<T>::value) {
            // Made an array explicitly: an empty list would otherwise stay null, which reads back
            // as missing and brings the default back.
            nlohmann::json a = nlohmann::json::array();
            for (const auto& e : v) a.push_back(Write(e));
            return a;
        } else if constexpr (IsMap<T>::value) {
            // An explicit object for the same reason, so an empty map is not stored as null.
            nlohmann::json o = nlohmann::json::object();
            for (const auto& [k, e] : v) o[KeyText(k)] = Write(e);
            return o;
        } else {
            return v;
        }
    }

    // JSON object keys are texts, so enum and number keys are written in decimal; ParseKey
    // reverses this.
    template <class K>
    static std::string KeyText(const K& k) {
        if constexpr (std::is_same_v<K, std::string>) return k;
        else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(k));
        else return std::to_string(k);
    }

    template <class K>
    static bool ParseKey(const std::string& text, K& k) {
        if constexpr (std::is_same_v<K, std::string>) {
            k = text;
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            // Parses the underlying number through the integer branch, then casts it.
            std::underlying_type_t<K> n{};
            if (!ParseKey(text, n)) return false;
            k = static_cast<K>(n);
            return true;
        } else {
            const char* end = text.data() + text.size();
            const auto [p, ec] = std::from_chars(text.data(), end, k);
            // The whole text must be one number in range: "12a" stops before the end and is
            // refused, as is a value too large for the key type.
            return ec == std::errc() && p == end && !text.empty();
        }
    }

    // The merge rule for one field (see BaseSaveInfo::Fill).
    template <class T>
    void Merge(const nlohmann::json& j, T& field, const std::string& path) {
        if constexpr (std::derived_from<T, BaseSaveInfo>) {
            std::string why;
            // Fill was given the full path, so its message is taken over unchanged.
            if (!field.Fill(j, &why, path)) error_ = why;
        } else if constexpr (IsRecordList<T>::value) {
            if (!j.is_array()) {
                Fail(path, "a list of records");
                return;
            }
            // With one default element and three saved ones, element 0 is filled in place and two
            // are appended. With three defaults and two saved, the third default stays.
            for (std::size_t i = 0; i < j.size() && error_.empty(); ++i) {
                const std::string at = path + "[" + std::to_string(i) + "]";
                std::string why;
                if (i < field.size()) {
                    if (!field[i].Fill(j[i], &why, at)) error_ = why;
                } else {
                    // Appended only if its own Fill succeeds.
                    typename T::value_type added;
                    if (added.Fill(j[i], &why, at)) field.push_back(std::move(added));
                    else error_ = why;
                }
            }
            if (j.empty()) field.clear(); // an empty saved list replaces the default one
        } else {
            Read(j, field, path);
        }
    }

    // Reads a whole value, replacing what was there.
    template <class T>
    void Read(const nlohmann::json& j, T& out, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) out = j.get<bool>();
            else Fail(path, "true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) out = j.get<std::string>();
            else Fail(path, "a text");
        } else if constexpr (std::is_floating_point_v<T>) {
            // A value that was not a number when saved is written as null; it reads as 0.
            const double d = j.is_null() ? 0.0 : j.is_number() ? j.get<double>() : NAN;
            // The FLT_MAX limit holds for double fields too, so 1e39 is refused. A value that is
            // no number arrives as NAN and fails here.
            if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) out = static_cast<T>(d);
            else Fail(path, "a number");
        } else if constexpr (std::is_integral_v<T>) {
            // JSON keeps unsigned and signed integers apart, so each is range-checked in its own
            // type before the cast. 3000000000 does not fit a 32-bit int and fails, and so does
            // 5.0, which is floating point.
            if (j.is_number_unsigned() && std::in_range<T>(j.get<std::uint64_t>())) out = static_cast<T>(j.get<std::uint64_t>());
            else if (j.is_number_integer() && !j.is_number_unsigned() && std::in_range<T>(j.get<std::int64_t>()))
                out = static_cast<T>(j.get<std::int64_t>());
            else Fail(path, "a whole number in range");
        } else if constexpr (std::is_enum_v<T>) {
            // Only the range of the underlying type is checked, not whether the number names an
            // enumerator.
            std::underlying_type_t<T> n{};
            Read(j, n, path);
            out = static_cast<T>(n);
        } else if constexpr (std::derived_from<T, BaseSaveInfo>) {
            // Reached for records inside a map or a list within a map; they are filled from fresh
            // defaults.
            std::string why;
            if (!out.Fill(j, &why, path)) error_ = why;
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) {
                Fail(path, "a list");
                return;
            }
            // Also taken by record lists that are map values: those are replaced, not merged by
            // position.
            out.clear();
            for (std::size_t i = 0; i < j.size() && error_.empty(); ++i) {
                typename T::value_type e{};
                Read(j[i], e, path + "[" + std::to_string(i) + "]");
                out.push_back(std::move(e));
            }
        } else if constexpr (IsMap<T>::value) {
            if (!j.is_object()) {
                Fail(path, "a dictionary");
                return;
            }
            out.clear();
            for (auto it = j.begin(); it != j.end() && error_.empty(); ++it) {
                typename T::key_type k{};
                // The key is checked before its value is read, so a bad key is the error reported.
                if (!ParseKey(it.key(), k)) {
                    Fail(path + "[\"" + it.key() + "\"]", "a valid key");
                    return;
                }
                typename T::mapped_type v{};
                Read(it.value(), v, path + "[\"" + it.key() + "\"]");
                // Two keys that parse alike, such as "1" and "01", share one entry, and the one
                // visited later wins.
                out.insert_or_assign(std::move(k), std::move(v));
            }
        } else {
            // Depends on T, so it stops the build only when a field of an unsupported type is
            // really used.
            static_assert(sizeof(T) == 0, "this field type cannot be saved");
        }
    }

    // Keeps an earlier error rather than overwriting it.
    void Fail(const std::string& path, const char* expected) {
        if (error_.empty()) error_ = path + ": expected " + expected;
    }

    // The constructors set exactly one of out_ and data_; path_ matters only when reading.
    nlohmann::json* out_ = nullptr;
    const nlohmann::json* data_ = nullptr;
    std::string path_;
    // Doubles as the stop signal for the loops above.
    std::string error_;
};
