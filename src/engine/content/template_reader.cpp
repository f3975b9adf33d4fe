/*
 * Builds the objects and components of a template in two stages. Expanded first resolves each Use
 * and Override into one plain tree of nodes, calling Apply, which calls it back for children.
 * TemplateBuilder then walks that tree, creates the objects with their components, and puts the
 * component fields aside. They are read when the whole hierarchy exists.
 */
#include "engine/content/template_reader.hpp"

#include "engine/content/content.hpp"
#include "engine/content/value_reader.hpp"
#include "engine/scene/component_types.hpp"

#include <filesystem>

namespace Engine {
namespace {

constexpr int kDeepestNesting = 64;

Node Expanded(const Node& object, int depth);

/// The node of the nearest descendant that the path names, as `SceneObject::FindChild` would find its object.
Node* FindDescendant(Node& object, std::string_view path) {
    const size_t slash = path.find('/');
    // Searches breadth first, so a match nearer to the object comes before a deeper one. The
    // pointers hold because the search adds no nodes.
    std::vector<Node*> queue{&object};
    for (size_t next = 0; next < queue.size(); ++next) {
        Node* children = queue[next]->Find("Children");
        for (size_t index = 0; children && index < children->Items.size(); ++index) {
            Node& child = children->Items[index];
            // For "Arm/Hand" this looks for "Arm" at any depth, then for "Hand" anywhere below it.
            // If that fails, the search goes on to the next "Arm".
            if (const Node* name = child.Find("Name"); name && name->Word == path.substr(0, slash)) {
                Node* found = slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
                if (found) {
                    return found;
                }
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// Applies what an object, or an override of one, says on top of what is there.
void Apply(const Node& changes, Node& object, int depth) {
    // Entries work in the order written, so an Override reaches children from the used template
    // and from a Children entry above it, but not from one below.
    for (const Node& entry : changes.AsMap()) {
        if (entry.Key == "Children") {
            if (!object.Find("Children")) {
                object.Items.push_back({Node::Kind::List, entry.Key, {}, {}, entry.File, entry.Line});
            }
            for (const Node& child : entry.AsList()) {
                // Children are added to those of the template. Overlay would replace the whole
                // list.
                object.Find("Children")->Items.push_back(Expanded(child, depth + 1));
            }
        } else if (entry.Key == "Override") {
            for (const Node& override : entry.AsMap()) {
                Node* target = FindDescendant(object, override.Key);
                if (!target) {
                    override.Fail("there is no such object to override");
                }
                // The target changes by the same rules, so an override can add children and hold
                // further overrides. The path is relative to the object that holds it.
                Apply(override, *target, depth);
            }
        } else if (entry.Key != "Use") {
            // Merging by key lets an object change one field of a component and keep the others
            // from its template.
            Node* existing = object.Find(entry.Key);
            existing ? existing->Overlay(entry) : object.Items.push_back(entry);
        }
    }
}

/// The object with every `Use` and `Override` in and below it worked in.
Node Expanded(const Node& object, int depth) {
    // Depth grows with each Use followed and each level of children, so a template that uses
    // itself ends here, at depth 65, instead of exhausting the stack.
    if (depth > kDeepestNesting) {
        object.Fail("nested too deeply; does a template use itself?");
    }
    Node result{Node::Kind::Map, {}, {}, {}, object.File, object.Line};
    if (const Node* use = object.Find("Use")) {
        // The used document is expanded before this object's entries are applied, so these win
        // over it, and its children are there to override.
        result = Expanded(Content::Get().DocumentNamedBy(*use), depth + 1);
    }
    Apply(object, result, depth);
    return result;
}

class TemplateBuilder {
public:
    explicit TemplateBuilder(ObjectTemplate& result) : _result(result) {}

    /// Fields are read last, so that a reference can name an object written further down.
    void Build(const Node& root) {
        if (SceneObject& object = AddObject(root, nullptr); object.Name.empty()) {
            // A nameless root is called after its file: "props/crate.yaml" gives "crate".
            object.Name = std::filesystem::path{*root.File}.stem();
        }
        for (const auto& [node, component, type] : _unread) {
            ReadComponent(*node, *component, *type);
        }
    }

private:
    struct Unread {
        // Points into the expanded tree, which must stay alive and unchanged until Build returns.
        const Node* Fields;
        Component* Target;
        const ComponentType* Type;
    };

    SceneObject& AddObject(const Node& node, SceneObject* parent) {
        SceneObject& object = _result.AddObject(parent);
        for (const Node& entry : node.Items) {
            if (entry.Key == "Name") {
                object.Name = entry.AsWord();
            } else if (entry.Key == "Tag") {
                object.Tag = entry.AsWord();
            } else if (entry.Key == "Layer") {
                object.Layer = ReadAs<Layer>(entry);
            } else if (entry.Key == "Active") {
                object.SetActive(ReadAs<bool>(entry));
            } else if (entry.Key == "Position") {
                object.SetLocalPosition(ReadAs<Vec3>(entry));
            } else if (entry.Key == "Rotation") {
                object.SetLocalRotation(ReadAs<Quat>(entry));
            } else if (entry.Key == "Scale") {
                object.SetLocalScale(ReadAs<Vec3>(entry));
            } else if (entry.Key == "Children") {
                for (const Node& child : entry.Items) {
                    AddObject(child, &object);
                }
            } else if (const ComponentType* type = ComponentTypes::Find(entry.Key)) {
                // The component is added at once and only its fields wait, so a reference can find
                // a component written further down too.
                _unread.push_back({&entry, &_result.AddComponent(object, *type), type});
            } else {
                entry.Fail("neither a component type nor a field of an object");
            }
        }
        return object;
    }

    // Takes a copy of the fields, because Enabled belongs to the component and not to its record,
    // and has to be removed before ReadValue meets it as an unknown field.
    static void ReadComponent(Node fields, Component& component, const ComponentType& type) {
        if (const Node* isEnabled = fields.Find("Enabled")) {
            component.SetEnabled(ReadAs<bool>(*isEnabled));
            std::erase_if(fields.Items, [](const Node& entry) { return entry.Key == "Enabled"; });
        }
        // The owner is the scope from which references in these fields are looked up.
        ReadValue(fields, ComponentType::RecordOf(component), *type.Info, &component.Owner());
    }

    ObjectTemplate& _result;
    std::vector<Unread> _unread;
};

} // namespace

void ReadTemplate(const Node& node, ObjectTemplate& result) {
    // The expanded tree is a temporary that lives to the end of this statement, and so outlasts
    // the pointers that Build keeps into it.
    TemplateBuilder{result}.Build(Expanded(node, 0));
}

} // namespace Engine
