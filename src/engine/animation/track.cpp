/*
 * Builds a smooth curve from a list of keys in two steps and then samples it. Parse reads values
 * and optional times, and Prepare fills in the missing times and computes a slope for each key. At
 * relies on both, since it searches the keys by ascending time. Prepare should run once per parse,
 * because a looping track gains a closing key each time.
 */
#include "engine/animation/track.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Parse(Words words, Track& value) {
    if (words.empty()) {
        throw std::invalid_argument("expected at least one key");
    }
    value._keys.clear();
    for (const std::string_view word : words) {
        const size_t sign = word.find('@');
        const bool isTimed = sign != std::string_view::npos;
        const float share = isTimed ? ParseFloat(word.substr(sign + 1)) : Track::kUntimed;
        if (isTimed && share != Clamp01(share)) {
            throw std::invalid_argument("the time of a key is a share from 0 to 1");
        }
        value._keys.push_back({share, ParseFloat(word.substr(0, sign))});
    }
}

void Track::Prepare(bool isLooping) {
    if (_keys.front().Share == kUntimed) {
        _keys.front().Share = 0.0f;
    }
    if (isLooping) {
        _keys.push_back({_keys.front().Share + 1.0f, _keys.front().Value});
    } else if (_keys.back().Share == kUntimed) {
        _keys.back().Share = 1.0f;
    }
    SpaceEvenly();

    const auto incline = [this](size_t from) {
        const float span = _keys[from + 1].Share - _keys[from].Share;
        if (span <= 0.0f) {
            throw std::invalid_argument("the times of the keys must ascend; a loop returns to its first key by itself");
        }
        return (_keys[from + 1].Value - _keys[from].Value) / span;
    };
    for (size_t index = 0; index + 1 < _keys.size(); ++index) {
        const float after = incline(index);
        // The first key of a loop takes the closing segment as the one before it, which makes the
        // seam smooth; otherwise the curve starts level.
        const float before = index > 0 ? incline(index - 1) : (isLooping ? incline(_keys.size() - 2) : 0.0f);
        // The harmonic mean, and level at a peak, is what keeps the curve within its keys.
        _keys[index].Slope = before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
    }
    if (isLooping) {
        _keys.back().Slope = _keys.front().Slope;
        if (_keys.front().Share > 0.0f) { // The way back to the first key reaches round into the start.
            // If the first key is at 0.2, a last key at 0.8 is copied to -0.2, so that shares
            // below 0.2 still lie between two keys.
            Key wrapped = _keys[_keys.size() - 2];
            wrapped.Share -= 1.0f;
            _keys.insert(_keys.begin(), wrapped);
        }
    }
}

// Needs the first and last keys to be timed already, which Prepare sees to; each untimed run is
// then enclosed by two known times.
void Track::SpaceEvenly() {
    size_t timed = 0;
    for (size_t next = 1; next < _keys.size(); ++next) {
        if (_keys[next].Share == kUntimed) {
            continue;
        }
        const float gap = (_keys[next].Share - _keys[timed].Share) / static_cast<float>(next - timed);
        for (size_t between = timed + 1; between < next; ++between) {
            _keys[between].Share = _keys[between - 1].Share + gap;
        }
        timed = next;
    }
}

float Track::At(float share) const {
    // The next key lies strictly after the share, so the span below is above zero. Outside the
    // keys the nearest value holds.
    const auto next = std::ranges::upper_bound(_keys, share, {}, &Key::Share);
    if (next == _keys.begin()) {
        return next->Value;
    }
    const Key& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.Value;
    }
    const float span = next->Share - last.Share;
    const float done = (share - last.Share) / span;
    const float left = 1.0f - done;
    return last.Value + (next->Value - last.Value) * done * done * (3.0f - 2.0f * done) +
           span * done * left * (last.Slope * left - next->Slope * done);
}

} // namespace Engine
