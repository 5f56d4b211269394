#pragma once

#include "framework/UpdateOrders.h"
#include "framework/modules/SceneRoot.h"
#include "gameplay/chart/Difficulty.h"
#include "world/effects/SnowTrigger.h"

namespace Engine {
class Canvas;
class Material;
class Texture;
} // namespace Engine

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt::Tovrask {
class GameSession;
class LevelDefinition;
class LevelSceneDefinition;
class Player;
class TransitionRunner;
} // namespace Vornhalt::Tovrask

namespace Vornhalt {

class EntityDatabase;
class PickupPool;
class StartListener;
class TovraskFog;
class TovraskSky;
class TransitionHub;
class UpdateListener;

/// The root of a world's scene. It drives a song update by update, and holds what lasts as long as the scene:
/// the players' objects, their canvases and the pool of notes. The game state sets it up and tears it down.
class LevelSceneRoot final : public Applications::SceneRoot {
public:
    using StartStateMaker =
        Callback<std::shared_ptr<Applications::ApplicationState>(std::shared_ptr<Tovrask::GameSession>)>;

    /// The one that was validated last.
    static Ref<LevelSceneRoot> Instance();
    /// Makes the state that boots into a developer's session. app/Wiring.cpp fills it in.
    static StartStateMaker& StartStateHook();

    void Describe(Engine::Fields& fields) override;
    int UpdateOrder() const override { return UpdateOrders::levelSceneRoot; }

    /// A developer's start straight into a level, as the authoring fields below describe one.
    struct DeveloperStart {
        Ref<Tovrask::LevelDefinition> level;
        /// Played alone and with others alike.
        Ref<Tovrask::LevelSceneDefinition> scene;
        int players = 1;
        /// For each player; the last serves those beyond.
        std::vector<Difficulty> difficulties{Difficulty::Easy};
        std::optional<double> startAt;
        bool isFirstBoot = false;
        bool skipsTierLoops = false;
    };

    /// Makes a new current session from the fields below, on every call.
    Applications::StateFactory NewStartState() override;
    /// The same for a start that is not this scene's. Throws when it has no level or no difficulty.
    static Applications::StateFactory StartStateFor(const DeveloperStart& start);

    /// Activates the scene and tells the start listeners.
    void StartGame(Tovrask::GameSession& gameSession);
    /// Resets the players and deactivates the scene.
    void Cleanup();

    /// Unset before the first song.
    Ref<TimingWindow::MusicHandler> MusicHandler() const { return musicHandler; }
    void SetMusicHandler(Ref<TimingWindow::MusicHandler> handler);

    /// Destroys the players and canvases that it has, and makes new players.
    const std::vector<Ref<Tovrask::Player>>& CreatePlayerObjects(const EntityDatabase& entityDatabase,
                                                                 int count, bool isSingleplayer);
    /// The first `count` are active.
    const std::vector<Ref<Engine::Canvas>>& GetPlayerCanvases(const EntityDatabase& entityDatabase,
                                                              int count);
    /// Made and warmed up by the first call, for its number of players.
    std::shared_ptr<PickupPool> GetPickupPool(const EntityDatabase& entityDatabase, int players);

    /// Lets the streak tiers light this scene.
    void StartZones();
    /// Several players cannot afford probes that keep looking.
    void SetupReflectionProbes(int playerCount);
    void DisableContinousReflectionProbes();
    /// May be unset.
    Ref<Engine::Texture> GetCustomLensDirtTexture(int playerCount) const;

    Event<Ref<TimingWindow::MusicHandler>> MusicHandlerChanged;

    Ref<TransitionHub> transitionHub;
    Ref<Tovrask::TransitionRunner> transitionRunner;
    Ref<TovraskSky> sky;
    bool RenderSceneInSky = false;
    Ref<Engine::Material> CubemapSkyMaterial;
    Ref<Engine::Material> CubemapSkyMaterialInMultiplayer;

    bool ShowSnowParticles = false;
    SnowTrigger::SnowParticleType SnowStartType = SnowTrigger::SnowParticleType::Mountains;
    /// Otherwise the holes in the road are those of outer space.
    bool roadNormal = true;
    std::vector<Ref<Engine::SceneObject>> objectToRemoveInMultiplayer;
    std::vector<Ref<Engine::SceneObject>> objectToEnableInMultiplayer;

private:
    void OnValidateSceneRoot(const OperationResultHandler& handler) override;
    void OnDisposeSceneRoot() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    static std::shared_ptr<Tovrask::GameSession> CreateDeveloperSession(const DeveloperStart& start);

    Ref<Engine::Texture> CustomLensDirtTextureOnePlayer;
    Ref<Engine::Texture> CustomLensDirtTextureTwoPlayers;
    Ref<Engine::Texture> CustomLensDirtTextureThreeOrFourPlayers;

    // How a developer starts the game from this scene.
    Ref<Tovrask::LevelSceneDefinition> levelSceneDefinition;
    Ref<Tovrask::LevelDefinition> LevelInEditor;
    int PlayersInEditor = 1;
    std::vector<Difficulty> DifficultyInEditor{Difficulty::Easy};
    bool StartAtCustomTime = false;
    double CustomTime = 0;
    bool FirstBoot = false;
    bool SkipTierLoops = false;

    Ref<TimingWindow::MusicHandler> musicHandler;
    std::vector<Ref<StartListener>> startListeners;
    std::vector<Ref<UpdateListener>> updateListeners;
    std::vector<Ref<Engine::Canvas>> playerCanvases;
    std::vector<Ref<Tovrask::Player>> playerObjects;
    std::shared_ptr<PickupPool> pickupPool;
};

} // namespace Vornhalt
