/*
 * Translates between protobuf bytes and JSON through reflection, so no message type needs code of
 * its own. Reading parses the bytes into a short-lived message, then Walk hands its fields to a
 * visitor; Decode is that same reading with TreeBuilder as the visitor. Encoding goes the other
 * way: FromJson and ValueFromJson call each other down the tree to fill a message, which is then
 * serialized. A type is looked up by name among the schemas compiled in, and failures come back as
 * false with a text in error.
 */
#include "platform/ProtoCodec.h"

#include "platform/CharConv.h"
#include "platform/Log.h"

#include "GameConfigurations.pb.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>

namespace gc {
namespace {

namespace pb = google::protobuf;
using nlohmann::json;

// libprotobuf reports some parse problems (bad UTF-8 in a text field) on its own; they belong
// in the game's log.
void RouteProtobufLog() {
    // The static's initializer runs once, even with several threads, so the handler is set by the
    // first call and later calls cost next to nothing.
    static const bool routed = [] {
        pb::SetLogHandler([](pb::LogLevel level, const char*, int, const std::string& message) {
            Log::Write(level >= pb::LOGLEVEL_ERROR ? Log::Level::Error : Log::Level::Warning, "protobuf: " + message);
        });
        return true;
    }();
    (void)routed;
}

const pb::Descriptor* FindType(std::string_view type) {
    // The schemas compiled into the game. Naming their descriptors keeps the linker from
    // leaving their registration out of the program.
    static const pb::Descriptor* const schemas[] = {gearcar::config::GameConfigurations::descriptor()};
    (void)schemas;
    // The name must be the full one with its package, as gearcar.config.GameConfigurations; an
    // unknown name gives null.
    return pb::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(type));
}

// The type's empty message to make others from, or null with the reason in error.
const pb::Message* Prototype(std::string_view type, std::string& error) {
    RouteProtobufLog();
    const pb::Descriptor* descriptor = FindType(type);
    // The factory owns the prototype and keeps it for the whole run, so callers only call New on
    // it and never delete it.
    const pb::Message* prototype =
        descriptor ? pb::MessageFactory::generated_factory()->GetPrototype(descriptor) : nullptr;
    if (!prototype) error = "unknown message type " + std::string(type);
    return prototype;
}

// A float as the shortest decimal that reads back as the same float, so 0.1f shows as 0.1.
double ShortestDouble(float value) {
    char text[32];
    // One byte is held back for the terminator that strtod needs. Widening 0.1f directly would
    // give 0.10000000149011612; going through the text "0.1" gives the double 0.1.
    auto [end, ec] = ToChars(text, text + sizeof text - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// Hands every field of message to visitor (see ProtoCodec::Visitor).
bool Walk(const pb::Message& m, ProtoCodec::Visitor& visitor, std::string& error) {
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    // Goes by the schema, not by what the bytes held: a field that was not set is still handed
    // over with its default. The i given to the visitor is the place in the descriptor, not the
    // field number of the schema.
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        const std::string& name = f->name();
        const bool rep = f->is_repeated();
        const int n = rep ? r->FieldSize(m, f) : 1;
        bool ok = false;
        switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // List comes before the first Enter, and also for an empty list, so a visitor can make
            // room for the elements or record that there are none.
            ok = !rep || visitor.List(i, name, n);
            for (int k = 0; ok && k < n; ++k) {
                ProtoCodec::Visitor* inner = visitor.Enter(i, name, k);
                ok = inner != nullptr;
                if (!ok) break;
                // An unset single message reads as its type's default instance, so it is entered
                // like a set one. A failure inside returns at once, which keeps the inner field's
                // name in error instead of putting this one's over it.
                if (!Walk(rep ? r->GetRepeatedMessage(m, f, k) : r->GetMessage(m, f), *inner, error)) return false;
                // Leave goes to the visitor that was asked to Enter, not to the inner one. After a
                // failure it is not called, so a visitor can be left part of the way down.
                visitor.Leave();
            }
            break;
        case pb::FieldDescriptor::CPPTYPE_INT32:
            if (rep) {
                // The numbers are gathered first so that the visitor gets the whole list in one
                // call and can move it away.
                std::vector<std::int32_t> values(static_cast<std::size_t>(n));
                for (int k = 0; k < n; ++k) values[static_cast<std::size_t>(k)] = r->GetRepeatedInt32(m, f, k);
                ok = visitor.Values(i, name, std::move(values));
            } else {
                ok = visitor.Value(i, name, r->GetInt32(m, f));
            }
            break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            if (rep) {
                std::vector<float> values(static_cast<std::size_t>(n));
                for (int k = 0; k < n; ++k) values[static_cast<std::size_t>(k)] = r->GetRepeatedFloat(m, f, k);
                ok = visitor.Values(i, name, std::move(values));
            } else {
                ok = visitor.Value(i, name, r->GetFloat(m, f));
            }
            break;
        // Lists of booleans and of texts have no call in Visitor, so they are refused, even when
        // empty.
        case pb::FieldDescriptor::CPPTYPE_BOOL: ok = !rep && visitor.Value(i, name, r->GetBool(m, f)); break;
        case pb::FieldDescriptor::CPPTYPE_STRING: ok = !rep && visitor.Value(i, name, r->GetString(m, f)); break;
        default: break;
        }
        // Reached for a type without a case above and also when the visitor itself said no; both
        // give the same message.
        if (!ok) {
            error = "field " + f->full_name() + " has a type the game does not read";
            return false;
        }
    }
    return true;
}

// Builds the document's tree: an object per message keyed by field name, floats as the
// shortest decimal that reads back as the same float.
class TreeBuilder final : public ProtoCodec::Visitor {
public:
    // Whatever root held is dropped here, before anything is read. The builder only points at
    // root, which must outlive it.
    explicit TreeBuilder(json& root) : path_{&root} { root = json::object(); }

