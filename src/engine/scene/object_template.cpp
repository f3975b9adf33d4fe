/*
 * Records a tree of objects and components as a flat list of pieces, and copies the whole tree
 * from that list. A piece's place in `_pieces` is also the place of its copy in `copies`, which is
 * how holders and references are carried over. `Copy` first builds all the pieces and then fills
 * in the component fields.
 */
#include "engine/scene/object_template.hpp"

#include "engine/scene/component_types.hpp"

namespace Engine {
namespace {

/// Calls `visit` for every `Ref` within a value. Assets are shared and hold none.
template <class Visitor>
void ForEachRef(void* value, const TypeInfo& type, const Visitor& visit) {
    switch (type.Type) {
    case TypeInfo::Kind::Ref: visit(*static_cast<UntypedRef*>(value)); break;
    case TypeInfo::Kind::Optional:
    case TypeInfo::Kind::List:
        // An optional is walked like a list, by its size.
        for (size_t index = 0, size = type.Size(value); index < size; ++index) {
            ForEachRef(type.At(value, index), type.Element(), visit);
        }
        break;
    case TypeInfo::Kind::Map:
        // Only the values of a map are searched, not its keys.
        type.ForEachPair(value, [&](void*, void* element) { ForEachRef(element, type.Element(), visit); });
        break;
    case TypeInfo::Kind::Record:
        for (const Field& field : type.FieldsOf(value)) {
            ForEachRef(field.Address, *field.Type, visit);
        }
        break;
    default: break;
    }
}

} // namespace

void ObjectTemplate::Record(Object& original, const SceneObject* holder, const ComponentType* type) {
    // Taken before the push, so it is the index the new piece is about to get.
    _placeOf[&original] = _pieces.size();
    // `at` throws for a holder that was not recorded, so holders always precede what they hold.
    // The root stores 0, which `Copy` does not use for it.
    _pieces.push_back({&original, holder ? _placeOf.at(holder) : 0, type});
}

SceneObject& ObjectTemplate::AddObject(SceneObject* parent) {
    std::unique_ptr<SceneObject> object{new SceneObject};
    Record(*object, parent, nullptr);
    // The root must be added first, because `Copy` takes the first piece for it. It has no parent
    // to own it, so `_root` does.
    return parent ? SceneObject::Link(std::move(object), parent, nullptr) : *(_root = std::move(object));
}

Component& ObjectTemplate::AddComponent(SceneObject& object, const ComponentType& type) {
    Component& component = object.Attach(type.Create());
    Record(component, &object, &type);
    return component;
}

std::unique_ptr<SceneObject> ObjectTemplate::Copy() const {
    std::unique_ptr<SceneObject> root;
    std::vector<Object*> copies;
    copies.reserve(_pieces.size());

    for (const Piece& piece : _pieces) {
        // Holders come earlier in the list, so their copies already exist. With a root at 0, its
        // component at 1 and a child at 2, both later pieces find their holder in `copies[0]`.
        auto* holder = copies.empty() ? nullptr : static_cast<SceneObject*>(copies[piece.Holder]);
        if (piece.Type && holder) {
            Component& copy = holder->Attach(piece.Type->Create());
            // Written directly, since `SetEnabled` would also call `Refresh` while the tree is
            // half built.
            copy._isEnabled = static_cast<const Component*>(piece.Original)->_isEnabled;
            copies.push_back(&copy);
            continue;
        }
        const auto& original = static_cast<const SceneObject&>(*piece.Original);
        std::unique_ptr<SceneObject> copy{new SceneObject};
        copy->Name = original.Name;
        copy->Tag = original.Tag;
        copy->Layer = original.Layer;
        copy->_isActiveSelf = original._isActiveSelf;
        copy->_localPosition = original._localPosition;
        copy->_localRotation = original._localRotation;
        copy->_localScale = original._localScale;
        // Noted before ownership passes to the parent or to `root`; the address stays the same.
        copies.push_back(copy.get());
        if (holder) {
            SceneObject::Link(std::move(copy), holder, nullptr);
        } else {
            root = std::move(copy);
        }
    }

    const auto redirect = [&](UntypedRef& reference) {
        if (reference) {
            // A reference to the piece at place 2 becomes one to `copies[2]`. Empty references
            // stay empty, and `at` throws for a target that is not part of this template.
            reference = UntypedRef{copies[_placeOf.at(reference.Target())]};
        }
    };
    // Needs its own pass: a field may refer to a piece further down the list, which had no copy
    // yet during the first.
    for (size_t place = 0; place < _pieces.size(); ++place) {
        if (const ComponentType* type = _pieces[place].Type) {
            const auto fieldsOf = [type](Object* component) {
                return type->Info->FieldsOf(ComponentType::RecordOf(static_cast<Component&>(*component)));
            };
            const std::vector<Field> from = fieldsOf(_pieces[place].Original);
            const std::vector<Field> to = fieldsOf(copies[place]);
            // Both lists describe the same component type, so equal indices mean the same field.
            for (size_t index = 0; index < to.size(); ++index) {
                to[index].Type->Assign(to[index].Address, from[index].Address);
                // Must follow the assignment, which brings in references to the originals; without
                // this step the copy would point into the template.
                ForEachRef(to[index].Address, *to[index].Type, redirect);
            }
        }
    }
    // Null when nothing was recorded.
    return root;
}

} // namespace Engine
