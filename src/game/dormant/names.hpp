/*
 * Supplies a random display name from a fixed table built at compile time. Nothing is remembered
 * between draws, so the same name can come up twice in a row, and a caller that needs distinct
 * names has to check for that itself.
 */
#pragma once

#include "engine/core/random.hpp"
#include "game/utility/namespaces.hpp"

#include <array>
#include <string_view>

namespace Client {

// The length of the table is deduced from the list and the draw takes its bound from `size()`, so
// a name can be added or removed without touching anything else. Indexing is unchecked, so the
// draw has to stay below that size and the list must not become empty. The order carries no
// meaning for the draw. The returned view points at a string literal and stays valid for the whole
// run.
struct Names {
    // clang-format off
    static constexpr auto names = std::to_array<std::string_view>({
        "Aiko", "Alain", "Alba", "Alice", "Amelie", "Andres", "Arthur", "Ayumi",
        "Basile", "Beatriz", "Benito", "Bernard", "Beth", "Blanca", "Brian",
        "Camille", "Carlos", "Carmen", "Celine", "Charles", "Chiyo", "Claire", "Colin",
        "Daichi", "Daisy", "Damien", "Delphine", "Diego", "Dolores", "Douglas",
        "Edith", "Eiji", "Elena", "Eloise", "Emiko", "Enrique", "Ethan",
        "Fabien", "Felipe", "Fernanda", "Fleur", "Florence", "Frank", "Fumiko",
        "Gaston", "Genji", "George", "Gilles", "Gloria", "Gonzalo", "Grace",
        "Hana", "Harriet", "Haruto", "Hector", "Helene", "Henry", "Hiroshi",
        "Ian", "Ichiro", "Ignacio", "Ines", "Isabelle", "Ivy", "Izumi",
        "Jack", "Jacques", "Javier", "Jimena", "Jiro", "Joan", "Juliette", "Junko",
        "Kaito", "Kaori", "Kate", "Keiko", "Keith", "Kenji", "Kevin",
        "Laurent", "Leonor", "Lewis", "Lily", "Lorenzo", "Luc", "Lucia",
        "Madeleine", "Makoto", "Manuel", "Marcel", "Marisol", "Martha", "Midori", "Miles",
        "Nacho", "Nancy", "Naoki", "Nathalie", "Neil", "Nieves", "Noriko",
        "Octavio", "Odette", "Olive", "Olivier", "Osamu", "Oscar", "Owen",
        "Pablo", "Paloma", "Pascal", "Pauline", "Penny", "Peter", "Pilar",
        "Rafael", "Ralph", "Reiko", "Remy", "Rocio", "Rose", "Ryota",
        "Sakura", "Salvador", "Samuel", "Satoshi", "Simone", "Sofia", "Susan", "Sylvie",
        "Takeshi", "Teresa", "Thierry", "Thomas", "Tobias", "Tomoko", "Tracy",
        "Valentina", "Valerie", "Vera", "Vicente", "Victor", "Violet", "Vivienne",
        "Wakana", "Walter", "Wataru", "Wendy", "Wilfred", "William", "Winnie",
    });
    // clang-format on

    static std::string_view GetRandom() { return names[Random::Range(0, static_cast<int>(names.size()))]; }
};

/// Bots go by the same names as people.
using BotNames = Names;

} // namespace Client
