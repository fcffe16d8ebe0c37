#pragma once

/// Layout files: JSON trees of named widgets, described in docs/content-formats.md.

#include "engine/widget/Panel.h"

namespace engine {

/// Builds the file's widgets, with the captions of `language`, and lays them out. A root without a size takes the
/// visible size. Never null: a missing or faulty file is reported and gives an empty panel.
Panel* loadLayout(std::string_view path, std::string_view language = {});

/// Lets layout files ask for a widget of the game by `"class": name`.
void registerWidgetClass(std::string_view name, Widget* (*createInstance)());

template <class T>
void registerWidgetClass(std::string_view name) {
    registerWidgetClass(name, []() -> Widget* { return make<T>(); });
}

} // namespace engine
