/*
 * Turns the words of the command line into a `Request`. `Request::Parse` goes through them once
 * from left to right: a word without a leading `--` is a file, three switches set a flag, and any
 * other word goes to `ApplyOption` together with the word after it. The helpers split that value
 * at its separators and leave the conversion of the parts to the engine's parsers. An unknown
 * option or a request without files throws instead of returning something half filled.
 */
#include "preview/request.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Preview {

const char* const kUsage = R"(Usage: ashroad_preview [OPTION]... FILE...
Photographs models and templates, named by their paths below content/. Each file, yaw and moment is one cell of a sheet.

  --out FILE          the PNG to write (preview.png)
  --size W,H          of the whole sheet
  --columns N         cells in a row
  --together          all files side by side in one cell, to compare their sizes

  --yaw A,B,...       where the camera heads: 0 sees the back, 180 the front (145)
  --pitch A           how far it looks down (25)
  --fov A             its field of view (35)
  --target X,Y,Z      what it looks at (the middle of the meshes)
  --distance D        from how far (so that they fill the cell)
  --eye X,Y,Z         from where, in place of yaw, pitch and distance

  --ground COLOUR     "#RRGGBB" or none
  --hour COLOUR       colours the light and tints the materials, as evening and night do
  --seconds A,B,...   how long it runs before the shot
  --move X,Y,Z        moves it at this velocity meanwhile
  --on NAME           activates the children of that name; --off NAME deactivates them
  --set NAME[=VALUE]  sets a trigger, or another parameter, of every animator
  --play              plays every particle system
  --quality N         0 is without anti-aliasing
  --measure           prints how long a frame takes
)";

namespace {

// Words between two separators may be empty, but a trailing separator adds none: `1,2,` gives two
// words. Only an empty text gives no words at all, and that throws.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream{text};
    for (std::string word; std::getline(stream, word, separator);) {
        words.push_back(word);
    }
    return words.empty() ? throw std::invalid_argument("a value is empty") : words;
}

// The type picks the `Engine::Parse` overload, which gets the words already split at the commas.
template <class T>
T Read(const std::string& text) {
    T value;
    Engine::Parse(Split(text, ','), value);
    return value;
}

std::vector<float> ReadNumbers(const std::string& text) {
    std::vector<float> numbers;
    std::ranges::transform(Split(text, ','), std::back_inserter(numbers), Engine::ParseFloat);
    return numbers;
}

// Options that take one value or one list overwrite what an earlier use of them left, while
// `--on`, `--off` and `--set` append.
void ApplyOption(Request& request, const std::string& option, const std::string& value) {
    using namespace Engine;
    if (option == "--out") {
        request.Output = value;
    } else if (option == "--size") {
        // Read as floats and then cut to whole pixels, so `640.9,0` becomes 640 by 1: the smaller
        // limit holds for each side on its own.
        request.Size = glm::max(glm::ivec2{Read<Vec2>(value)}, 1);
    } else if (option == "--columns") {
        request.Columns = std::max(ParseInteger(value), 1);
    } else if (option == "--yaw") {
        request.Yaws = ReadNumbers(value);
    } else if (option == "--pitch") {
        request.Pitch = ParseFloat(value);
    } else if (option == "--fov") {
        request.FieldOfView = ParseFloat(value);
    } else if (option == "--target") {
        request.Target = Read<Vec3>(value);
    } else if (option == "--distance") {
        request.Distance = ParseFloat(value);
    } else if (option == "--eye") {
        request.Eye = Read<Vec3>(value);
    } else if (option == "--ground") {
        // `none` has to be caught before the colour parser sees it. It empties an optional that
        // holds a colour by default.
        request.Ground = value == "none" ? std::nullopt : std::optional{Read<Color>(value)};
    } else if (option == "--hour") {
        request.Hour = Read<Color>(value);
    } else if (option == "--seconds") {
        request.Seconds = ReadNumbers(value);
    } else if (option == "--move") {
        request.Velocity = Read<Vec3>(value);
    } else if (option == "--on" || option == "--off") {
        // Both options share one list to keep their order, so for the same name the later one
        // wins.
        request.Switches.emplace_back(value, option == "--on");
    } else if (option == "--set") {
        // `Speed=2.5` has two sides. `Jump` has one and gets 1, and so does `Jump=`, because
        // nothing follows its separator.
        const std::vector<std::string> sides = Split(value, '=');
        request.Parameters.emplace_back(sides[0], sides.size() > 1 ? ParseFloat(sides[1]) : 1.0f);
    } else if (option == "--quality") {
        request.Quality = ParseInteger(value);
    } else {
        throw std::invalid_argument("unknown option " + option);
    }
}

} // namespace

Request Request::Parse(std::span<char* const> arguments) {
    Request request;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string word = arguments[index];
        if (!word.starts_with("--")) {
            // Lets a path completed by the shell from the project folder work too:
            // `content/models/a` becomes `models/a`.
            request.Files.push_back(word.starts_with("content/") ? word.substr(word.find('/') + 1) : word);
        } else if (word == "--together") {
            request.IsTogether = true;
        } else if (word == "--play") {
            request.PlaysParticles = true;
        } else if (word == "--measure") {
            request.Measures = true;
        } else {
            // The next word is taken as the value whatever it looks like, so `--yaw -90` works.
            // After the last word the value is empty, which `Split` refuses for the options that
            // use it.
            ApplyOption(request, word, ++index < arguments.size() ? arguments[index] : "");
        }
    }
    return request.Files.empty() ? throw std::invalid_argument("no file was named") : request;
}

} // namespace Preview
