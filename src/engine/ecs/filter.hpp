#pragma once

#include "engine/ecs/filter_members.hpp"
#include "engine/ecs/system.hpp"

#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace Engine {

/// The term of a `Filter` that names the components its entities must not have.
template <class... Excluded>
struct Without {};

/// The entities that have all the named components: `Filter<Stats, EnemyTag, Without<DeadState>>`.
///
/// A pass yields the entity and a reference to each included component that has fields, here
/// `for (auto [enemy, stats] : _filter)`; when none has, it yields the entity alone. Entities that begin or cease to
/// match during a pass join or leave when it ends, except that one which died or lost an included component is skipped.
template <class... Terms>
class Filter final : public SystemField {
    template <class Term>
    using PoolIfFilled = std::conditional_t<std::is_empty_v<Term>, std::tuple<>, std::tuple<ComponentPool<Term>*>>;
    using Pools = decltype(std::tuple_cat(std::declval<PoolIfFilled<Terms>>()...));

public:
    /// As a field of a system.
    explicit Filter(System* system) : SystemField(*system) {}

    /// Anywhere else.
    explicit Filter(EntityWorld& world) { Bind(world); }

    class Pass {
    public:
        Pass(FilterMembers& members, const Pools& pools)
            : _members(members), _pools(pools), _at(members.First()), _end(members.End()) {
            _members.BeginPass();
        }
        Pass(const Pass&) = delete;
        ~Pass() { _members.EndPass(); }

        auto operator*() const {
            const Entity entity = _members.Handle(*_at);
            if constexpr (std::tuple_size_v<Pools> == 0) {
                return entity;
            } else {
                return std::apply(
                    [&](auto*... pools) {
                        return std::tuple<Entity, decltype((*pools)[0])...>{entity, (*pools)[_at->Index]...};
                    },
                    _pools);
            }
        }
        void operator++() { _at = _members.Visitable(_at + 1); }
        bool operator==(std::default_sentinel_t) const { return _at == _end; }

    private:
        FilterMembers& _members;
        Pools _pools;
        const EntityId* _at;
        const EntityId* _end;
    };

    Pass begin() const { return {Members(), _pools}; }
    std::default_sentinel_t end() const { return {}; }

    bool IsEmpty() const { return Members().First() == Members().End(); }
    int Count() const { return static_cast<int>(Members().End() - Members().First()); }

    /// A dead handle when there is none.
    Entity First() const { return IsEmpty() ? Entity{} : Members().Handle(*Members().First()); }

private:
    struct Kinds {
        std::vector<ComponentKind> Included;
        std::vector<ComponentKind> Excluded;

        template <class T>
        void Add(T*) {
            Included.push_back(ComponentKindOf<T>());
        }
        template <class... Ts>
        void Add(Without<Ts...>*) {
            (Excluded.push_back(ComponentKindOf<Ts>()), ...);
        }
    };

    void Fill(const Injections& injections) override { Bind(injections.World()); }

    void Bind(EntityWorld& world) {
        Kinds kinds;
        (kinds.Add(static_cast<Terms*>(nullptr)), ...);
        _members = &world.MembersOf(std::move(kinds.Included), std::move(kinds.Excluded));
        std::apply([&]<class... Ts>(ComponentPool<Ts>*&... pools) { ((pools = &world.PoolOf<Ts>()), ...); }, _pools);
    }

    FilterMembers& Members() const {
        if (!_members) {
            throw std::logic_error("Used a filter before its system list was initialised.");
        }
        return *_members;
    }

    FilterMembers* _members = nullptr;
    Pools _pools;
};

} // namespace Engine
