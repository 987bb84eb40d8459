#include "platform/ProtoCodec.h"

#include "platform/CharConv.h"
#include "platform/Log.h"

#include "GameConfigurations.pb.h"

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
    return pb::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(type));
}

// An empty message of the type, or null with the reason in error.
std::unique_ptr<pb::Message> NewMessage(std::string_view type, std::string& error) {
    RouteProtobufLog();
    const pb::Descriptor* descriptor = FindType(type);
    const pb::Message* prototype =
        descriptor ? pb::MessageFactory::generated_factory()->GetPrototype(descriptor) : nullptr;
    if (!prototype) error = "unknown message type " + std::string(type);
    return std::unique_ptr<pb::Message>(prototype ? prototype->New() : nullptr);
}

// A float as the shortest decimal that reads back as the same float, so 0.1f shows as 0.1.
double ShortestDouble(float value) {
    char text[32];
    auto [end, ec] = ToChars(text, text + sizeof text - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

bool ToJson(const pb::Message& message, json& out, std::string& error);

bool ValueToJson(const pb::Message& m, const pb::FieldDescriptor* f, int index, json& out, std::string& error) {
    const pb::Reflection* r = m.GetReflection();
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: out = rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f); return true;
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
        out = ShortestDouble(rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f));
        return true;
    case pb::FieldDescriptor::CPPTYPE_BOOL: out = rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f); return true;
    case pb::FieldDescriptor::CPPTYPE_STRING:
        out = rep ? r->GetRepeatedString(m, f, index) : r->GetString(m, f);
        return true;
    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
        return ToJson(rep ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f), out, error);
    default: error = "field " + f->full_name() + " has a type the game does not read"; return false;
    }
}

bool ToJson(const pb::Message& message, json& out, std::string& error) {
    const pb::Descriptor* d = message.GetDescriptor();
    out = json::object();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        json& slot = out[f->name()];
        if (!f->is_repeated()) {
            if (!ValueToJson(message, f, 0, slot, error)) return false;
            continue;
        }
        slot = json::array();
        const int n = message.GetReflection()->FieldSize(message, f);
        for (int k = 0; k < n; ++k) {
            json value;
            if (!ValueToJson(message, f, k, value, error)) return false;
            slot.push_back(std::move(value));
        }
    }
    return true;
}

bool FromJson(const json& in, pb::Message& message, const std::string& where, std::string& error);

bool ValueFromJson(const json& v, pb::Message& m, const pb::FieldDescriptor* f, const std::string& where,
                   std::string& error) {
    const pb::Reflection* r = m.GetReflection();
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: {
        if (!v.is_number_integer()) break;
        const auto x = v.get<long long>();
        if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) break;
        rep ? r->AddInt32(&m, f, static_cast<std::int32_t>(x)) : r->SetInt32(&m, f, static_cast<std::int32_t>(x));
        return true;
    }
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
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
        return FromJson(v, rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), where, error);
    default: break;
    }
    error = where + ": not a value of type " + std::string(f->type_name());
    return false;
}

bool FromJson(const json& in, pb::Message& message, const std::string& where, std::string& error) {
    if (!in.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    const pb::Descriptor* d = message.GetDescriptor();
    for (const auto& [key, value] : in.items()) {
        const pb::FieldDescriptor* f = d->FindFieldByName(key);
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

bool ProtoCodec::Decode(std::string_view type, std::string_view bytes, json& out, std::string& error) {
    auto message = NewMessage(type, error);
    if (!message) return false;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        error = "not a readable " + message->GetDescriptor()->name() + " document (damaged or truncated, " +
                std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    return ToJson(*message, out, error);
}

bool ProtoCodec::Encode(std::string_view type, const json& in, std::string& bytes, std::string& error) {
    auto message = NewMessage(type, error);
    if (!message) return false;
    const std::string& name = message->GetDescriptor()->name();
    if (!FromJson(in, *message, name, error)) return false;
    bytes.clear();
    if (!message->SerializeToString(&bytes)) {
        error = "cannot encode " + name;
        return false;
    }
    return true;
}

std::vector<ProtoCodec::FieldInfo> ProtoCodec::Fields(std::string_view type) {
    std::vector<FieldInfo> fields;
    const pb::Descriptor* d = FindType(type);
    if (!d) return fields;
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        FieldInfo info{f->name(), f->number(), f->type_name(), f->is_repeated(), ""};
        if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            info.Type = "message";
            info.MessageType = f->message_type()->full_name();
        }
        fields.push_back(std::move(info));
    }
    return fields;
}

} // namespace gc
