#pragma once

#include "engine/content/node.hpp"
#include "engine/core/facility.hpp"
#include "engine/core/type_info.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

/// Loads assets by their path below the content folder. Each file is read once, and each asset made once.
class Content : public Facility<Content> {
public:
    explicit Content(std::filesystem::path folder) : _folder(std::move(folder)) {}

    static const std::filesystem::path& Folder() { return Get()._folder; }

    /// Loads everything that the asset names too. Throws `ContentError` for a mistake in any of it.
    template <class T>
    static Asset<T> Load(const std::string& path) {
        return Asset<T>{std::static_pointer_cast<T>(Get().LoadShared(path, TypeOf<Asset<T>>()))};
    }

    /// An asset from YAML that is not in a file.
    template <class T>
    static Asset<T> Parse(const std::string& yaml) {
        return Asset<T>{std::static_pointer_cast<T>(Build(Node::ParseYaml(yaml, "(text)"), TypeOf<Asset<T>>()))};
    }

    /// The paths of the files in a folder and below it, sorted.
    static std::vector<std::string> FilesIn(const std::string& folder);

    /// Drops the library's own hold on an asset. It ends with its last user, and the next load makes it anew.
    void Release(const void* asset);

    /// Frees the parsed files. Assets stay.
    void ForgetDocuments() { _documents.clear(); }

    // For the readers. A type here is that of the `Asset<T>`.
    std::shared_ptr<void> LoadShared(const std::string& path, const TypeInfo& assetType);
    static std::shared_ptr<void> Build(const Node& node, const TypeInfo& assetType);
    const Node& DocumentNamedBy(const Node& path);

    /// The record laid over the file that its `Use` names.
    Node WithBase(const Node& record, int depth = 0);

private:
    std::filesystem::path ExistingFile(const std::string& path) const;
    const Node& Document(const std::string& path);

    std::filesystem::path _folder;
    std::map<std::string, Node> _documents;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> _assets; ///< Null while it is loading.
};

} // namespace Engine
