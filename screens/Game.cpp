/*
 * Asks the world to quit when there are no level packages; otherwise creates the boot scene, whose
 * loader builds the main scene behind the loading screen.
 */
#include "screens/Game.h"

#include "data/levels/LevelManager.h"
#include "engine/World.h"
#include "screens/Loading.h"
#include "screens/MainScene.h"

void StartGame(GameOptions options) {
    if (LevelManager::Packages().empty()) return World::Current().RequestQuit(LevelManager::Fault());

    Object& bootScene = Object::Create("Loading");
    bootScene.Add<Loading>(bootScene.Add<SceneLoader>("Play", MainSceneSteps(std::move(options))));
}
