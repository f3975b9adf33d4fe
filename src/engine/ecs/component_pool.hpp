#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A component type's number, given out at its first use.
using ComponentKind = uint32_t;
inline constexpr ComponentKind kMostComponentKinds = 384;

ComponentKind NextComponentKind();

template <class T>
ComponentKind ComponentKindOf() {
    static const ComponentKind kind = NextComponentKind();
    return kind;
}

class UntypedPool {
public:
    virtual ~UntypedPool() = default;
    virtual void Reset(uint32_t index) = 0;
    virtual void Move(uint32_t from, uint32_t to) = 0;
    virtual const std::type_info& Type() const = 0;
};

/// The components of one type, each at its entity's index. Pages never move, and a place that is not in use holds a
/// default component, so no reference into the pool can dangle.
template <class T>
class ComponentPool final : public UntypedPool {
public:
    /// The place must have been reached before.
    T& operator[](uint32_t index) { return (*_pages[index / kPageSize])[index % kPageSize]; }

    T& Reach(uint32_t index) {
        const uint32_t page = index / kPageSize;
        if (page >= _pages.size()) {
            _pages.resize(page + 1);
        }
        if (!_pages[page]) {
            _pages[page] = std::make_unique<Page>();
        }
        return (*this)[index];
    }

    void Reset(uint32_t index) override { (*this)[index] = T{}; }
    void Move(uint32_t from, uint32_t to) override { Reach(to) = std::move((*this)[from]); }
    const std::type_info& Type() const override { return typeid(T); }

private:
    static constexpr uint32_t kPageSize = 64;
    using Page = std::array<T, kPageSize>;

    std::vector<std::unique_ptr<Page>> _pages;
};

} // namespace Engine
