#include "game/controls/counters.hpp"

#include "engine/async/tween.hpp"
#include "engine/core/text_format.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform_tweens.hpp"

#include <charconv>
#include <string>

namespace Client {
namespace {

constexpr float kCountSeconds = 0.3f;
const Punch kPunch{.Amount = Vec3{0.5f}, .Seconds = 0.15f, .Vibrato = 2, .Elasticity = 0.5f};

void Write(Label& label, double amount) {
    label.SetText(FormatText("{0:0}", amount));
}

double ShownAmount(const Label& label) {
    std::string text = label.Text();
    std::erase(text, ',');
    const char* const end = text.data() + text.size();
    double amount = 0.0;
    return std::from_chars(text.data(), end, amount).ptr == end ? amount : 0.0;
}

/// On unscaled time: a pause that comes in the middle would otherwise leave the label enlarged over its icon until
/// the game goes on.
void PunchAfresh(Label& label) {
    Tweens::Rewind(label.Owner());
    PunchScale(label.Owner(), kPunch).OnUnscaledTime();
}

} // namespace

void ShowAmount(Label& label, double amount) {
    Write(label, amount);
    PunchAfresh(label);
}

void CountToAmount(Label& label, double amount) {
    Tweens::Between(label, ShownAmount(label), amount, kCountSeconds, [&label](double shown) { Write(label, shown); });
    PunchAfresh(label);
}

} // namespace Client
