#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/scene_object.hpp"

#include <map>
#include <string>

namespace Engine {

struct ComponentType {
    std::unique_ptr<Component> (*Create)();
    const TypeInfo* Info;

    /// The address that `Info` describes, which is not the component's own when it has several bases.
    static void* RecordOf(Component& component) { return dynamic_cast<void*>(&component); }
};

/// The component types that content may name.
class ComponentTypes : public Facility<ComponentTypes> {
public:
    /// Each type goes by its name without the namespace.
    template <class... Ts>
    static void Register() {
        (RegisterAs<Ts>(ShortName(typeid(Ts))), ...);
    }

    /// For an alias, whose own name the compiler does not keep.
    template <class T>
    static void RegisterAs(std::string name) {
        Get()._types.insert_or_assign(std::move(name), ComponentType{&Component::Create<T>, &TypeOf<T>()});
    }

    static const ComponentType* Find(const std::string& name) {
        const auto found = Get()._types.find(name);
        return found == Get()._types.end() ? nullptr : &found->second;
    }

private:
    static std::string ShortName(const std::type_info& type) {
        const std::string name = TypeName(type);
        return name.substr(name.rfind('.') + 1);
    }

    std::map<std::string, ComponentType> _types;
};

} // namespace Engine