    Visitor* Enter(int, std::string_view name, int index) override {
        json& slot = At(name);
        // List has already put an array of the full size under the name when the field is
        // repeated, so being an array tells the two cases apart. As the array does not grow while
        // its elements are filled, the pointer kept in path_ stays good.
        json& inner = slot.is_array() ? slot[static_cast<std::size_t>(index)] : slot;
        inner = json::object();
        path_.push_back(&inner);
        return this;
    }
    void Leave() override { path_.pop_back(); }
    bool List(int, std::string_view name, int size) override {
        // Makes size nulls, each replaced by an object when Enter reaches its index.
        return Put(name, json::array_t(static_cast<std::size_t>(size)));
    }
    bool Value(int, std::string_view name, std::int32_t value) override { return Put(name, value); }
    bool Value(int, std::string_view name, float value) override { return Put(name, ShortestDouble(value)); }
    bool Value(int, std::string_view name, bool value) override { return Put(name, value); }
    bool Value(int, std::string_view name, std::string&& value) override { return Put(name, std::move(value)); }
    bool Values(int, std::string_view name, std::vector<std::int32_t>&& values) override {
        return Put(name, std::move(values));
    }
    bool Values(int, std::string_view name, std::vector<float>&& values) override {
        // Converted one by one, since handing the floats over as they are would show the long
        // decimals that ShortestDouble avoids.
        json list = json::array();
        for (float v : values) list.push_back(ShortestDouble(v));
        return Put(name, std::move(list));
    }

private:
    json& At(std::string_view name) { return (*path_.back())[std::string(name)]; }
    template <class T>
    bool Put(std::string_view name, T&& value) {
        At(name) = std::forward<T>(value);
        return true;
    }

    std::vector<json*> path_; // the objects entered, innermost last
};

// Declared ahead because ValueFromJson calls it for nested messages and it calls ValueFromJson for
// each value.
bool FromJson(const json& in, pb::Message& message, const std::string& where, std::string& error);

// Sets a single field or appends one element to a repeated one. A break from the switch means the
// value does not fit and leads to the error at the end; where is the path shown in it.
bool ValueFromJson(const json& v, pb::Message& m, const pb::FieldDescriptor* f, const std::string& where,
                   std::string& error) {
    const pb::Reflection* r = m.GetReflection();
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: {
        // A number written as 1.0 is not an integer to the JSON library and is refused here.
        if (!v.is_number_integer()) break;
        const auto x = v.get<long long>();
        // Checked in the wider type before narrowing: 3000000000 is above 2147483647 and is
        // refused, where a bare cast would change its value.
        if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) break;
        rep ? r->AddInt32(&m, f, static_cast<std::int32_t>(x)) : r->SetInt32(&m, f, static_cast<std::int32_t>(x));
        return true;
    }
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
        // Whole numbers are accepted too, so 3 is stored as 3.0f.
        if (!v.is_number()) break;
        rep ? r->AddFloat(&m, f, v.get<float>()) : r->SetFloat(&m, f, v.get<float>());
        return true;
    case pb::FieldDescriptor::CPPTYPE_BOOL:
        if (!v.is_boolean()) break;
        rep ? r->AddBool(&m, f, v.get<bool>()) : r->SetBool(&m, f, v.get<bool>());
        return true;
    case pb::FieldDescriptor::CPPTYPE_STRING:
        if (!v.is_string()) break;
        rep ? r->AddString(&m, f, v.get<std::string>()) : r->SetString(&m, f, v.get<std::string>());
        return true;
    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
        // The element is added, or the single message marked as present, before it is filled, so
        // an empty object still counts as a message that is there.
        return FromJson(v, rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), where, error);
    default: break;
    }
    error = where + ": not a value of type " + std::string(f->type_name());
    return false;
}

