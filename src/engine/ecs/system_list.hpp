#pragma once

#include "engine/ecs/filter.hpp"
#include "engine/ecs/system.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Runs systems in the order they were added. A list is a system too, so lists nest; a nested list gets the objects
/// injected into the outer one. A system that throws in its run is logged, and the rest of the list still runs.
class SystemList final : public System {
public:
    SystemList(EntityWorld& world, std::string name) : _injections(world), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<System>>& Systems() const { return _systems; }

    SystemList& Add(std::unique_ptr<System> system);

    template <class... Systems>
    SystemList& Add() {
        (Add(std::make_unique<Systems>()), ...);
        return *this;
    }

    /// Removes these components from every entity, at this place in the list.
    template <class... Components>
    SystemList& OneFrame() {
        return Add<RemoveAll<Components>...>();
    }

    /// The objects must outlive the list.
    template <class... Objects>
    SystemList& Inject(Objects&... objects) {
        (_injections.Add(objects), ...);
        return *this;
    }

    /// Fills the fields of every system, then initialises them in order.
    void Init() override;
    void Run() override;
    void Connect(const Injections& injections) override;

private:
    template <class T>
    class RemoveAll final : public System {
    public:
        void Run() override {
            while (!_filter.IsEmpty()) {
                _filter.First().template Remove<T>();
            }
        }

    private:
        Filter<T> _filter{this};
    };

    Injections _injections;
    std::string _name;
    std::vector<std::unique_ptr<System>> _systems;
    bool _isConnected = false;
};

} // namespace Engine
