/*
 * Turns paths below the content folder into parsed documents and finished assets, and keeps both
 * in maps so that later requests reuse them. LoadShared takes the nodes from Document and passes
 * them to Build, whose ReadValue may come back to LoadShared for assets named inside. WithBase
 * serves the same readers by merging a record with the file it uses.
 */
#include "engine/content/content.hpp"

#include "engine/content/value_reader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

std::filesystem::path Content::ExistingFile(const std::string& path) const {
    std::filesystem::path file = _folder / path;
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error(fmt::format("there is no file '{}' in {}", path, _folder.string()));
    }
    return file;
}

std::vector<std::string> Content::FilesIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{Folder() / folder}) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().lexically_relative(Folder()));
        }
    }
    std::ranges::sort(paths);
    return paths;
}

const Node& Content::Document(const std::string& path) {
    if (const auto found = _documents.find(path); found != _documents.end()) {
        return found->second;
    }
    const std::ifstream file{ExistingFile(path)};
    if (!file) {
        throw std::runtime_error(fmt::format("'{}' cannot be read", path));
    }
    std::ostringstream text;
    text << file.rdbuf();
    // A std::map leaves its elements in place, so this reference outlasts the insertions of nested
    // loads, but not ForgetDocuments.
    return _documents.emplace(path, Node::ParseYaml(text.str(), path)).first->second;
}

const Node& Content::DocumentNamedBy(const Node& path) {
    try {
        return Document(path.AsWord());
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        path.Fail(error.what());
    }
}

Node Content::WithBase(const Node& record, int depth) {
    constexpr int kLongestChain = 16;
    const Node* use = record.Find("Use");
    if (!use) {
        return record;
    }
    if (depth > kLongestChain) {
        // Depth starts at 0, so seventeen uses in a row are followed and the eighteenth fails,
        // which also ends a cycle.
        use->Fail("a file uses itself");
    }
    Node merged = WithBase(DocumentNamedBy(*use), depth + 1);
    merged.Overlay(record);
    // Overlay copied the record's own Use in; ReadRecord would look for a field of that name.
    std::erase_if(merged.Items, [](const Node& entry) { return entry.Key == "Use"; });
    return merged;
}

std::shared_ptr<void> Content::Build(const Node& node, const TypeInfo& assetType) {
    std::shared_ptr<void> asset = assetType.Create();
    ReadValue(node, asset.get(), assetType.Element(), nullptr);
    return asset;
}

std::shared_ptr<void> Content::LoadShared(const std::string& path, const TypeInfo& assetType) {
    // The null entry marks a load under way, so a nested request for the same path and type throws
    // instead of recursing without end.
    const auto [entry, isNew] = _assets.try_emplace({path, *assetType.Id});
    if (!isNew) {
        return entry->second ? entry->second : throw std::runtime_error(fmt::format("'{}' needs itself", path));
    }
    try {
        if (const auto loadFile = assetType.Element().LoadFile) {
            std::shared_ptr<void> asset = assetType.Create();
            loadFile(asset.get(), ExistingFile(path));
            return entry->second = std::move(asset);
        }
        return entry->second = Build(Document(path), assetType);
    } catch (...) {
        // Without this the null entry would stay, and the next load would report a cycle.
        _assets.erase(entry);
        throw;
    }
}

void Content::Release(const void* asset) {
    // Entries still loading hold null, so a null asset must match nothing.
    std::erase_if(_assets, [asset](const auto& entry) { return asset && entry.second.get() == asset; });
}

} // namespace Engine
