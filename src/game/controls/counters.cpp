#include "game/controls/counters.hpp"

#include "engine/async/tween.hpp"
#include "engine/core/text_format.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform_tweens.hpp"
#include "game/utility/formatting.hpp"

#include <cmath>
#include <string>

namespace Client {
namespace {

constexpr float kCountSeconds = 0.3f;
const Punch kPunch{.Amount = Vec3{0.5f}, .Seconds = 0.15f, .Vibrato = 2, .Elasticity = 0.5f};

/// Past the last suffix of the short notation, about 10^69, the power of ten is written out: 1.80e308.
std::string ShortForm(double amount) {
    if (std::string text = Utility::Format(amount); !text.empty() || !std::isfinite(amount) || amount <= 0.0) {
        return text;
    }
    constexpr double kBase = 10.0;
    constexpr double kHundredths = 100.0;
    double power = std::floor(std::log10(amount));
    double mantissa = amount / std::pow(kBase, power);
    if (std::round(mantissa * kHundredths) >= kBase * kHundredths) {
        mantissa /= kBase;
        ++power;
    }
    return FormatText("{0:0.00}e{1:0}", mantissa, power);
}

/// The whole number while it fits the label at its smallest size, else the short form, which is at most eight
/// characters long whatever the amount.
void Write(Label& label, double amount) {
    label.SetText(FormatText("{0:0}", amount));
    if (label.IsClipped()) {
        label.SetText(ShortForm(amount));
    }
}

double ShownAmount(const Label& label) {
    return Utility::ReadFormatted(label.Text()).value_or(0.0);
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
