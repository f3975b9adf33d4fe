#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The members that a facility visits, in the order they joined. It does not own them. Members may join or leave
/// during a visit: one that left is not visited, one that joined waits for the next visit.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }

    void Remove(T& member) {
        // From the back: the short-lived members are the recent ones.
        if (const auto found = std::find(_members.rbegin(), _members.rend(), &member); found != _members.rend()) {
            *found = nullptr;
            ++_gaps;
        }
        // Otherwise the next visit closes them, all in one go.
        if (_gaps > Count()) {
            CloseGaps();
        }
    }

    size_t Count() const { return _members.size() - _gaps; }

    template <class Visitor>
    void ForEach(Visitor&& visit) {
        const Visit guard{*this};
        for (size_t index = 0, count = _members.size(); index < count; ++index) {
            if (T* member = _members[index]) {
                visit(*member);
            }
        }
    }

private:
    struct Visit {
        explicit Visit(Roster& roster) : Visited(roster) { ++Visited._visits; }
        Visit(const Visit&) = delete;
        ~Visit() {
            --Visited._visits;
            Visited.CloseGaps();
        }
        Roster& Visited;
    };

    void CloseGaps() {
        if (_visits == 0 && _gaps > 0) {
            std::erase(_members, nullptr);
            _gaps = 0;
        }
    }

    std::vector<T*> _members;
    size_t _gaps = 0;
    int _visits = 0;
};

} // namespace Engine
