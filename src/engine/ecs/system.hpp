#pragma once

#include "engine/core/object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/ecs/entity.hpp"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class System;

/// What a system list hands to its systems: the world, and objects by their type.
class Injections {
public:
    explicit Injections(EntityWorld& world) : _world(&world) {}

    EntityWorld& World() const { return *_world; }

    template <class T>
    void Add(T& object) {
        _objects[typeid(T)] = &object;
    }

    template <class T>
    T* Find() const {
        const auto found = _objects.find(typeid(T));
        return found == _objects.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    EntityWorld* _world;
    std::unordered_map<std::type_index, void*> _objects;
};

/// A field of a system that its list fills before the system is initialised.
class SystemField {
public:
    SystemField(const SystemField&) = delete;
    SystemField& operator=(const SystemField&) = delete;

    virtual void Fill(const Injections& injections) = 0;

protected:
    SystemField() = default;
    explicit SystemField(System& system);
    ~SystemField() = default;
};

class System : public Object {
public:
    virtual void Init() {}
    virtual void Run() {}

    /// Fills the system's fields. Its list calls this.
    virtual void Connect(const Injections& injections);

protected:
    EntityWorld& World() const { return *_world; }

private:
    friend class SystemField;

    Ref<EntityWorld> _world;
    std::vector<SystemField*> _fields;
};

/// The object of type `T` that was injected into the system's list. Empty when there was none; following it then
/// throws.
template <class T>
class Injected final : public SystemField {
public:
    explicit Injected(System* system) : SystemField(*system) {}

    explicit operator bool() const { return _object != nullptr; }

    T& operator*() const {
        if (!_object) {
            throw std::logic_error(TypeName<T>() + " was not injected into this system list.");
        }
        return *_object;
    }
    T* operator->() const { return &**this; }

private:
    void Fill(const Injections& injections) override { _object = injections.Find<T>(); }

    T* _object = nullptr;
};

} // namespace Engine
