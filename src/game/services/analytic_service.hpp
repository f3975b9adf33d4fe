/*
 * Builds the text parameters of an event, either from the player's record or from one given
 * number. The event's name has no influence on the result.
 */
#pragma once

#include "game/data/shared_data.hpp"

#include <string>
#include <string_view>

namespace Client {

/// Assembles the parameters of an event and hands them back. It sends nothing: `EventAnalytics` does the reporting.
class AnalyticService {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    explicit AnalyticService(SharedData& data) : _data(data) {}

    Parameters LogEventWithAllData(std::string_view /*event*/) const {
        const PlayerData& player = *_data.PlayerData;
        // Null when the level has no entry yet, which is reported as 0 fails.
        const int* fails = player.NumberOfFailsPerLevel.Find(player.LevelIdx);
        Parameters parameters;
        // The two numbers come from separate counters, and LevelIdx is also the key of the fails.
        // Both go out as stored, without adding 1.
        parameters.Add("level_number", std::to_string(player.EventLevelIdx));
        parameters.Add("map_number", std::to_string(player.LevelIdx));
        parameters.Add("number_of_fails_at_this_level", std::to_string(fails ? *fails : 0));
        return parameters;
    }

    static Parameters LogEventWithParameter(std::string_view /*event*/, std::string parameterName, int parameter) {
        Parameters parameters;
        parameters.Add(std::move(parameterName), std::to_string(parameter));
        return parameters;
    }

private:
    // Held by reference, so the data must outlive the service.
    SharedData& _data;
};

} // namespace Client
