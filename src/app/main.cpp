/*
 * Starts the game with no added options, scenes or first scene.
 */
#include "app/WindowMain.h"

int main(int argc, char** argv) {
  return RunWindowed(argc, argv);
}
