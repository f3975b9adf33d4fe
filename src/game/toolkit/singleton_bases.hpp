#pragma once

#include "engine/core/log.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/scenes.hpp"
#include "game/data/base_data.hpp"

#include <vector>

namespace Client {

// In each of these `T` is the deriving class. The instances are held by `Ref`, so none outlasts its run.

/// A component of which the loaded scenes must hold exactly one.
template <class T>
class SceneSingleton : public Component {
public:
    /// Null, and an error in the log, while there is none or more than one.
    static T* Instance() {
        if (!instance) {
            LookUp();
        }
        return instance.Get();
    }

    /// Does not search.
    static bool IsInstanceExist() { return static_cast<bool>(instance); }

    void OnWake() override {
        if (instance && instance.Get() != this) {
            Destroy();
        } else {
            LookUp();
        }
    }

private:
    static void LookUp() {
        const std::vector<T*> found = Scenes::FindAll<T>();
        if (found.size() == 1) {
            instance = found.front();
        } else if (found.empty()) {
            Log::Error(FormatText("Нет ни одного экземпляра {0} на сцене!", TypeName<T>()));
        } else {
            Log::Error(FormatText("На сцене больше одного экземпляра {0}", TypeName<T>()));
        }
    }

    static inline Ref<T> instance;
};

/// A component whose first object outlasts every scene. Later ones are destroyed.
template <class T>
class DontDestroySingleton : public Component {
public:
    static T* Instance() { return _instance.Get(); }

    void OnWake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            Owner().KeepAcrossScenes();
        } else if (Instance() != this) {
            Owner().Destroy();
        }
    }

private:
    static inline Ref<T> _instance;
};

/// A data asset that can make itself the one in use, typically from its `OnLoaded`.
template <class T>
class SingletonDataAsset : public BaseDataSO, public Object {
public:
    static inline Ref<T> Instance;

    void CreateInstance() { Instance = static_cast<T*>(this); }
};

} // namespace Client
