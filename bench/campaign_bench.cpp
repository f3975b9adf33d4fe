#include "engine/core/text_format.hpp"
#include "measuring.hpp"
#include "support/auto_player.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Testing {
namespace {

/// A new player's way through the game, which is the same every time.
class Campaign : public Game {
public:
    explicit Campaign(int quality) : Game(Scenario{}.WithPicture()) { Quality::SetLevel(quality); }

    void PlayFrame() {
        _player.Step();
        ++_frame;
    }

    void PlayUpTo(int frame) {
        while (_frame < frame) {
            PlayFrame();
        }
    }

    int Frame() const { return _frame; }

    bool IsWon() const {
        return Run().CurrentGameStateType == GameStateType::LevelComplete &&
               &Data().RideLevel() == &*Data().StaticData->Zones.back()->Levels.back();
    }

private:
    AutoPlayer _player{*this};
    int _frame = 0;
};

struct Moment {
    int RideStart = 0;
    int Frame = 0;
    int Triangles = 0;
    int MostCalls = 0; ///< Of any picture that was looked at.
};

/// The picture with the most triangles, of one every two seconds of every ride.
Moment FindBusiestMoment() {
    constexpr int kFramesBetweenLooks = 120;
    constexpr int kMostFrames = 3 * 60 * 60 * 60;
    Moment busiest;
    int rideStart = 0;
    for (Campaign campaign{0}; !campaign.IsWon(); campaign.PlayFrame()) {
        if (campaign.Frame() > kMostFrames) {
            throw std::runtime_error("The campaign was not won in three hours of play.");
        }
        if (!campaign.Run().IsRideUnderWay()) {
            rideStart = campaign.Frame() + 1;
        } else if (campaign.Frame() % kFramesBetweenLooks == 0) {
            campaign.Runtime().ShowPicture();
            const DrawCounts picture = LastPicture();
            busiest.MostCalls = std::max(busiest.MostCalls, picture.Calls);
            if (picture.Triangles > busiest.Triangles) {
                busiest = {rideStart, campaign.Frame(), picture.Triangles, busiest.MostCalls};
            }
        }
    }
    return busiest;
}

const Moment& BusiestMoment() {
    static const Moment busiest = FindBusiestMoment();
    return busiest;
}

void Draw(benchmark::State& state) {
    const Moment& busiest = BusiestMoment();
    Campaign campaign{QualityOf(state)};
    campaign.PlayUpTo(busiest.Frame);
    campaign.Runtime().ShowPicture();
    for ([[maybe_unused]] auto iteration : state) {
        campaign.Runtime().ShowPicture();
    }
    Report(state, LastPicture());
    state.counters["most_calls"] = busiest.MostCalls;
    state.SetLabel(FormatText("level {0} at {1:0.00}", campaign.Data().RideLevel().Id, campaign.Run().LevelProgress));
}
BENCHMARK(Draw)->Apply(AtEachQuality)->Iterations(300);

/// Every frame of the ride in which the busiest moment falls, game and picture, for the sake of the slowest ones.
void Ride(benchmark::State& state) {
    const Moment& busiest = BusiestMoment();
    Campaign campaign{QualityOf(state)};
    campaign.PlayUpTo(busiest.RideStart);
    campaign.Runtime().ShowPicture(); // In play the first picture is made behind the cover, and `SwapToRide` counts it.
    campaign.Runtime().SetDrawing(true);

    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        while (campaign.Run().IsRideUnderWay()) {
            frames.push_back(SecondsFor([&] { campaign.PlayFrame(); }) * 1000.0);
        }
    }
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames.at(frames.size() / 2);
    state.counters["p99_ms"] = frames.at(frames.size() * 99 / 100);
    state.counters["worst_ms"] = frames.back();
}
BENCHMARK(Ride)->Apply(AtEachQuality)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Testing
