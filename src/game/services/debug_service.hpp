#pragma once

#include "engine/ecs/system.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/debug_console.hpp"
#include "game/utility/namespaces.hpp"

#include <functional>
#include <string>

namespace Client {

/// Log lines that stand out, and the game's options on the debug console.
class DebugService {
public:
    DebugService();

    void AddOptionToDebugConsole(std::string name, std::function<void()> callback);
    void RemoveAllOptionsFromDebugConsole();

    static void Log(const std::string& log);
    static void LogCurrentDebug(const std::string& log);
    static void LogError(const std::string& log);
    static void LogMyWarning(const std::string& log);
    static void LogWarning(const std::string& log);
    static void LogSystemInit(const System& system);
    static void LogWithGo(const std::string& log, const SceneObject& object);
    static void LogWithEcsInfo(const std::string& log, Entity entity);
    static void LogWithGoAndEcsInfo(const std::string& log, const SceneObject& object, Entity entity);

    /// The combat systems call this whenever they act: a place for a breakpoint or a line while hunting a fault.
    void LogSystemWork(const System& /*system*/, std::string_view /*additionalLog*/ = {}) const {}

private:
    static std::string GetDebugEcsInfo(Entity entity);

    OptionContainer _container;
};

} // namespace Client
