#include "game/core/flow/scenes.h"

int main() {
    mt::DefineScenes();
}
