#pragma once

#include "engine/core/facility.hpp"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

/// Holds the game's own singletons, so that they too end with the run.
class Singletons : public Facility<Singletons> {
public:
    /// The run's one `T`, made at the first call.
    template <class T>
    static T& Of() {
        std::shared_ptr<void>& instance = Get()._instances[typeid(T)];
        if (!instance) {
            instance = std::make_shared<T>();
        }
        return *static_cast<T*>(instance.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
};

} // namespace Engine
