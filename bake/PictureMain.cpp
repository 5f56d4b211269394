#include "engine/core/Files.h"
#include "engine/render/texture/Picture.h"

#include <fmt/format.h>

/// Gives a drawing's clear pixels the colour of their surroundings once, here, rather than at every start of
/// the game; the file then says so.
int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: tovrask-bake-picture PICTURE\n");
        return 2;
    }
    try {
        Engine::Picture picture = Engine::Picture::Decode(Engine::ReadFile(arguments[1]));
        picture.BleedIntoClearPixels();
        picture.WritePng(arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", arguments[1], error.what());
        return 1;
    }
}
