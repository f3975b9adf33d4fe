#pragma once

#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_object.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

/// Where the build put the programs and the content.
std::filesystem::path BuildFolder();

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Keeps a run's log, and fails the test on any warning or error that it was not told to expect.
class LogWatch {
public:
    Engine::Log::Sink Sink();

    /// Lets warnings and errors that contain this text pass.
    void Expect(std::string_view text) { _expected.emplace_back(text); }

    /// How many lines of any level contained this text.
    int Count(std::string_view text) const;

    /// Drops the lines kept so far.
    void Forget() { _lines = std::vector<std::string>{}; }

private:
    std::vector<std::string> _expected;
    std::vector<std::string> _lines;
    int _failures = 0;
};

/// The shipped content, a fixed seed, and no window, sound device or network.
Engine::RuntimeOptions TestOptions(const std::filesystem::path& dataFolder, LogWatch& log);

/// The engine with those options and no scene loaded.
class TestRun {
public:
    explicit TestRun(const std::function<void(Engine::RuntimeOptions&)>& adjust = {});

    LogWatch Log;

    Engine::Runtime& Runtime() { return *_runtime; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

    void Step(int frames = 1);
    void Wait(float seconds);

    /// Puts the object that this YAML describes into play.
    Engine::SceneObject& Place(const std::string& yaml);

private:
    TemporaryFolder _dataFolder;
    std::unique_ptr<Engine::Runtime> _runtime;
};

} // namespace Testing
