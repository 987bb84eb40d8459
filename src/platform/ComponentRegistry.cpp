/*
 * Keeps two process-wide tables, one from a name to its factory and one from a type back to its
 * name. Add fills both, Find and Has read the first, and NameOf reads the second.
 */
#include "platform/ComponentRegistry.h"

#include "platform/Component.h"

#include <cxxabi.h>
#include <cstdlib>

namespace gc {

ComponentRegistry::Tables& ComponentRegistry::tables() {
    // Built on first use, so an Add from another file's static initialiser finds the tables ready.
    static Tables t;
    return t;
}

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    tables().byName[name] = std::move(factory);
    tables().names.insert_or_assign(type, name);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& name) {
    auto it = tables().byName.find(name);
    return it == tables().byName.end() ? nullptr : &it->second;
}

bool ComponentRegistry::Has(const std::string& name) { return tables().byName.count(name) != 0; }

std::string ComponentRegistry::NameOf(std::type_index type) {
    if (auto it = tables().names.find(type); it != tables().names.end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Keeps what follows the last "::", so "gc::Sprite" becomes "Sprite".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

} // namespace gc
