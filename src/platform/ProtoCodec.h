#pragma once
// Protocol Buffers documents of the message types compiled into the game, seen as JSON trees
// keyed by the schema's own field names. This is the only place that touches libprotobuf; the
// game turns the trees into its own structs.
#include <nlohmann/json.hpp>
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
