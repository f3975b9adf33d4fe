/*
 * Hands the command line, version and launch function to the engine.
 */
#include "engine/runtime/program.hpp"
#include "game/app/launch.hpp"

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, ASHROAD_VERSION, &Client::Launch);
}
