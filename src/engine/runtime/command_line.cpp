/*
 * Turns the program's arguments into a `CommandLine`, one option per round of a single loop. A
 * value may follow an equals sign or be the next argument, and in the second case reading it also
 * moves the loop on.
 */
#include "engine/runtime/command_line.hpp"

#include <stdexcept>

namespace Engine {

const std::string_view CommandLine::kUsage = R"(Usage: ashroad [OPTION]...

  --data-dir DIR     where progress is kept (default: ashroad in the user's data folder)
  --content-dir DIR  where the game's content is (default: found from the program)
  --time-url URL     the server to ask for the time (default: as in config/settings.yaml)
  --help             show this and end
  --version          show the version and end
)";

CommandLine CommandLine::Parse(std::span<const std::string> arguments) {
    CommandLine line;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Without '=' the search gives `npos`, so `option` is the whole argument. Only the first
        // '=' splits: `--data-dir=/a=b` has the value `/a=b`.
        const std::string option = argument.substr(0, argument.find('='));
        // Call it once per option at most, since it may advance `index`.
        const auto value = [&] {
            if (option != argument) {
                return argument.substr(option.size() + 1);
            }
            return ++index < arguments.size() ? arguments[index]
                                              : throw std::invalid_argument(option + " needs a value.");
        };
        const auto folder = [&] {
            const std::filesystem::path path = value();
            // An empty folder, as from `--data-dir=`, is refused here, while `--time-url=` stores
            // an empty string.
            return path.empty() ? throw std::invalid_argument(option + " needs a folder.") : path;
        };

        if (option == "--data-dir") {
            line.DataFolder = folder();
        } else if (option == "--content-dir") {
            line.ContentFolder = folder();
        } else if (option == "--time-url") {
            line.TimeUrl = value();
        } else if (argument == "--help") {
            line.WantsHelp = true;
        } else if (argument == "--version") {
            line.WantsVersion = true;
        } else {
            throw std::invalid_argument("Unknown option '" + argument + "'.");
        }
    }
    return line;
}

} // namespace Engine
