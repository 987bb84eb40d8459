#pragma once
// Creates components by their registered type name, as templates name them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace gc {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        Add(name, typeid(T), [] {
            auto c = std::make_unique<T>();
            c->lifecycle().hooks = T::template HooksOf<T>();
            return std::unique_ptr<Component>(std::move(c));
        });
    }
    static void Add(const std::string& name, std::type_index type, Factory factory);
    // The maker registered under the name, or null; it stays valid (a later Add under the same
    // name replaces what it makes).
    static const Factory* Find(const std::string& name);
    static bool Has(const std::string& name);
    // The registered name of a type, or its plain class name when it is not registered.
    static std::string NameOf(std::type_index type);

private:
    struct Tables {
        std::unordered_map<std::string, Factory> byName; // looked up as templates are compiled
        std::map<std::type_index, std::string> names;
    };
    static Tables& tables();
};

} // namespace gc
