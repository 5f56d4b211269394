/*
 * Creates the current session, keeps its players in slots and builds or disposes tracks of the
 * chosen level. A player's index matches its place in the vector, which Join and Leave keep up.
 * ConstructLevelManager and GetModes read levelDefinition, so it has to be set before either is
 * called.
 */
#include "flow/session/GameSession.h"

#include "engine/core/Global.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "world/track/LevelManager.h"

namespace Vornhalt::Tovrask {
namespace {

struct Statics {
    std::shared_ptr<GameSession> current;
    Event<> onCreated;
};

} // namespace

std::shared_ptr<GameSession> GameSession::Create() {
    // The constructor is private and std::make_shared could not reach it, hence the plain new.
    std::shared_ptr<GameSession> session(new GameSession());
    // Stored before the event is raised, so that a listener that asks for Current gets this
    // session.
    Engine::Global<Statics>().current = session;
    OnCreated()();
    return session;
}

const std::shared_ptr<GameSession>& GameSession::Current() {
    return Engine::Global<Statics>().current;
}

Event<>& GameSession::OnCreated() {
    return Engine::Global<Statics>().onCreated;
}

std::shared_ptr<PlayerSetting> GameSession::Join() {
    if (players.size() >= MAX_PLAYERS)
        throw std::logic_error("New player is trying to join when we are already full! "
                               "Double-check before trying to join new player pls.");
    // The size is read before the vector grows, so the first player gets index 0.
    return players.emplace_back(std::make_shared<PlayerSetting>(std::ssize(players)));
}

// Taken by value on purpose: LeaveAll passes a reference into the vector, and the copy keeps the
// player alive for Cleanup after the erase.
void GameSession::Leave(std::shared_ptr<PlayerSetting> player) {
    std::erase(players, player);
    player->Cleanup();
    // Closes the gap: when slot 1 of four leaves, the players at 2 and 3 become 1 and 2.
    for (int slot = 0; slot < std::ssize(players); ++slot)
        players[slot]->playerIndex = slot;
}

void GameSession::LeaveAll() {
    while (!players.empty())
        Leave(players.back());
}

void GameSession::ResetAllPlayerGameSessions() {
    for (const std::shared_ptr<PlayerSetting>& player : players)
        player->playerGameSession->Reset();
}

void GameSession::ConstructLevelManager() {
    levelManager = std::make_shared<Level::LevelManager>(*levelDefinition);
}

void GameSession::Dispose() {
    if (levelManager)
        levelManager->Dispose();
}

Ref<ModesInTimeContainer> GameSession::GetModes() const {
    return levelDefinition->ModesForMobile()->Copy();
}

} // namespace Vornhalt::Tovrask