// Keys missing from the object leave their fields at the defaults, while an unknown key is an
// error, so a misspelt name does not vanish silently. On failure message keeps what was filled so
// far, and the caller has to discard it.
bool FromJson(const json& in, pb::Message& message, const std::string& where, std::string& error) {
    if (!in.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    const pb::Descriptor* d = message.GetDescriptor();
    for (const auto& [key, value] : in.items()) {
        const pb::FieldDescriptor* f = d->FindFieldByName(key);
        // The path grows on the way down, so an error names the exact spot: the third element of
        // rows in message M reads "M.rows[2]", and its field cost "M.rows[2].cost".
        const std::string at = where + "." + key;
        if (!f) {
            error = at + ": " + d->name() + " has no such field";
            return false;
        }
        if (!f->is_repeated()) {
            if (!ValueFromJson(value, message, f, at, error)) return false;
            continue;
        }
        if (!value.is_array()) {
            error = at + ": expected an array";
            return false;
        }
        for (std::size_t k = 0; k < value.size(); ++k)
            if (!ValueFromJson(value[k], message, f, at + "[" + std::to_string(k) + "]", error)) return false;
    }
    return true;
}

} // namespace

// The defaults refuse. A visitor overrides the calls for the fields it expects, and one it did not
// foresee stops the walk with an error rather than being skipped.
ProtoCodec::Visitor* ProtoCodec::Visitor::Enter(int, std::string_view, int) { return nullptr; }
bool ProtoCodec::Visitor::List(int, std::string_view, int) { return false; }
bool ProtoCodec::Visitor::Value(int, std::string_view, std::int32_t) { return false; }
bool ProtoCodec::Visitor::Value(int, std::string_view, float) { return false; }
bool ProtoCodec::Visitor::Value(int, std::string_view, bool) { return false; }
bool ProtoCodec::Visitor::Value(int, std::string_view, std::string&&) { return false; }
bool ProtoCodec::Visitor::Values(int, std::string_view, std::vector<std::int32_t>&&) { return false; }
bool ProtoCodec::Visitor::Values(int, std::string_view, std::vector<float>&&) { return false; }

// out is emptied even when the type is unknown or the bytes cannot be parsed, and after a walk
// that stopped midway it holds the part built until then.
bool ProtoCodec::Decode(std::string_view type, std::string_view bytes, json& out, std::string& error) {
    TreeBuilder tree(out);
    return Read(type, bytes, tree, error);
}

// The visitor hears nothing until the whole document has parsed, so damaged bytes never reach it
// in part.
bool ProtoCodec::Read(std::string_view type, std::string_view bytes, Visitor& visitor, std::string& error) {
    const pb::Message* prototype = Prototype(type, error);
    if (!prototype) return false;
    // The decoded message lives only for the walk: made in an arena, its rows and texts cost a
    // bump of a pointer each and go all at once.
    pb::Arena arena;
    // Belongs to the arena and must not be deleted.
    pb::Message* message = prototype->New(&arena);
    // The parser takes its length as an int, so a longer input is turned away before the cast
    // could make it negative.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        error = "not a readable " + message->GetDescriptor()->name() + " document (damaged or truncated, " +
                std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    return Walk(*message, visitor, error);
}

bool ProtoCodec::Encode(std::string_view type, const json& in, std::string& bytes, std::string& error) {
    const pb::Message* prototype = Prototype(type, error);
    if (!prototype) return false;
    // Made without an arena, so this pointer owns it and frees it on every return.
    const std::unique_ptr<pb::Message> message(prototype->New());
    const std::string& name = message->GetDescriptor()->name();
    if (!FromJson(in, *message, name, error)) return false;
    // Cleared only after the JSON was accepted: an unknown type or a bad field leaves the caller's
    // bytes as they were.
    bytes.clear();
    if (!message->SerializeToString(&bytes)) {
        error = "cannot encode " + name;
        return false;
    }
    return true;
}

// Works from the schema alone, with no message made. An unknown type gives an empty list, the same
// as a type without fields, and types that Walk refuses are listed too.
std::vector<ProtoCodec::FieldInfo> ProtoCodec::Fields(std::string_view type) {
    std::vector<FieldInfo> fields;
    const pb::Descriptor* d = FindType(type);
    if (!d) return fields;
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        FieldInfo info{f->name(), f->number(), f->type_name(), f->is_repeated(), ""};
        // A protobuf group also counts as CPPTYPE_MESSAGE though its type_name is "group", so the
        // word is set here for both. The full name can be passed to Fields again to go one level
        // down.
        if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            info.Type = "message";
            info.MessageType = f->message_type()->full_name();
        }
        fields.push_back(std::move(info));
    }
    return fields;
}

} // namespace gc
