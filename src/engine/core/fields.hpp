#pragma once

/// Lists the fields that content sets, a template copies and the save file stores. It goes last in its type. In
/// content a field is written without its underscore and with a capital: `_menuScene` is `MenuScene`.
///
/// A type may also declare `void OnLoaded()`, called once its fields have been read; what it throws is reported as a
/// mistake at that place in the content. A template's copies get their fields but no second call.
#define FIELDS(...)                                                                                                    \
public:                                                                                                                \
    template <class Lister>                                                                                            \
    void ListFields(Lister& lister) {                                                                                  \
        lister(#__VA_ARGS__, __VA_ARGS__);                                                                             \
    }

/// `FIELDS` for a type whose base has fields too.
#define FIELDS_AFTER(Base, ...)                                                                                        \
public:                                                                                                                \
    template <class Lister>                                                                                            \
    void ListFields(Lister& lister) {                                                                                  \
        Base::ListFields(lister);                                                                                      \
        lister(#__VA_ARGS__, __VA_ARGS__);                                                                             \
    }
