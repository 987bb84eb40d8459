#pragma once
// Protocol Buffers documents of the message types compiled into the game, seen as JSON trees
// keyed by the schema's own field names. This is the only place that touches libprotobuf; the
// game turns the trees into its own structs.
#include <nlohmann/json.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gc {

class ProtoCodec {
public:
    // Decodes bytes (standard wire format; packed and unpacked repeated scalars alike, unknown
    // tags skipped) as the message type given by its full name. out becomes an object with every
    // field of the type: scalars (absent ones as 0, false or ""), arrays, nested objects.
    // False, with a reason in error, for a damaged or truncated document.
    static bool Decode(std::string_view type, std::string_view bytes, nlohmann::json& out, std::string& error);

    // Takes a decoded document's values as Read walks it, with no tree in between: each
    // message's fields in declaration order (field: its index among them, name: its name in the
    // schema), every field given (absent scalars as 0, false or "", absent lists empty). A
    // repeated message field is announced by List and then entered once per element; a single
    // one is entered with index 0. A visitor takes the kinds of value it reads: the others are
    // refused (false, or null from Enter), which stops the walk.
    class Visitor {
    public:
        // The visitor of the nested message's fields; Leave is called on this one after them.
        virtual Visitor* Enter(int field, std::string_view name, int index);
        virtual void Leave() {}
        virtual bool List(int field, std::string_view name, int size);
        virtual bool Value(int field, std::string_view name, std::int32_t value);
        virtual bool Value(int field, std::string_view name, float value);
        virtual bool Value(int field, std::string_view name, bool value);
        virtual bool Value(int field, std::string_view name, std::string&& value);
        virtual bool Values(int field, std::string_view name, std::vector<std::int32_t>&& values);
        virtual bool Values(int field, std::string_view name, std::vector<float>&& values);

    protected:
        ~Visitor() = default;
    };
    // Decodes bytes as Decode does and hands the values to visitor. The game reads int32, float,
    // bool and text fields, messages and lists of int32, float and messages; a field of another
    // type, or one the visitor refuses, is an error naming the field.
    static bool Read(std::string_view type, std::string_view bytes, Visitor& visitor, std::string& error);

    // Encodes a tree of the same shape. Keys that name no field and values of the wrong kind
    // are errors; missing keys are left at their defaults. Repeated scalars are written packed.
    static bool Encode(std::string_view type, const nlohmann::json& in, std::string& bytes, std::string& error);

    struct FieldInfo {
        std::string Name;
        int Number = 0;
        std::string Type; // "int32", "float", "bool", "string", "message" or another proto type name
        bool Repeated = false;
        std::string MessageType; // full name of a message field's type
    };
    // The fields of the message type in declaration order; empty for an unknown type.
    static std::vector<FieldInfo> Fields(std::string_view type);
};

} // namespace gc
