#pragma once
// Writes protobuf wire format by hand, so the tests can feed the decoder forms that our own
// encoder never produces (unpacked arrays, unknown tags, negative varints).
#include <cstdint>
#include <cstring>
#include <string>

class WireWriter {
public:
    WireWriter& Varint(int field, std::int64_t value) {
        Key(field, 0);
        Raw(static_cast<std::uint64_t>(value));
        return *this;
    }
    WireWriter& Float(int field, float value) {
        Key(field, 5);
        char bytes[4];
        std::memcpy(bytes, &value, 4);
        out_.append(bytes, 4);
        return *this;
    }
    WireWriter& Bytes(int field, const std::string& value) {
        Key(field, 2);
        Raw(value.size());
        out_ += value;
        return *this;
    }
    WireWriter& Message(int field, const WireWriter& message) { return Bytes(field, message.out_); }
    // A packed array: the raw varints or floats of another writer as one length-delimited field.
    WireWriter& PackedVarints(int field, std::initializer_list<std::int64_t> values) {
        WireWriter body;
        for (auto v : values) body.Raw(static_cast<std::uint64_t>(v));
        return Bytes(field, body.out_);
    }
    WireWriter& PackedFloats(int field, std::initializer_list<float> values) {
        std::string body;
        for (float v : values) {
            char bytes[4];
            std::memcpy(bytes, &v, 4);
            body.append(bytes, 4);
        }
        return Bytes(field, body);
    }
    const std::string& str() const { return out_; }

private:
    void Key(int field, int wireType) { Raw(static_cast<std::uint64_t>(field) << 3 | static_cast<unsigned>(wireType)); }
    void Raw(std::uint64_t v) {
        do {
            char byte = static_cast<char>(v & 0x7f);
            v >>= 7;
            if (v) byte = static_cast<char>(byte | 0x80);
            out_ += byte;
        } while (v);
    }
    std::string out_;
};
