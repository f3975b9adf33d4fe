/*
 * Wraps log lines in colour and bold tags, and keeps the game's console options in one container.
 * The constructor attaches that container to the console, so options can be added at any time
 * afterwards.
 */
#include "game/services/debug_service.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"

#include <algorithm>
#include <cctype>

namespace Client {

DebugService::DebugService() {
    DebugConsole::AddContainer(_container);
}

void DebugService::AddOptionToDebugConsole(std::string name, std::function<void()> callback) {
    _container.AddOption(
        {.Name = std::move(name), .Category = "Default", .SortPriority = 0, .Action = std::move(callback)});
}

// Detaches the container as a whole instead of removing options one by one. Only the constructor
// attaches it, so options added after this call do not bring it back.
void DebugService::RemoveAllOptionsFromDebugConsole() {
    DebugConsole::RemoveContainer(_container);
}

void DebugService::Log(const std::string& log) {
    Log::Info("<color=white><b>" + log + "</b></color>");
}

void DebugService::LogCurrentDebug(const std::string& log) {
    std::string line = "<color=purple><b>" + log + "</b></color>";
    // Changes the whole line, tags included. The parameter is an unsigned char because toupper is
    // undefined for negative values, which a plain char can hold.
    std::ranges::transform(line, line.begin(), [](unsigned char letter) { return std::toupper(letter); });
    Log::Info(line);
}

void DebugService::LogError(const std::string& log) {
    Log::Error("<color=red><b>" + log + "</b></color>");
}

void DebugService::LogMyWarning(const std::string& log) {
    // Goes out at info level, so a filter for warnings or errors will not show it; search for the
    // prefix instead.
    Log::Info("MyError: <color=yellow><b>" + log + "</b></color>");
}

void DebugService::LogWarning(const std::string& log) {
    Log::Warning("<color=warning><b>" + log + "</b></color>");
}

void DebugService::LogSystemInit(const System& system) {
    // Through a reference, typeid names the concrete system and not its base, provided that the
    // base has a virtual method.
    Log::Info(FormatText("<color=green><b>{0}</b></color>", TypeName(typeid(system))));
}

void DebugService::LogWithGo(const std::string& log, const SceneObject& /*object*/) {
    Log::Info(log);
}

void DebugService::LogWithEcsInfo(const std::string& log, Entity entity) {
    Log::Info(FormatText("{0} {1}", log, GetDebugEcsInfo(entity)));
}

void DebugService::LogWithGoAndEcsInfo(const std::string& log, const SceneObject& object, Entity entity) {
    Log::Info(FormatText("{0} [{1}] {2}", log, object.Name, GetDebugEcsInfo(entity)));
}

std::string DebugService::GetDebugEcsInfo(Entity entity) {
    std::string info;
    // Each name is followed by a colon, the last one too: components A and B give A:B: and an
    // entity without components gives an empty text.
    for (const std::string& name : entity.ComponentNames()) {
        info.append(name).append(":");
    }
    return info;
}

} // namespace Client
