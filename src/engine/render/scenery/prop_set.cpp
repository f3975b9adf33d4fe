/*
 * Stops a prop row at load if it could not be laid out.
 */
#include "engine/render/scenery/prop_set.hpp"

#include <stdexcept>

namespace Engine {

void PropRow::OnLoaded() const {
    if (Models.Count() == 0 || Spacing <= 0.0f) {
        throw std::invalid_argument("a row needs Models and a Spacing above 0");
    }
}

} // namespace Engine
